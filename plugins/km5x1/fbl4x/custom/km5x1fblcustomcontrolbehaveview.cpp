/*
 * Custom control-behaviour page for KM5x1 FBL 4.x. The private part hands its status texts to
 * ControlBehaveViewPrivate. The constructor builds the form and resizes fonts, then binds the
 * status label, activate button and value controls to FBL4xCustom::ControlBehaviour. A language
 * change retranslates the form and the status before the base class sees the event.
 */
#include "km5x1fblcustomcontrolbehaveview.h"

#include "km5x1fblcustomcontrolbehaveview_p.h"

#include <fbl4xcustomforms.h>

#include <QEvent>

namespace {

// The first entry repeats the context the three state texts are marked in.
const ControlBehaveView::StatusTexts Status = {
        "KM5x1_FBL_CustomControlBehaveView",
        QT_TRANSLATE_NOOP("KM5x1_FBL_CustomControlBehaveView", "Inactive"),
        QT_TRANSLATE_NOOP("KM5x1_FBL_CustomControlBehaveView", "Pending"),
        QT_TRANSLATE_NOOP("KM5x1_FBL_CustomControlBehaveView", "Active"),
};

} // namespace

KM5x1_FBL_CustomControlBehaveViewPrivate::KM5x1_FBL_CustomControlBehaveViewPrivate()
    : ControlBehaveViewPrivate(Status)
{ }

KM5x1_FBL_CustomControlBehaveView::KM5x1_FBL_CustomControlBehaveView(ZVDevice *device,
                                                                     ZVDeviceView *parentView)
    : ControlBehaveView(*new KM5x1_FBL_CustomControlBehaveViewPrivate, device, parentView)
{
    Q_D(KM5x1_FBL_CustomControlBehaveView);
    d->ui.setupUi(this);
    resizeFonts();
    bindControls(FBL4xCustom::ControlBehaviour, d->ui.lblCustomControlBehaveStatus,
                 d->ui.btnCustomControlBehaveActivate,
                 FBL4xCustom::controlBehaviourValues(d->ui));
}

KM5x1_FBL_CustomControlBehaveView::~KM5x1_FBL_CustomControlBehaveView() = default;

void KM5x1_FBL_CustomControlBehaveView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        d_func()->ui.retranslateUi(this);
        retranslateStatus();
    }
    ControlBehaveView::changeEvent(event);
}
