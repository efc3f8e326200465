/*
 * The page for a unit in its bootloader. It shows a fixed name and picture with the hardware
 * version, and restores application firmware from the plug-in's resources.
 */
#include "tyrecoveryview.h"

#include "tyrecoveryview_p.h"
#include <tyrlinresources.h>

TYRecoveryViewPrivate::TYRecoveryViewPrivate()
    : RecoveryViewPrivate(QLatin1String(C_DeviceDefaultImage))
{ }

TYRecoveryView::TYRecoveryView(ZVDevice *device, ZVDeviceView *parentView)
    : RecoveryView(*new TYRecoveryViewPrivate, device, parentView)
{
    Q_D(TYRecoveryView);
    // Called before setupUi and before any restore, because both read these resources.
    initTyrlinResources();
    d->ui.setupUi(this);
    resizeFonts();
    bindWidgets({d->ui.lblDeviceImage, d->ui.lblDevInfoDeviceName, d->ui.lblDevInfoHWVer,
                 nullptr, nullptr});
    // Every unit in its bootloader shares one settings store: its own name and picture are
    // not known here.
    showFixedIdentity();
}

TYRecoveryView::~TYRecoveryView() = default;

void TYRecoveryView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        d_func()->ui.retranslateUi(this);
    RecoveryView::changeEvent(event);
}

// Qt connects this during setupUi, because the slot name matches on_<object>_<signal>.
void TYRecoveryView::on_btnUpdateFirmwareRestore_clicked()
{
    // The image is read from resources that the constructor has already registered.
    restoreFirmware(QLatin1String(C_RestoreFirmwareImage));
}
