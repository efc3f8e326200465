#ifndef DESIGNERWIDGETCOLLECTION_H
#define DESIGNERWIDGETCOLLECTION_H

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

// A library's one designer plug-in instance: offers the plug-ins it is given
// to the designer's widget box and deletes them with itself. A subclass names
// the plug-in metadata and fills the list.
class DesignerWidgetCollection : public QObject, public QDesignerCustomWidgetCollectionInterface
{
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

public:
    ~DesignerWidgetCollection() override;

    QList<QDesignerCustomWidgetInterface *> customWidgets() const override;

protected:
    DesignerWidgetCollection(const QList<QDesignerCustomWidgetInterface *> &widgets,
                             QObject *parent);

private:
    const QList<QDesignerCustomWidgetInterface *> m_widgets;
};

#endif // DESIGNERWIDGETCOLLECTION_H
