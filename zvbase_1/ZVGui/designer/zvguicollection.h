#ifndef ZVGUICOLLECTION_H
#define ZVGUICOLLECTION_H

#include "designerwidgetcollection.h"

// Offers every widget of the library to the designer.
class ZVGuiCollection : public DesignerWidgetCollection
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface")

public:
    explicit ZVGuiCollection(QObject *parent = nullptr);
};

#endif // ZVGUICOLLECTION_H
