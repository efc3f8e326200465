/*
 * Builds the KM5x0 personalize page. pageFamily gives the shared PersonalizeView its translation
 * context, dialog title, picture label, size and type error texts, and default picture; the
 * constructor then builds the form and binds it.
 */
#include "km5x0personalizeview.h"

#include <km5x0resources.h>
#include "km5x0personalizeview_p.h"

namespace {
PersonalizeView::Family pageFamily()
{
    // The first entry must equal the context in each QT_TRANSLATE_NOOP here, so that the page and
    // these texts share one translation context; %1 in the size text takes a number of MiB.
    return {"KM5x0PersonalizeView",
            QT_TRANSLATE_NOOP("KM5x0PersonalizeView", "Select custom device image"),
            QT_TRANSLATE_NOOP("KM5x0PersonalizeView", "Custom device image"),
            QT_TRANSLATE_NOOP("KM5x0PersonalizeView",
                              "The picture file is too large. Please choose a file of at most "
                              "%1 MiB."),
            QT_TRANSLATE_NOOP("KM5x0PersonalizeView",
                              "The file is not a picture. Please choose a picture file."),
            QLatin1String(C_DeviceDefaultImage)};
}
} // namespace

KM5x0PersonalizeViewPrivate::KM5x0PersonalizeViewPrivate()
    : PersonalizeViewPrivate(pageFamily())
{ }

KM5x0PersonalizeView::KM5x0PersonalizeView(ZVDevice *device, ZVDeviceView *parentView)
    : PersonalizeView(*new KM5x0PersonalizeViewPrivate, device, parentView)
{
    Q_D(KM5x0PersonalizeView);
    initKM5x0Resources();
    d->ui.setupUi(this);
    resizeFonts();
    // Binds the whole generated form rather than a list of widgets.
    bindForm(d->ui);
}

KM5x0PersonalizeView::~KM5x0PersonalizeView() = default;

void KM5x0PersonalizeView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        d_func()->ui.retranslateUi(this);
    // Retranslates the form first, then lets the base handle the event.
    PersonalizeView::changeEvent(event);
}
