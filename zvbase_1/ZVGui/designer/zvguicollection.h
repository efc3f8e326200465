#ifndef ZVGUICOLLECTION_H
#define ZVGUICOLLECTION_H

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

// The library's one designer plug-in instance: offers every widget of the
// library to the designer's widget box.
class ZVGuiCollection : public QObject, public QDesignerCustomWidgetCollectionInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

public:
    explicit ZVGuiCollection(QObject *parent = nullptr);
    ~ZVGuiCollection() override;

    QList<QDesignerCustomWidgetInterface *> customWidgets() const override;

private:
    QList<QDesignerCustomWidgetInterface *> m_widgets;
};

#endif // ZVGUICOLLECTION_H
