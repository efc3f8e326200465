/*
 * Puts the shared swash-plate mixer page on the Tyrlin Plus form. The status words come from
 * SwashplateMixerStatus. The constructor binds the FBL mixer ids to the controls that FBL4xCustom
 * picks from the form.
 */
#include "typlusfblcustomswashplatemixerview.h"

#include "typlusfblcustomswashplatemixerview_p.h"

#include <fbl4xcustomforms.h>

#include <QEvent>

namespace {

const CustomStatus::Texts SwashplateMixerStatus = {
        "TYPlusFBLCustomSwashplateMixerView",
        QT_TRANSLATE_NOOP("TYPlusFBLCustomSwashplateMixerView", "Inactive"),
        QT_TRANSLATE_NOOP("TYPlusFBLCustomSwashplateMixerView", "Pending"),
        QT_TRANSLATE_NOOP("TYPlusFBLCustomSwashplateMixerView", "Active"),
};

} // namespace

TYPlusFBLCustomSwashplateMixerViewPrivate::TYPlusFBLCustomSwashplateMixerViewPrivate()
    : CustomSwashplateMixerViewPrivate(SwashplateMixerStatus)
{ }

TYPlusFBLCustomSwashplateMixerView::TYPlusFBLCustomSwashplateMixerView(ZVDevice *device,
                                                                       ZVDeviceView *parentView)
    : CustomSwashplateMixerView(*new TYPlusFBLCustomSwashplateMixerViewPrivate, device, parentView)
{
    Q_D(TYPlusFBLCustomSwashplateMixerView);
    d->ui.setupUi(this);
    resizeFonts();
    bindForm(FBL4xCustom::SwashplateMixerIds, FBL4xCustom::swashplateMixerControls(d->ui));
}

TYPlusFBLCustomSwashplateMixerView::~TYPlusFBLCustomSwashplateMixerView() = default;

// The form puts "Status" back; the unit's status is shown again, nothing written.
void TYPlusFBLCustomSwashplateMixerView::changeEvent(QEvent *event)
{
    // Only a language change is acted on, and the base changeEvent is not called from here for any
    // event.
    if (event->type() != QEvent::LanguageChange)
        return;
    d_func()->ui.retranslateUi(this);
    retranslatePage();
}
