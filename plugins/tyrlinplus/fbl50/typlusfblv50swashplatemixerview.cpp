/*
 * Builds the Tyrlin Plus swashplate mixer page on the shared FBL 5.0 mixer logic. The private part
 * carries this family's range caption. The constructor sets up the custom mixer form and binds its
 * widgets, and a language change resets the form's texts before the base class handles it.
 */
#include "typlusfblv50swashplatemixerview.h"

#include "typlusfblv50swashplatemixerview_p.h"

namespace {

// Only one caption is needed: %1 to %3 take the minimum, the maximum and the default.
const FBLv50SwashplateMixerPage::Texts SwashplateMixerTexts = {
        "TYPlusFBLv50SwashplateMixerView",
        QT_TRANSLATE_NOOP("TYPlusFBLv50SwashplateMixerView", "Value: %1 - %2 (default: %3)"),
};

} // namespace

TYPlusFBLv50SwashplateMixerViewPrivate::TYPlusFBLv50SwashplateMixerViewPrivate()
    : FBLv50SwashplateMixerPagePrivate(SwashplateMixerTexts)
{ }

TYPlusFBLv50SwashplateMixerView::TYPlusFBLv50SwashplateMixerView(ZVDevice *device,
                                                                 ZVDeviceView *parentView)
    : FBLv50SwashplateMixerPage(*new TYPlusFBLv50SwashplateMixerViewPrivate, device, parentView)
{
    Q_D(TYPlusFBLv50SwashplateMixerView);
    d->ui.setupUi(this);
    // Widgets are bound here before the fonts are resized; binding only needs setupUi to have run.
    bindWidgets(formWidgets(d->ui));
    resizeFonts();
}

TYPlusFBLv50SwashplateMixerView::~TYPlusFBLv50SwashplateMixerView() = default;

void TYPlusFBLv50SwashplateMixerView::changeEvent(QEvent *event)
{
    Q_D(TYPlusFBLv50SwashplateMixerView);
    if (event->type() == QEvent::LanguageChange)
        d->ui.retranslateUi(this);
    FBLv50SwashplateMixerPage::changeEvent(event);
}
