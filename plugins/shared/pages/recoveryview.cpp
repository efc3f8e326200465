/*
 * Shows a bootloader unit's identity without a firmware version, and flashes a given update file
 * without asking for a reset first.
 */
#include "recoveryview.h"

#include "recoveryview_p.h"

#include <tyupdate.h>

RecoveryView::RecoveryView(RecoveryViewPrivate &dd, ZVDevice *device, ZVDeviceView *parentView)
    : DeviceIdentityView(dd, device, parentView)
{ }

RecoveryView::~RecoveryView() = default;

void RecoveryView::bindWidgets(const Widgets &widgets)
{
    // Null in the firmware slot leaves the identity page without a version label to fill.
    DeviceIdentityView::bindWidgets({widgets.picture, widgets.name, nullptr,
                                     widgets.hardwareVersion, widgets.serialNumber,
                                     widgets.onlineContent});
}

void RecoveryView::restoreFirmware(const QString &imagePath)
{
    updateFirmware(TYUpdate::fromFile(imagePath), false);
}
