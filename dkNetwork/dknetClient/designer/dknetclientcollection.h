#ifndef DKNETCLIENTCOLLECTION_H
#define DKNETCLIENTCOLLECTION_H

#include "designerwidgetcollection.h"

// Offers the widgets that device forms embed to the designer.
class DKNetClientCollection : public DesignerWidgetCollection
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface")

public:
    explicit DKNetClientCollection(QObject *parent = nullptr);
};

#endif // DKNETCLIENTCOLLECTION_H
