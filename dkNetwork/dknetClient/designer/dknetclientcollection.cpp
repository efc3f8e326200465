/*
 * Gives the base designer collection the three network widget plugins together with the parent.
 */
#include "dknetclientcollection.h"

#include "dknetclientplugins.h"

DKNetClientCollection::DKNetClientCollection(QObject *parent)
    : DesignerWidgetCollection({new DKNetOnlineContentPlugin, new DKNetOnlineContentMinimizedPlugin,
                                new DKNetFpDataSelectorPlugin},
                               parent)
{ }
