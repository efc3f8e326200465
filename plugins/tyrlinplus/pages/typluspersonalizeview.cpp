/*
 * Gives the shared personalize page its Tyrlin Plus texts and default image. It then binds the
 * name field, the image labels and the image-choice buttons of the form.
 */
#include "typluspersonalizeview.h"

#include "typluspersonalizeview_p.h"
#include "typlusresources.h"

namespace {
// The strings are only marked with QT_TRANSLATE_NOOP, so they stay untranslated until looked up
// under the context given first. The size message keeps %1 for a limit in MiB.
PersonalizeView::Family pageFamily()
{
    return {"TYPlusPersonalizeView",
            QT_TRANSLATE_NOOP("TYPlusPersonalizeView", "Select custom device image"),
            QT_TRANSLATE_NOOP("TYPlusPersonalizeView", "Custom device image"),
            QT_TRANSLATE_NOOP("TYPlusPersonalizeView",
                              "The picture file is too large. Please choose a file of at most "
                              "%1 MiB."),
            QT_TRANSLATE_NOOP("TYPlusPersonalizeView",
                              "The file is not a picture. Please choose a picture file."),
            QString::fromLatin1(C_DeviceDefaultImage)};
}
} // namespace

TYPlusPersonalizeViewPrivate::TYPlusPersonalizeViewPrivate()
    : PersonalizeViewPrivate(pageFamily())
{ }

TYPlusPersonalizeView::TYPlusPersonalizeView(ZVDevice *device, ZVDeviceView *parentView)
    : PersonalizeView(*new TYPlusPersonalizeViewPrivate, device, parentView)
{
    Q_D(TYPlusPersonalizeView);
    initTYPlusResources();
    d->ui.setupUi(this);
    resizeFonts();
    bindWidgets({d->ui.lblDeviceImage, d->ui.edtDeviceName, d->ui.lblDeviceImageTyrlin,
                 d->ui.lblDeviceImageCustom, d->ui.btnGrpDeviceImage, d->ui.rbCustomImage});
}

TYPlusPersonalizeView::~TYPlusPersonalizeView() = default;

void TYPlusPersonalizeView::changeEvent(QEvent *event)
{
    // Only the form is retranslated here; the base gets the event afterwards.
    if (event->type() == QEvent::LanguageChange)
        d_func()->ui.retranslateUi(this);
    PersonalizeView::changeEvent(event);
}
