#include "km5x0views.h"

#include <zvdeviceview.h>

// Empty views until the family's pages exist.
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
    return new ZVDeviceView(device, nullptr);
}

ZVDeviceView *recoveryView(ZVDevice *device)
{
    return new ZVDeviceView(device, nullptr);
}

} // namespace KM5x0Views
