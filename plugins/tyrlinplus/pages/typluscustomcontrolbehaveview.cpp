/*
 * Puts the shared control-behaviour page on the Tyrlin Plus form. The status words come from
 * Status. The constructor binds the selection id, the status label, the activate button and the
 * spin boxes that FBL4xCustom::controlBehaviourValues picks for the given value ids. The caller
 * chooses the id map, so the FBL lines and the multirotor share one page.
 */
#include "typluscustomcontrolbehaveview.h"

#include "typluscustomcontrolbehaveview_p.h"
#include "typlusresources.h"

#include <fbl4xcustomforms.h>

namespace {

const ControlBehaveView::StatusTexts Status = {
        "TYPlusCustomControlBehaveView",
        QT_TRANSLATE_NOOP("TYPlusCustomControlBehaveView", "Inactive"),
        QT_TRANSLATE_NOOP("TYPlusCustomControlBehaveView", "Pending"),
        QT_TRANSLATE_NOOP("TYPlusCustomControlBehaveView", "Active"),
};

} // namespace

TYPlusCustomControlBehaveViewPrivate::TYPlusCustomControlBehaveViewPrivate()
    : ControlBehaveViewPrivate(Status)
{ }

TYPlusCustomControlBehaveView::TYPlusCustomControlBehaveView(
        ZVDevice *device, ZVDeviceView *parentView, const FBL4xCustom::ControlBehaviourMap &ids)
    : ControlBehaveView(*new TYPlusCustomControlBehaveViewPrivate, device, parentView)
{
    Q_D(TYPlusCustomControlBehaveView);
    initTYPlusResources();
    d->ui.setupUi(this);
    resizeFonts();
    bindControls(ids.selection, d->ui.lblCustomControlBehaveStatus,
                 d->ui.btnCustomControlBehaveActivate,
                 FBL4xCustom::controlBehaviourValues(d->ui, ids.values));
}

TYPlusCustomControlBehaveView::~TYPlusCustomControlBehaveView() = default;

void TYPlusCustomControlBehaveView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        d_func()->ui.retranslateUi(this);
        // The status word is set in code through a translation lookup, not by the form, so it is
        // redone after retranslateUi.
        retranslateStatus();
    }
    ControlBehaveView::changeEvent(event);
}
