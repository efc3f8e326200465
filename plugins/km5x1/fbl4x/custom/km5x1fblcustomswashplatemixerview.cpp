/*
 * Custom swash-plate mixer page for KM5x1 FBL 4.x. The private part passes its status texts to
 * CustomSwashplateMixerViewPrivate. The constructor builds the form and resizes fonts, then binds
 * the form's mixer controls to FBL4xCustom::SwashplateMixerIds. Only language changes are handled;
 * other change events return at once.
 */
#include "km5x1fblcustomswashplatemixerview.h"

#include "km5x1fblcustomswashplatemixerview_p.h"

#include <fbl4xcustomforms.h>

#include <QEvent>

namespace {

// The first entry repeats the context the three state texts are marked in.
const CustomStatus::Texts SwashplateMixerStatus = {
        "KM5x1_FBL_CustomSwashplateMixerView",
        QT_TRANSLATE_NOOP("KM5x1_FBL_CustomSwashplateMixerView", "Inactive"),
        QT_TRANSLATE_NOOP("KM5x1_FBL_CustomSwashplateMixerView", "Pending"),
        QT_TRANSLATE_NOOP("KM5x1_FBL_CustomSwashplateMixerView", "Active"),
};

} // namespace

KM5x1_FBL_CustomSwashplateMixerViewPrivate::KM5x1_FBL_CustomSwashplateMixerViewPrivate()
    : CustomSwashplateMixerViewPrivate(SwashplateMixerStatus)
{ }

KM5x1_FBL_CustomSwashplateMixerView::KM5x1_FBL_CustomSwashplateMixerView(
        ZVDevice *device, ZVDeviceView *parentView)
    : CustomSwashplateMixerView(*new KM5x1_FBL_CustomSwashplateMixerViewPrivate, device,
                                parentView)
{
    Q_D(KM5x1_FBL_CustomSwashplateMixerView);
    d->ui.setupUi(this);
    resizeFonts();
    bindForm(FBL4xCustom::SwashplateMixerIds, FBL4xCustom::swashplateMixerControls(d->ui));
}

KM5x1_FBL_CustomSwashplateMixerView::~KM5x1_FBL_CustomSwashplateMixerView() = default;

// The form puts "Status" back; the unit's status is shown again, nothing written.
void KM5x1_FBL_CustomSwashplateMixerView::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange)
        return;
    d_func()->ui.retranslateUi(this);
    // Must follow retranslateUi, or the form's own text would cover the restored status.
    retranslatePage();
}
