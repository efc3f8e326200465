/*
 * The personalize page for a Tyrlin. pageFamily gives the shared page its translation context,
 * texts and default picture, and the private part passes them on. The constructor then builds the
 * form and binds it.
 */
#include "typersonalizeview.h"

#include "typersonalizeview_p.h"
#include <tyrlinresources.h>

namespace {
PersonalizeView::Family pageFamily()
{
    // Each text is marked with QT_TRANSLATE_NOOP under the context named first, so the base can
    // translate it later. The size message's %1 takes a limit in MiB.
    return {"TYPersonalizeView",
            QT_TRANSLATE_NOOP("TYPersonalizeView", "Select custom device image"),
            QT_TRANSLATE_NOOP("TYPersonalizeView", "Custom device image"),
            QT_TRANSLATE_NOOP("TYPersonalizeView",
                              "The picture file is too large. Please choose a file of at most "
                              "%1 MiB."),
            QT_TRANSLATE_NOOP("TYPersonalizeView",
                              "The file is not a picture. Please choose a picture file."),
            QLatin1String(C_DeviceDefaultImage)};
}
} // namespace

TYPersonalizeViewPrivate::TYPersonalizeViewPrivate()
    : PersonalizeViewPrivate(pageFamily())
{ }

TYPersonalizeView::TYPersonalizeView(ZVDevice *device, ZVDeviceView *parentView)
    : PersonalizeView(*new TYPersonalizeViewPrivate, device, parentView)
{
    Q_D(TYPersonalizeView);
    // Called before setupUi, because the form's pictures come from these resources.
    initTyrlinResources();
    d->ui.setupUi(this);
    resizeFonts();
    // Only after setupUi, so every form widget exists when the base takes it.
    bindForm(d->ui);
}

TYPersonalizeView::~TYPersonalizeView() = default;

void TYPersonalizeView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        d_func()->ui.retranslateUi(this);
    PersonalizeView::changeEvent(event);
}
