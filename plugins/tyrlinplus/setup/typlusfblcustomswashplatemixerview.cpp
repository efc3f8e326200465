#include "typlusfblcustomswashplatemixerview.h"

#include <QEvent>

namespace {

const CustomStatus::Texts Status = {
        "TYPlusFBLCustomSwashplateMixerView",
        QT_TRANSLATE_NOOP("TYPlusFBLCustomSwashplateMixerView", "Inactive"),
        QT_TRANSLATE_NOOP("TYPlusFBLCustomSwashplateMixerView", "Pending"),
        QT_TRANSLATE_NOOP("TYPlusFBLCustomSwashplateMixerView", "Active"),
};

enum ParameterId : quint16 {
    SwashPlate_MixerID = 135,
    Swash_ThrustStick = 136,
    SwashPlateServo1_Angle = 137,
    SwashPlateServo2_Angle = 138,
    SwashPlateServo3_Angle = 139,
    SwashPlateServo1_Ratio = 140,
    SwashPlateServo2_Ratio = 141,
    SwashPlateServo3_Ratio = 142,
};

} // namespace

TYPlusFBLCustomSwashplateMixerView::TYPlusFBLCustomSwashplateMixerView(ZVDevice *device,
                                                                       ZVDeviceView *parentView)
    : CustomSwashplateMixerView(device, parentView, Status)
{
    ui.setupUi(this);
    resizeFonts();
    bindForm({SwashPlate_MixerID,
              Swash_ThrustStick,
              {SwashPlateServo1_Angle, SwashPlateServo2_Angle, SwashPlateServo3_Angle},
              {SwashPlateServo1_Ratio, SwashPlateServo2_Ratio, SwashPlateServo3_Ratio}},
             {ui.lblCustomSwashplateMixerStatus,
              ui.btnCustomSwashplateMixerActivate,
              ui.cmbCustomSwashplateMixerPreset,
              ui.sbCustomSwashplateMixerPhaseAngle,
              ui.chkExpertSetting,
              {ui.sbCustomSwashplateMixerServo1Angle, ui.sbCustomSwashplateMixerServo2Angle,
               ui.sbCustomSwashplateMixerServo3Angle},
              {ui.sbCustomSwashplateMixerServo1Ratio, ui.sbCustomSwashplateMixerServo2Ratio,
               ui.sbCustomSwashplateMixerServo3Ratio}});
}

// The form puts "Status" back; the unit's status is shown again, nothing written.
void TYPlusFBLCustomSwashplateMixerView::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange)
        return;
    ui.retranslateUi(this);
    retranslatePage();
}
