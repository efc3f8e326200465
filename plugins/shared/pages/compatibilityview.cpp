/*
 * Builds the compatibility page on the identity page's base, adding no behaviour of its own.
 */
#include "compatibilityview.h"

#include "compatibilityview_p.h"

CompatibilityView::CompatibilityView(CompatibilityViewPrivate &dd, ZVDevice *device,
                                     ZVDeviceView *parentView)
    : DeviceIdentityView(dd, device, parentView)
{ }

CompatibilityView::~CompatibilityView() = default;
