/*
 * Builds the single page for a unit with unsupported firmware. The private part supplies the
 * default device picture, and the constructor builds the form and binds its labels to the shared
 * compatibility page. On a language change, the form is retranslated before the base sees the
 * event.
 */
#include "km5x0compatibilityview.h"

#include "km5x0compatibilityview_p.h"
#include <km5x0resources.h>
#include <zvdevice.h>

#include <QLabel>

KM5x0CompatibilityViewPrivate::KM5x0CompatibilityViewPrivate()
    : CompatibilityViewPrivate(QLatin1String(C_DeviceDefaultImage))
{ }

KM5x0CompatibilityView::KM5x0CompatibilityView(ZVDevice *device, ZVDeviceView *parentView)
    : CompatibilityView(*new KM5x0CompatibilityViewPrivate, device, parentView)
{
    Q_D(KM5x0CompatibilityView);
    initKM5x0Resources();
    d->ui.setupUi(this);
    resizeFonts();
    bindWidgets({d->ui.lblDeviceImage, d->ui.lblDevInfoDeviceName, d->ui.lblDevInfoFWVer,
                 d->ui.lblDevInfoHWVer, d->ui.lblDevInfoSerial, d->ui.dknetOnlineContent});
    // Plain text keeps the reported data version from being read as rich text; this label is set
    // once, here.
    d->ui.lblDevInfoHDataVer->setTextFormat(Qt::PlainText);
    d->ui.lblDevInfoHDataVer->setText(device->dataVersion());
}

KM5x0CompatibilityView::~KM5x0CompatibilityView() = default;

void KM5x0CompatibilityView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        d_func()->ui.retranslateUi(this);
    // The base still gets every event, language changes included.
    CompatibilityView::changeEvent(event);
}
