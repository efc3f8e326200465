/*
 * Builds the KM5x1 personalize page. pageFamily makes the page's family record, which goes to the
 * base's private part: the translation context, the dialog texts and the default picture. The
 * constructor registers resources, builds the form, enlarges its fonts and binds the whole form to
 * the base. A language change retranslates the form before the base sees the event.
 */
#include "km5x1personalizeview.h"

#include <km5x1resources.h>
#include "km5x1personalizeview_p.h"

namespace {
PersonalizeView::Family pageFamily()
{
    // QT_TRANSLATE_NOOP only marks each text for the translation tools under the context named by
    // the first field, and returns the literal unchanged.
    return {"KM5x1PersonalizeView",
            QT_TRANSLATE_NOOP("KM5x1PersonalizeView", "Select custom device image"),
            QT_TRANSLATE_NOOP("KM5x1PersonalizeView", "Custom device image"),
            QT_TRANSLATE_NOOP("KM5x1PersonalizeView",
                              "The picture file is too large. Please choose a file of at most "
                              "%1 MiB."),
            QT_TRANSLATE_NOOP("KM5x1PersonalizeView",
                              "The file is not a picture. Please choose a picture file."),
            QLatin1String(C_DeviceDefaultImage)};
}
} // namespace

KM5x1PersonalizeViewPrivate::KM5x1PersonalizeViewPrivate()
    : PersonalizeViewPrivate(pageFamily())
{ }

KM5x1PersonalizeView::KM5x1PersonalizeView(ZVDevice *device, ZVDeviceView *parentView)
    : PersonalizeView(*new KM5x1PersonalizeViewPrivate, device, parentView)
{
    Q_D(KM5x1PersonalizeView);
    initKM5x1Resources();
    d->ui.setupUi(this);
    resizeFonts();
    bindForm(d->ui);
}

KM5x1PersonalizeView::~KM5x1PersonalizeView() = default;

void KM5x1PersonalizeView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        d_func()->ui.retranslateUi(this);
    PersonalizeView::changeEvent(event);
}
