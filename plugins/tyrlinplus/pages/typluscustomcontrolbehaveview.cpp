#include "typluscustomcontrolbehaveview.h"

#include "typlusresources.h"

namespace {

const ControlBehaveView::StatusTexts Status = {
        "TYPlusCustomControlBehaveView",
        QT_TRANSLATE_NOOP("TYPlusCustomControlBehaveView", "Inactive"),
        QT_TRANSLATE_NOOP("TYPlusCustomControlBehaveView", "Pending"),
        QT_TRANSLATE_NOOP("TYPlusCustomControlBehaveView", "Active"),
};

enum ParameterId : quint16 {
    ControlBehaviour_ID = 234,
    ControlBehaviour_SwashAileronMix = 235,
    ControlBehaviour_SwashElevatorMix = 236,
    ControlBehaviour_SwashAileronExpo = 237,
    ControlBehaviour_SwashElevatorExpo = 238,
    ControlBehaviour_SwashPitchExpo = 239,
    ControlBehaviour_TailMix = 240,
    ControlBehaviour_TailExpo = 241,
};

} // namespace

TYPlusCustomControlBehaveView::TYPlusCustomControlBehaveView(ZVDevice *device,
                                                             ZVDeviceView *parentView)
    : ControlBehaveView(device, parentView, Status)
{
    initTYPlusResources();
    ui.setupUi(this);
    resizeFonts();
    bindControls(ControlBehaviour_ID, ui.lblCustomControlBehaveStatus,
                 ui.btnCustomControlBehaveActivate,
                 {{ControlBehaviour_SwashAileronMix, ui.sbCustomRate_Aileron},
                  {ControlBehaviour_SwashElevatorMix, ui.sbCustomRate_Elevator},
                  {ControlBehaviour_SwashAileronExpo, ui.sbCustomExpo_Aileron},
                  {ControlBehaviour_SwashElevatorExpo, ui.sbCustomExpo_Elevator},
                  {ControlBehaviour_SwashPitchExpo, ui.sbCustomExpo_Collective},
                  {ControlBehaviour_TailMix, ui.sbCustomRate_Rudder},
                  {ControlBehaviour_TailExpo, ui.sbCustomExpo_Rudder}});
}

void TYPlusCustomControlBehaveView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui.retranslateUi(this);
        retranslateStatus();
    }
    ControlBehaveView::changeEvent(event);
}
