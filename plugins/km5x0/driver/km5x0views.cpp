#include "km5x0views.h"

#include <km5x0compatibilityview.h>
#include <km5x0recoveryview.h>
#include <zvdeviceview.h>

// The FBL main views stay empty until the family's setup pages exist.
namespace KM5x0Views {

ZVDeviceView *fbl31MainView(ZVDevice *device)
{
    return new ZVDeviceView(device, nullptr);
}

ZVDeviceView *fbl40MainView(ZVDevice *device)
{
    return new ZVDeviceView(device, nullptr);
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
