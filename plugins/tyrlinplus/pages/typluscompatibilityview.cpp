#include "typluscompatibilityview.h"

#include "typlusresources.h"

// The unit runs its application: an update file needs a reset into the bootloader first.
TYPlusCompatibilityView::TYPlusCompatibilityView(ZVDevice *device, ZVDeviceView *parentView)
    : DeviceIdentityView(device, parentView, QString::fromLatin1(C_DeviceDefaultImage), true)
{
    initTYPlusResources();
    ui.setupUi(this);
    resizeFonts();
    bindWidgets({ui.lblDeviceImage, ui.lblDevInfoDeviceName, ui.lblDevInfoFWVer, ui.lblDevInfoHWVer,
                 ui.lblDevInfoSerial, ui.dknetOnlineContent});
}

void TYPlusCompatibilityView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui.retranslateUi(this);
    DeviceIdentityView::changeEvent(event);
}
