/*
 * Builds the KM5x1 recovery page the same way as the other KM5x1 pages. It registers resources
 * before the form is built, enlarges the fonts and binds the labels. A language change
 * retranslates the form.
 */
#include "km5x1recoveryview.h"

#include <km5x1resources.h>
#include "km5x1recoveryview_p.h"

KM5x1RecoveryViewPrivate::KM5x1RecoveryViewPrivate()
    : RecoveryViewPrivate(QLatin1String(C_DeviceDefaultImage))
{ }

KM5x1RecoveryView::KM5x1RecoveryView(ZVDevice *device, ZVDeviceView *parentView)
    : RecoveryView(*new KM5x1RecoveryViewPrivate, device, parentView)
{
    Q_D(KM5x1RecoveryView);
    initKM5x1Resources();
    d->ui.setupUi(this);
    resizeFonts();
    // Unlike the compatibility page, this page binds no firmware-version label.
    bindWidgets({d->ui.lblDeviceImage, d->ui.lblDevInfoDeviceName, d->ui.lblDevInfoHWVer,
                 d->ui.lblDevInfoSerial, d->ui.dknetOnlineContent});
}

KM5x1RecoveryView::~KM5x1RecoveryView() = default;

void KM5x1RecoveryView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        d_func()->ui.retranslateUi(this);
    RecoveryView::changeEvent(event);
}
