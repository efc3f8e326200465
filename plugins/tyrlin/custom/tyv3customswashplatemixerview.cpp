/*
 * The swash-plate mixer page of the v3 unit. It builds its form, resizes the fonts, and binds the
 * mixer's parameter ids to the form's controls through CustomSwashplateMixerView. The status texts
 * go to the private base.
 */
#include "tyv3customswashplatemixerview.h"

#include "tyv3customswashplatemixerview_p.h"

#include <eepromcustomids.h>

#include <QEvent>

namespace {

const CustomStatus::Texts SwashplateMixerStatus = {
        "TYv3CustomSwashplateMixerView",
        QT_TRANSLATE_NOOP("TYv3CustomSwashplateMixerView", "Inactive"),
        QT_TRANSLATE_NOOP("TYv3CustomSwashplateMixerView", "Pending"),
        QT_TRANSLATE_NOOP("TYv3CustomSwashplateMixerView", "Active"),
};

} // namespace

TYv3CustomSwashplateMixerViewPrivate::TYv3CustomSwashplateMixerViewPrivate()
    : CustomSwashplateMixerViewPrivate(SwashplateMixerStatus)
{ }

TYv3CustomSwashplateMixerView::TYv3CustomSwashplateMixerView(ZVDevice *device,
                                                             ZVDeviceView *parentView)
    : CustomSwashplateMixerView(*new TYv3CustomSwashplateMixerViewPrivate, device, parentView)
{
    Q_D(TYv3CustomSwashplateMixerView);
    d->ui.setupUi(this);
    resizeFonts();
    bindForm(EepromCustom::SwashplateMixerIds, FBL4xCustom::swashplateMixerControls(d->ui));
}

TYv3CustomSwashplateMixerView::~TYv3CustomSwashplateMixerView() = default;

// The form puts "Status" back; the status from 0x1040 is shown again, nothing written.
void TYv3CustomSwashplateMixerView::changeEvent(QEvent *event)
{
    // Only language changes are handled. Any other event returns without reaching the base class's
    // changeEvent.
    if (event->type() != QEvent::LanguageChange)
        return;
    d_func()->ui.retranslateUi(this);
    // This runs after retranslateUi, so the page's own texts replace the ones the form puts back.
    retranslatePage();
}
