/*
 * Describes each embeddable network widget for the designer and binds each description to its
 * plugin class. Each widget is created through createWidgetOf for its own type and listed in one
 * shared group.
 */
#include "dknetclientplugins.h"

#include "dknetfpdataselector.h"
#include "onlinecontent.h"
#include "onlinecontent_minimized.h"

namespace {

const char group[] = "Quenlor Network";

// clang-format off
const DesignerWidgetDescription onlineContent{"DKNetOnlineContent", group, nullptr, "",
        "dknetOnlineContent", {100, 100}, "dknetClient/onlinecontent.h",
        createWidgetOf<DKNetOnlineContent>};
// The header path of this entry is written relative to the parent folder, unlike the other two.
const DesignerWidgetDescription onlineContentMinimized{"DKNetOnlineContentMinimized", group,
        nullptr, "", "dknetOnlineContentminimized", {360, 140},
        "../dkNetwork/dknetClient/onlinecontent_minimized.h",
        createWidgetOf<DKNetOnlineContentMinimized>};
const DesignerWidgetDescription fpDataSelector{"DKNetFpDataSelector", group, nullptr, "",
        "dknetFpDataSelector", {100, 100}, "dknetClient/dknetfpdataselector.h",
        createWidgetOf<DKNetFpDataSelector>};
// clang-format on

} // namespace

DKNetOnlineContentPlugin::DKNetOnlineContentPlugin(QObject *parent)
    : DesignerWidgetPlugin(onlineContent, parent)
{ }

DKNetOnlineContentMinimizedPlugin::DKNetOnlineContentMinimizedPlugin(QObject *parent)
    : DesignerWidgetPlugin(onlineContentMinimized, parent)
{ }

DKNetFpDataSelectorPlugin::DKNetFpDataSelectorPlugin(QObject *parent)
    : DesignerWidgetPlugin(fpDataSelector, parent)
{ }
