#include "typlusfblcustomswashplatemixerview.h"

#include "typlusfblcustomswashplatemixerview_p.h"

#include <typlusfblcustomids.h>

#include <QEvent>

namespace {

const CustomStatus::Texts Status = {
        "TYPlusFBLCustomSwashplateMixerView",
        QT_TRANSLATE_NOOP("TYPlusFBLCustomSwashplateMixerView", "Inactive"),
        QT_TRANSLATE_NOOP("TYPlusFBLCustomSwashplateMixerView", "Pending"),
        QT_TRANSLATE_NOOP("TYPlusFBLCustomSwashplateMixerView", "Active"),
};

enum ParameterId : quint16 {
    Swash_ThrustStick = 136,
    SwashPlateServo1_Angle = 137,
    SwashPlateServo2_Angle = 138,
    SwashPlateServo3_Angle = 139,
    SwashPlateServo1_Ratio = 140,
    SwashPlateServo2_Ratio = 141,
    SwashPlateServo3_Ratio = 142,
};

} // namespace

TYPlusFBLCustomSwashplateMixerViewPrivate::TYPlusFBLCustomSwashplateMixerViewPrivate()
    : CustomSwashplateMixerViewPrivate(Status)
{ }

TYPlusFBLCustomSwashplateMixerView::TYPlusFBLCustomSwashplateMixerView(ZVDevice *device,
                                                                       ZVDeviceView *parentView)
    : CustomSwashplateMixerView(*new TYPlusFBLCustomSwashplateMixerViewPrivate, device, parentView)
{
    Q_D(TYPlusFBLCustomSwashplateMixerView);
    d->ui.setupUi(this);
    resizeFonts();
    bindForm({TYPlusFBLCustomIds::SwashplateMixer,
              Swash_ThrustStick,
              {SwashPlateServo1_Angle, SwashPlateServo2_Angle, SwashPlateServo3_Angle},
              {SwashPlateServo1_Ratio, SwashPlateServo2_Ratio, SwashPlateServo3_Ratio}},
             {d->ui.lblCustomSwashplateMixerStatus,
              d->ui.btnCustomSwashplateMixerActivate,
              d->ui.cmbCustomSwashplateMixerPreset,
              d->ui.sbCustomSwashplateMixerPhaseAngle,
              d->ui.chkExpertSetting,
              {d->ui.sbCustomSwashplateMixerServo1Angle, d->ui.sbCustomSwashplateMixerServo2Angle,
               d->ui.sbCustomSwashplateMixerServo3Angle},
              {d->ui.sbCustomSwashplateMixerServo1Ratio, d->ui.sbCustomSwashplateMixerServo2Ratio,
               d->ui.sbCustomSwashplateMixerServo3Ratio}});
}

TYPlusFBLCustomSwashplateMixerView::~TYPlusFBLCustomSwashplateMixerView() = default;

// The form puts "Status" back; the unit's status is shown again, nothing written.
void TYPlusFBLCustomSwashplateMixerView::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange)
        return;
    d_func()->ui.retranslateUi(this);
    retranslatePage();
}
