#include "typlusfblv50swashplatemixerview.h"

#include "typlusfblv50swashplatemixerview_p.h"

namespace {

const FBLv50SwashplateMixerPage::Texts PageTexts = {
        "TYPlusFBLv50SwashplateMixerView",
        QT_TRANSLATE_NOOP("TYPlusFBLv50SwashplateMixerView", "Value: %1 - %2 (default: %3)"),
};

} // namespace

TYPlusFBLv50SwashplateMixerViewPrivate::TYPlusFBLv50SwashplateMixerViewPrivate()
    : FBLv50SwashplateMixerPagePrivate(PageTexts)
{ }

TYPlusFBLv50SwashplateMixerView::TYPlusFBLv50SwashplateMixerView(ZVDevice *device,
                                                                 ZVDeviceView *parentView)
    : FBLv50SwashplateMixerPage(*new TYPlusFBLv50SwashplateMixerViewPrivate, device, parentView)
{
    Q_D(TYPlusFBLv50SwashplateMixerView);
    Ui_TYPlusFBLv50CustomSwashplateMixerWidget &ui = d->ui;
    ui.setupUi(this);
    bindWidgets({ui.lblBack,
                 ui.sb_swashPhaseAngle,
                 {ui.sbCustomSwashplateMixerServo1Angle, ui.sbCustomSwashplateMixerServo2Angle,
                  ui.sbCustomSwashplateMixerServo3Angle, ui.sbCustomSwashplateMixerServo4Angle},
                 {ui.sbCustomSwashplateMixerServo1Ratio, ui.sbCustomSwashplateMixerServo2Ratio,
                  ui.sbCustomSwashplateMixerServo3Ratio, ui.sbCustomSwashplateMixerServo4Ratio},
                 ui.btnGrpMixingType,
                 ui.rb_eCCPMOn,
                 ui.rb_eCCPMOff,
                 ui.frame_7,
                 ui.label_82,
                 ui.zvCustomSwashplateMixerSwashplate});
    resizeFonts();
}

TYPlusFBLv50SwashplateMixerView::~TYPlusFBLv50SwashplateMixerView() = default;

void TYPlusFBLv50SwashplateMixerView::changeEvent(QEvent *event)
{
    Q_D(TYPlusFBLv50SwashplateMixerView);
    if (event->type() == QEvent::LanguageChange)
        d->ui.retranslateUi(this);
    FBLv50SwashplateMixerPage::changeEvent(event);
}
