/*
 * Factories for each KM5x1 main view, named in the driver's probe chain as create template
 * arguments. Each call makes a new view with no parent view.
 */
#include "km5x1views.h"

#include <km5x1compatibilityview.h>
#include <km5x1fbl4xmainviews.h>
#include <km5x1fblv50mainview.h>
#include <km5x1recoveryview.h>

namespace KM5x1Views {

ZVDeviceView *fbl41MainView(ZVDevice *device)
{
    return new KM5x1_FBL_v4_MainView(device, nullptr);
}

ZVDeviceView *fbl42MainView(ZVDevice *device)
{
    return new KM5x1_FBL_v42_MainView(device, nullptr);
}

ZVDeviceView *fbl50MainView(ZVDevice *device)
{
    return new KM5x1FBLv50MainView(device, nullptr);
}

ZVDeviceView *compatibilityView(ZVDevice *device)
{
    return new KM5x1CompatibilityView(device, nullptr);
}

ZVDeviceView *recoveryView(ZVDevice *device)
{
    return new KM5x1RecoveryView(device, nullptr);
}

} // namespace KM5x1Views
