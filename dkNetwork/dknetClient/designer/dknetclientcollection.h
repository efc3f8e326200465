#ifndef DKNETCLIENTCOLLECTION_H
#define DKNETCLIENTCOLLECTION_H

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

// The client's one designer plug-in instance: offers the widgets that device
// forms embed to the designer's widget box.
class DKNetClientCollection : public QObject, public QDesignerCustomWidgetCollectionInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

public:
    explicit DKNetClientCollection(QObject *parent = nullptr);
    ~DKNetClientCollection() override;

    QList<QDesignerCustomWidgetInterface *> customWidgets() const override;

private:
    QList<QDesignerCustomWidgetInterface *> m_widgets;
};

#endif // DKNETCLIENTCOLLECTION_H
