#include "km5x1views.h"

#include "km5x1plainview.h"

#include <km5x1compatibilityview.h>
#include <km5x1recoveryview.h>

namespace KM5x1Views {

ZVDeviceView *plainView(ZVDevice *device)
{
    return new KM5x1PlainView(device);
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
