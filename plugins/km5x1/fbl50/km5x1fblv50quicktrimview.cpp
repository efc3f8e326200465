/*
 * Places the shared FBL 5.0 quick-trim page on the KM5x1 form. The private part takes this page's
 * texts, and the constructor registers resources, builds the form, sizes its fonts and binds the
 * widgets.
 */
#include "km5x1fblv50quicktrimview.h"

#include "km5x1fblv50quicktrimview_p.h"

#include <km5x1resources.h>

namespace {

// Positional aggregate: the context, then a range text in degrees and a plain range text, each
// taking minimum, maximum and default.
const FBLv50QuickTrimPage::Texts QuickTrimTexts = {
        "KM5x1FBLv50QuickTrimView",
        QT_TRANSLATE_NOOP("KM5x1FBLv50QuickTrimView",
                          "Value: %1.00 deg - %2.00 deg (default: %3.00 deg)"),
        QT_TRANSLATE_NOOP("KM5x1FBLv50QuickTrimView", "Value: %1 - %2 (default: %3)"),
};

} // namespace

KM5x1FBLv50QuickTrimViewPrivate::KM5x1FBLv50QuickTrimViewPrivate()
    : FBLv50QuickTrimPagePrivate(QuickTrimTexts)
{ }

KM5x1FBLv50QuickTrimView::KM5x1FBLv50QuickTrimView(ZVDevice *device, ZVDeviceView *parentView)
    : FBLv50QuickTrimPage(*new KM5x1FBLv50QuickTrimViewPrivate, device, parentView)
{
    Q_D(KM5x1FBLv50QuickTrimView);
    initKM5x1Resources();
    d->ui.setupUi(this);
    resizeFonts();
    bindWidgets(formWidgets(d->ui));
}

KM5x1FBLv50QuickTrimView::~KM5x1FBLv50QuickTrimView() = default;

void KM5x1FBLv50QuickTrimView::changeEvent(QEvent *event)
{
    Q_D(KM5x1FBLv50QuickTrimView);
    if (event->type() == QEvent::LanguageChange)
        d->ui.retranslateUi(this);
    // The base handler runs for every event, after the form's texts are refreshed.
    FBLv50QuickTrimPage::changeEvent(event);
}
