/*
 * Maps each Tyrlin Plus device kind to its main view. Every function returns a new view with no
 * parent, so the caller owns it; these are the functions that the driver's probe chain names for
 * its create entries.
 */
#include "typlusviews.h"

#include <typluscompatibilityview.h>
#include <typlusfblv50mainview.h>
#include <typlusfblmainviews.h>
#include <typlusrecoveryview.h>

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
    return new TYPlusFBLv50MainView(device, nullptr);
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
