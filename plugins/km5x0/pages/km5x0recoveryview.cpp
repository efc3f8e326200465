/*
 * Builds the single page for a unit in its bootloader. The private part supplies the default
 * picture, and the form is bound to the shared recovery page with a fixed identity shown. A button
 * restores the plug-in's firmware image.
 */
#include "km5x0recoveryview.h"

#include <km5x0resources.h>
#include "km5x0recoveryview_p.h"

KM5x0RecoveryViewPrivate::KM5x0RecoveryViewPrivate()
    : RecoveryViewPrivate(QLatin1String(C_DeviceDefaultImage))
{ }

KM5x0RecoveryView::KM5x0RecoveryView(ZVDevice *device, ZVDeviceView *parentView)
    : RecoveryView(*new KM5x0RecoveryViewPrivate, device, parentView)
{
    Q_D(KM5x0RecoveryView);
    initKM5x0Resources();
    d->ui.setupUi(this);
    resizeFonts();
    // The two null entries leave those binding slots without a widget on this form.
    bindWidgets({d->ui.lblDeviceImage, d->ui.lblDevInfoDeviceName, d->ui.lblDevInfoHWVer,
                 nullptr, nullptr});
    // Every unit in its bootloader shares one settings store: its own name and picture are
    // not known here.
    showFixedIdentity();
}

KM5x0RecoveryView::~KM5x0RecoveryView() = default;

void KM5x0RecoveryView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        d_func()->ui.retranslateUi(this);
    RecoveryView::changeEvent(event);
}

// setupUi connects this slot to btnUpdateFirmwareRestore through Qt's connect-by-name rule.
void KM5x0RecoveryView::on_btnUpdateFirmwareRestore_clicked()
{
    restoreFirmware(QLatin1String(C_RestoreFirmwareImage));
}
