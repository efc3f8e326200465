#include "typlusviews.h"

#include <typluscompatibilityview.h>
#include <typlusmainview.h>
#include <typlusrecoveryview.h>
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
    return new TYPlusFBLv32MainView(device, nullptr);
}

ZVDeviceView *fblv40MainView(ZVDevice *device)
{
    return new TYPlusFBLv40MainView(device, nullptr);
}

ZVDeviceView *fblv41MainView(ZVDevice *device)
{
    return new TYPlusFBLv41MainView(device, nullptr);
}

ZVDeviceView *fblv42MainView(ZVDevice *device)
{
    return new TYPlusFBLv42MainView(device, nullptr);
}

ZVDeviceView *fblv50MainView(ZVDevice *device)
{
    return identityPanel(device);
}

ZVDeviceView *compatibilityView(ZVDevice *device)
{
    return new TYPlusCompatibilityView(device, nullptr);
}

ZVDeviceView *recoveryView(ZVDevice *device)
{
    return new TYPlusRecoveryView(device, nullptr);
}

} // namespace TYPlusViews
