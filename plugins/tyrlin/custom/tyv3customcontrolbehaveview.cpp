/*
 * The control behaviour page of the v3 unit. It builds its form and passes the status label, the
 * activate button and the rate and expo controls, found by their value ids, to ControlBehaveView's
 * binding, which does the reading and writing. On a language change it retranslates the form first
 * and the status after.
 */
#include "tyv3customcontrolbehaveview.h"

#include "tyv3customcontrolbehaveview_p.h"

#include <eepromcustomids.h>

#include <QEvent>

namespace {

// The first member is the context that the three status texts are marked in.
const ControlBehaveView::StatusTexts Status = {
        "TYV3CustomControlBehaveView",
        QT_TRANSLATE_NOOP("TYV3CustomControlBehaveView", "Inactive"),
        QT_TRANSLATE_NOOP("TYV3CustomControlBehaveView", "Pending"),
        QT_TRANSLATE_NOOP("TYV3CustomControlBehaveView", "Active"),
};

} // namespace

TYV3CustomControlBehaveViewPrivate::TYV3CustomControlBehaveViewPrivate()
    : ControlBehaveViewPrivate(Status)
{ }

TYV3CustomControlBehaveView::TYV3CustomControlBehaveView(ZVDevice *device,
                                                         ZVDeviceView *parentView)
    : ControlBehaveView(*new TYV3CustomControlBehaveViewPrivate, device, parentView)
{
    Q_D(TYV3CustomControlBehaveView);
    // setupUi must run before bindControls, which takes pointers to the form's widgets.
    d->ui.setupUi(this);
    resizeFonts();
    bindControls(EepromCustom::ControlBehaviour, d->ui.lblCustomControlBehaveStatus,
                 d->ui.btnCustomControlBehaveActivate,
                 FBL4xCustom::controlBehaviourValues(d->ui, EepromCustom::ControlBehaviourValueIds));
}

TYV3CustomControlBehaveView::~TYV3CustomControlBehaveView() = default;

// The form puts "Status" back; the unit's status is shown again from 0x1128, nothing written.
void TYV3CustomControlBehaveView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        d_func()->ui.retranslateUi(this);
        // This runs after retranslateUi, so the translated status replaces the form's text.
        retranslateStatus();
    }
    // Every event, language change included, is still passed on to ControlBehaveView.
    ControlBehaveView::changeEvent(event);
}
