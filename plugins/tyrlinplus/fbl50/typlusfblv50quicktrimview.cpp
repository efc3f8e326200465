/*
 * Builds the Tyrlin Plus quick trim page on the shared FBL 5.0 quick trim logic. The private part
 * carries this family's range captions. The constructor sets up the form and binds its widgets,
 * and a language change resets the form's texts before the base class handles it.
 */
#include "typlusfblv50quicktrimview.h"

#include "typlusfblv50quicktrimview_p.h"

namespace {

// The first caption is for angles and the second for plain values; in both, %1 to %3 take the
// minimum, the maximum and the default.
const FBLv50QuickTrimPage::Texts QuickTrimTexts = {
        "TYPlusFBLv50QuickTrimView",
        QT_TRANSLATE_NOOP("TYPlusFBLv50QuickTrimView",
                          "Value: %1.00 deg - %2.00 deg (default: %3.00 deg)"),
        QT_TRANSLATE_NOOP("TYPlusFBLv50QuickTrimView", "Value: %1 - %2 (default: %3)"),
};

} // namespace

TYPlusFBLv50QuickTrimViewPrivate::TYPlusFBLv50QuickTrimViewPrivate()
    : FBLv50QuickTrimPagePrivate(QuickTrimTexts)
{ }

TYPlusFBLv50QuickTrimView::TYPlusFBLv50QuickTrimView(ZVDevice *device, ZVDeviceView *parentView)
    : FBLv50QuickTrimPage(*new TYPlusFBLv50QuickTrimViewPrivate, device, parentView)
{
    Q_D(TYPlusFBLv50QuickTrimView);
    d->ui.setupUi(this);
    resizeFonts();
    bindWidgets(formWidgets(d->ui));
}

TYPlusFBLv50QuickTrimView::~TYPlusFBLv50QuickTrimView() = default;

void TYPlusFBLv50QuickTrimView::changeEvent(QEvent *event)
{
    Q_D(TYPlusFBLv50QuickTrimView);
    if (event->type() == QEvent::LanguageChange)
        d->ui.retranslateUi(this);
    FBLv50QuickTrimPage::changeEvent(event);
}
