/*
 * The page for a Tyrlin whose firmware is not fully supported. The private part passes the
 * family's default picture to the base. The constructor builds the form, gives the base its info
 * labels and fills the data-version label itself.
 */
#include "tycompatibilityview.h"

#include "tycompatibilityview_p.h"
#include <tyrlinresources.h>
#include <zvdevice.h>

#include <QLabel>

TYCompatibilityViewPrivate::TYCompatibilityViewPrivate()
    : CompatibilityViewPrivate(QLatin1String(C_DeviceDefaultImage))
{ }

TYCompatibilityView::TYCompatibilityView(ZVDevice *device, ZVDeviceView *parentView)
    : CompatibilityView(*new TYCompatibilityViewPrivate, device, parentView)
{
    Q_D(TYCompatibilityView);
    // Registered before setupUi so that the form's pictures resolve.
    initTyrlinResources();
    d->ui.setupUi(this);
    resizeFonts();
    // The online content keeps its default device type, which is this family's.
    bindWidgets({d->ui.lblDeviceImage, d->ui.lblDevInfoDeviceName, d->ui.lblDevInfoFWVer,
                 d->ui.lblDevInfoHWVer, d->ui.lblDevInfoSerial, d->ui.dknetOnlineContent});
    // Set to plain text so that the string the device reports is never read as rich text.
    d->ui.lblDevInfoHDataVer->setTextFormat(Qt::PlainText);
    d->ui.lblDevInfoHDataVer->setText(device->dataVersion());
}

TYCompatibilityView::~TYCompatibilityView() = default;

void TYCompatibilityView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        d_func()->ui.retranslateUi(this);
    // The base still handles the event after the form's texts are redone.
    CompatibilityView::changeEvent(event);
}
