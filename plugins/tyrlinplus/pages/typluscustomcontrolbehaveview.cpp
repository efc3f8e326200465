#include "typluscustomcontrolbehaveview.h"

#include "typluscustomcontrolbehaveview_p.h"
#include "typlusfblcustomids.h"
#include "typlusresources.h"

namespace {

const ControlBehaveView::StatusTexts Status = {
        "TYPlusCustomControlBehaveView",
        QT_TRANSLATE_NOOP("TYPlusCustomControlBehaveView", "Inactive"),
        QT_TRANSLATE_NOOP("TYPlusCustomControlBehaveView", "Pending"),
        QT_TRANSLATE_NOOP("TYPlusCustomControlBehaveView", "Active"),
};

enum ParameterId : quint16 {
    ControlBehaviour_SwashAileronMix = 235,
    ControlBehaviour_SwashElevatorMix = 236,
    ControlBehaviour_SwashAileronExpo = 237,
    ControlBehaviour_SwashElevatorExpo = 238,
    ControlBehaviour_SwashPitchExpo = 239,
    ControlBehaviour_TailMix = 240,
    ControlBehaviour_TailExpo = 241,
};

} // namespace

TYPlusCustomControlBehaveViewPrivate::TYPlusCustomControlBehaveViewPrivate()
    : ControlBehaveViewPrivate(Status)
{ }

TYPlusCustomControlBehaveView::TYPlusCustomControlBehaveView(ZVDevice *device,
                                                             ZVDeviceView *parentView)
    : ControlBehaveView(*new TYPlusCustomControlBehaveViewPrivate, device, parentView)
{
    Q_D(TYPlusCustomControlBehaveView);
    initTYPlusResources();
    d->ui.setupUi(this);
    resizeFonts();
    bindControls(TYPlusFBLCustomIds::ControlBehaviour, d->ui.lblCustomControlBehaveStatus,
                 d->ui.btnCustomControlBehaveActivate,
                 {{ControlBehaviour_SwashAileronMix, d->ui.sbCustomRate_Aileron},
                  {ControlBehaviour_SwashElevatorMix, d->ui.sbCustomRate_Elevator},
                  {ControlBehaviour_SwashAileronExpo, d->ui.sbCustomExpo_Aileron},
                  {ControlBehaviour_SwashElevatorExpo, d->ui.sbCustomExpo_Elevator},
                  {ControlBehaviour_SwashPitchExpo, d->ui.sbCustomExpo_Collective},
                  {ControlBehaviour_TailMix, d->ui.sbCustomRate_Rudder},
                  {ControlBehaviour_TailExpo, d->ui.sbCustomExpo_Rudder}});
}

TYPlusCustomControlBehaveView::~TYPlusCustomControlBehaveView() = default;

void TYPlusCustomControlBehaveView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        d_func()->ui.retranslateUi(this);
        retranslateStatus();
    }
    ControlBehaveView::changeEvent(event);
}
