/*
 * Builds the main page that the probe chain pairs with each device kind, each with a null parent
 * view; both compatibility kinds share one page.
 */
#include "tyrlinviews.h"

#include <tycompatibilityview.h>
#include <tyrecoveryview.h>
#include <tyv3mainview.h>

namespace TyrlinViews {

ZVDeviceView *fbl30MainView(ZVDevice *device)
{
    return new TYv3MainView(device, nullptr);
}

ZVDeviceView *compatibilityView(ZVDevice *device)
{
    return new TYCompatibilityView(device, nullptr);
}

ZVDeviceView *recoveryView(ZVDevice *device)
{
    return new TYRecoveryView(device, nullptr);
}

} // namespace TyrlinViews
