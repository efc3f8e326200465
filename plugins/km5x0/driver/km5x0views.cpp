/*
 * Makes each KM5x0 device's main view; the driver's probe chain passes these functions to
 * FamilyDriver::create, one per device kind.
 */
#include "km5x0views.h"

#include <km5x0compatibilityview.h>
#include <km5x0fblmainviews.h>
#include <km5x0recoveryview.h>

namespace KM5x0Views {

ZVDeviceView *fbl31MainView(ZVDevice *device)
{
    // FBL 3.1 and 4.0 each have their own main-view class.
    return new KM5x0_FBL_v3_MainView(device, nullptr);
}

ZVDeviceView *fbl40MainView(ZVDevice *device)
{
    return new KM5x0_FBL_v4_MainView(device, nullptr);
}

ZVDeviceView *compatibilityView(ZVDevice *device)
{
    return new KM5x0CompatibilityView(device, nullptr);
}

ZVDeviceView *recoveryView(ZVDevice *device)
{
    return new KM5x0RecoveryView(device, nullptr);
}

} // namespace KM5x0Views
