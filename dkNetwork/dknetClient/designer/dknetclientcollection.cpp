#include "dknetclientcollection.h"

#include "dknetclientplugins.h"

DKNetClientCollection::DKNetClientCollection(QObject *parent)
    : QObject(parent)
{
    m_widgets << new DKNetOnlineContentPlugin << new DKNetOnlineContentMinimizedPlugin
              << new DKNetFpDataSelectorPlugin;
}

DKNetClientCollection::~DKNetClientCollection()
{
    qDeleteAll(m_widgets);
}

QList<QDesignerCustomWidgetInterface *> DKNetClientCollection::customWidgets() const
{
    return m_widgets;
}
