/*
 * Keeps the plug-in list given at construction, hands the designer copies of it, and deletes every
 * plug-in on destruction.
 */
#include "designerwidgetcollection.h"

DesignerWidgetCollection::DesignerWidgetCollection(
        const QList<QDesignerCustomWidgetInterface *> &widgets, QObject *parent)
    : QObject(parent)
    , m_widgets(widgets)
{ }

DesignerWidgetCollection::~DesignerWidgetCollection()
{
    qDeleteAll(m_widgets);
}

QList<QDesignerCustomWidgetInterface *> DesignerWidgetCollection::customWidgets() const
{
    return m_widgets;
}
