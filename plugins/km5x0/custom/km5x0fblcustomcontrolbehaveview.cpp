/*
 * A page that shows and activates one custom control behaviour of the unit. Its private data
 * builds the base with inactive, pending and active status texts under one translation context.
 * The constructor sets up the form and binds the status label, the activate button and the form's
 * value controls to the control behaviour entry.
 */
#include "km5x0fblcustomcontrolbehaveview.h"

#include "km5x0fblcustomcontrolbehaveview_p.h"

#include <eepromcustomids.h>

#include <QEvent>

namespace {

// The texts are only marked for translation here; the first field is the context they are looked
// up in, and it must match the context in the marks.
const ControlBehaveView::StatusTexts Status = {
        "KM5x0_FBL_CustomControlBehaveView",
        QT_TRANSLATE_NOOP("KM5x0_FBL_CustomControlBehaveView", "Inactive"),
        QT_TRANSLATE_NOOP("KM5x0_FBL_CustomControlBehaveView", "Pending"),
        QT_TRANSLATE_NOOP("KM5x0_FBL_CustomControlBehaveView", "Active"),
};

} // namespace

KM5x0_FBL_CustomControlBehaveViewPrivate::KM5x0_FBL_CustomControlBehaveViewPrivate()
    : ControlBehaveViewPrivate(Status)
{ }

KM5x0_FBL_CustomControlBehaveView::KM5x0_FBL_CustomControlBehaveView(ZVDevice *device,
                                                                     ZVDeviceView *parentView)
    : ControlBehaveView(*new KM5x0_FBL_CustomControlBehaveViewPrivate, device, parentView)
{
    Q_D(KM5x0_FBL_CustomControlBehaveView);
    // The form comes first, since bindControls takes its widgets, which exist only after setupUi.
    d->ui.setupUi(this);
    resizeFonts();
    bindControls(EepromCustom::ControlBehaviour, d->ui.lblCustomControlBehaveStatus,
                 d->ui.btnCustomControlBehaveActivate,
                 FBL4xCustom::controlBehaviourValues(d->ui, EepromCustom::ControlBehaviourValueIds));
}

KM5x0_FBL_CustomControlBehaveView::~KM5x0_FBL_CustomControlBehaveView() = default;

// The form puts "Status" back; the unit's status is shown again, nothing written.
void KM5x0_FBL_CustomControlBehaveView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        d_func()->ui.retranslateUi(this);
        retranslateStatus();
    }
    // The base still receives every event, language changes included.
    ControlBehaveView::changeEvent(event);
}
