/*
 * Builds the KM5x1 compatibility page. The private part passes the family's default picture to the
 * base. The constructor registers resources, builds the form, enlarges its fonts and hands the
 * base the labels it fills. A language change retranslates the form.
 */
#include "km5x1compatibilityview.h"

#include "km5x1compatibilityview_p.h"
#include <km5x1resources.h>

KM5x1CompatibilityViewPrivate::KM5x1CompatibilityViewPrivate()
    : CompatibilityViewPrivate(QLatin1String(C_DeviceDefaultImage))
{ }

KM5x1CompatibilityView::KM5x1CompatibilityView(ZVDevice *device, ZVDeviceView *parentView)
    : CompatibilityView(*new KM5x1CompatibilityViewPrivate, device, parentView)
{
    Q_D(KM5x1CompatibilityView);
    // Runs before setupUi, so the resource paths the form uses can resolve when it is built.
    initKM5x1Resources();
    d->ui.setupUi(this);
    resizeFonts();
    bindWidgets({d->ui.lblDeviceImage, d->ui.lblDevInfoDeviceName, d->ui.lblDevInfoFWVer,
                 d->ui.lblDevInfoHWVer, d->ui.lblDevInfoSerial, d->ui.dknetOnlineContent});
}

KM5x1CompatibilityView::~KM5x1CompatibilityView() = default;

void KM5x1CompatibilityView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        d_func()->ui.retranslateUi(this);
    // The base handler runs after the form is retranslated.
    CompatibilityView::changeEvent(event);
}
