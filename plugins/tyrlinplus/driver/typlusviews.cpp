#include "typlusviews.h"

#include <typlusfblv50mainview.h>
#include <zvdevice.h>
#include <zvmessageview.h>

namespace {

// Stands in for a generation's pages until they exist: who the unit is.
ZVDeviceView *identityPanel(ZVDevice *device)
{
    auto *panel = new ZVMessageView(device, ZVMessageView::Success);
    panel->setHeader(device->name());
    panel->setDescription(device->description());
    return panel;
}

} // namespace

namespace TYPlusViews {

ZVDeviceView *fblv32MainView(ZVDevice *device)
{
    return identityPanel(device);
}

ZVDeviceView *fblv40MainView(ZVDevice *device)
{
    return identityPanel(device);
}

ZVDeviceView *fblv41MainView(ZVDevice *device)
{
    return identityPanel(device);
}

ZVDeviceView *fblv42MainView(ZVDevice *device)
{
    return identityPanel(device);
}

ZVDeviceView *fblv50MainView(ZVDevice *device)
{
    return new TYPlusFBLv50MainView(device, nullptr);
}

ZVDeviceView *compatibilityView(ZVDevice *device)
{
    return identityPanel(device);
}

ZVDeviceView *recoveryView(ZVDevice *device)
{
    return identityPanel(device);
}

} // namespace TYPlusViews
