#include "km5x1fblv50swashplatemixerview.h"

#include "km5x1fblv50swashplatemixerview_p.h"

#include <km5x1resources.h>

namespace {

const FBLv50SwashplateMixerPage::Texts SwashplateMixerTexts = {
        "KM5x1FBLv50SwashplateMixerView",
        QT_TRANSLATE_NOOP("KM5x1FBLv50SwashplateMixerView", "Value: %1 - %2 (default: %3)"),
};

} // namespace

KM5x1FBLv50SwashplateMixerViewPrivate::KM5x1FBLv50SwashplateMixerViewPrivate()
    : FBLv50SwashplateMixerPagePrivate(SwashplateMixerTexts)
{ }

// The virtual rotation is written to the unit as on every FBL 5.0 unit: an edit that only
// lasted until the next read would be lost without a word.
KM5x1FBLv50SwashplateMixerView::KM5x1FBLv50SwashplateMixerView(ZVDevice *device,
                                                               ZVDeviceView *parentView)
    : FBLv50SwashplateMixerPage(*new KM5x1FBLv50SwashplateMixerViewPrivate, device, parentView)
{
    Q_D(KM5x1FBLv50SwashplateMixerView);
    initKM5x1Resources();
    d->ui.setupUi(this);
    bindWidgets(formWidgets(d->ui));
    resizeFonts();
}

KM5x1FBLv50SwashplateMixerView::~KM5x1FBLv50SwashplateMixerView() = default;

void KM5x1FBLv50SwashplateMixerView::changeEvent(QEvent *event)
{
    Q_D(KM5x1FBLv50SwashplateMixerView);
    if (event->type() == QEvent::LanguageChange)
        d->ui.retranslateUi(this);
    FBLv50SwashplateMixerPage::changeEvent(event);
}
