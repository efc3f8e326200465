/*
 * Builds the bootloader recovery page for a Tyrlin Plus unit on the default device image and binds
 * its info labels. Unlike the compatibility page, it binds no firmware version label.
 */
#include "typlusrecoveryview.h"

#include "typlusrecoveryview_p.h"
#include "typlusresources.h"

TYPlusRecoveryViewPrivate::TYPlusRecoveryViewPrivate()
    : RecoveryViewPrivate(QString::fromLatin1(C_DeviceDefaultImage))
{ }

TYPlusRecoveryView::TYPlusRecoveryView(ZVDevice *device, ZVDeviceView *parentView)
    : RecoveryView(*new TYPlusRecoveryViewPrivate, device, parentView)
{
    Q_D(TYPlusRecoveryView);
    initTYPlusResources();
    d->ui.setupUi(this);
    resizeFonts();
    bindWidgets({d->ui.lblDeviceImage, d->ui.lblDevInfoDeviceName, d->ui.lblDevInfoHWVer,
                 d->ui.lblDevInfoSerial, d->ui.dknetOnlineContent});
}

TYPlusRecoveryView::~TYPlusRecoveryView() = default;

void TYPlusRecoveryView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        d_func()->ui.retranslateUi(this);
    RecoveryView::changeEvent(event);
}
