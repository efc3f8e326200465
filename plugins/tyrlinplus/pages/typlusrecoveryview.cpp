#include "typlusrecoveryview.h"

#include "typlusresources.h"

// The unit runs its bootloader already: an update file goes there without a reset request.
TYPlusRecoveryView::TYPlusRecoveryView(ZVDevice *device, ZVDeviceView *parentView)
    : DeviceIdentityView(device, parentView, QString::fromLatin1(C_DeviceDefaultImage), false)
{
    initTYPlusResources();
    ui.setupUi(this);
    resizeFonts();
    bindWidgets({ui.lblDeviceImage, ui.lblDevInfoDeviceName, nullptr, ui.lblDevInfoHWVer,
                 ui.lblDevInfoSerial, ui.dknetOnlineContent});
}

void TYPlusRecoveryView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui.retranslateUi(this);
    DeviceIdentityView::changeEvent(event);
}
