/*
 * Places the shared FBL 5.0 control-style page for one bank on the KM5x1 form. The bank number and
 * this page's texts go to the base private part. The constructor then registers resources, builds
 * the form, binds its widgets and sizes the fonts.
 */
#include "km5x1fblv50controlstyleview.h"

#include "km5x1fblv50controlstyleview_p.h"

#include <km5x1resources.h>

namespace {

// Positional aggregate: the translation context first, then a title whose %1 and a range text
// whose three placeholders are filled by the base page.
const FBLv50BankPage::Texts ControlStyleTexts = {
        "KM5x1FBLv50ControlStyleView",
        QT_TRANSLATE_NOOP("KM5x1FBLv50ControlStyleView", "Control Style - Bank %1"),
        QT_TRANSLATE_NOOP("KM5x1FBLv50ControlStyleView", "Value: %1 - %2 (default: %3)"),
};

} // namespace

KM5x1FBLv50ControlStyleViewPrivate::KM5x1FBLv50ControlStyleViewPrivate(int bank)
    : FBLv50BankPagePrivate(bank, ControlStyleTexts)
{ }

KM5x1FBLv50ControlStyleView::KM5x1FBLv50ControlStyleView(ZVDevice *device, ZVDeviceView *parentView,
                                                         int bank)
    : FBLv50ControlStylePage(*new KM5x1FBLv50ControlStyleViewPrivate(bank), device, parentView)
{
    Q_D(KM5x1FBLv50ControlStyleView);
    initKM5x1Resources();
    d->ui.setupUi(this);
    bindWidgets(formWidgets(d->ui));
    resizeFonts();
}

KM5x1FBLv50ControlStyleView::~KM5x1FBLv50ControlStyleView() = default;

void KM5x1FBLv50ControlStyleView::changeEvent(QEvent *event)
{
    Q_D(KM5x1FBLv50ControlStyleView);
    if (event->type() == QEvent::LanguageChange)
        d->ui.retranslateUi(this);
    // The base handler runs for every event, after the form's texts are refreshed.
    FBLv50ControlStylePage::changeEvent(event);
}
