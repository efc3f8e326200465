/*
 * Builds the compatibility page for a Tyrlin Plus unit. It registers the resources, sets up the
 * form and resizes the fonts, then hands the device image and info labels to the base through
 * bindWidgets. On a language change the form is retranslated before the base handles the event.
 */
#include "typluscompatibilityview.h"

#include "typluscompatibilityview_p.h"
#include "typlusresources.h"

TYPlusCompatibilityViewPrivate::TYPlusCompatibilityViewPrivate()
    : CompatibilityViewPrivate(QString::fromLatin1(C_DeviceDefaultImage))
{ }

TYPlusCompatibilityView::TYPlusCompatibilityView(ZVDevice *device, ZVDeviceView *parentView)
    : CompatibilityView(*new TYPlusCompatibilityViewPrivate, device, parentView)
{
    Q_D(TYPlusCompatibilityView);
    initTYPlusResources();
    d->ui.setupUi(this);
    resizeFonts();
    bindWidgets({d->ui.lblDeviceImage, d->ui.lblDevInfoDeviceName, d->ui.lblDevInfoFWVer,
                 d->ui.lblDevInfoHWVer, d->ui.lblDevInfoSerial, d->ui.dknetOnlineContent});
}

TYPlusCompatibilityView::~TYPlusCompatibilityView() = default;

void TYPlusCompatibilityView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        d_func()->ui.retranslateUi(this);
    CompatibilityView::changeEvent(event);
}
