#ifndef FBLV50SWASHPLATEMIXERPAGE_H
#define FBLV50SWASHPLATEMIXERPAGE_H

#include <zvdeviceview.h>

class FBLv50SwashplateMixerPagePrivate;
class QAbstractButton;
class QButtonGroup;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;
class ZVSwashplate;

// The swashplate mixer of an FBL 5.0 unit (setup menu point G): eCCPM on or off, the angle and
// ratio of each swash servo and a virtual rotation of the whole swashplate, drawn while edited.
// A sub-page of the main view; its parameters are read on the first show after each visit.
// The family's page builds its form and binds its widgets.
class FBLv50SwashplateMixerPage : public ZVDeviceView
{
    Q_OBJECT

public:
    // Texts the page sets itself, translated in the family page's context.
    struct Texts
    {
        const char *context;
        const char *rangeTip; // %1 - %2: minimum and maximum, %3: default
    };

    // The servos in the order CH1, CH2, CH3, CH7.
    struct Widgets
    {
        QLabel *back;
        QSpinBox *rotation;
        QSpinBox *angles[4];
        QDoubleSpinBox *ratios[4];
        // The eCCPM options: each button's "value" property is 1 for on, 0 for off.
        QButtonGroup *mixing;
        QAbstractButton *eccpmOn;
        QAbstractButton *eccpmOff;
        QWidget *mixingFrame; // marked while a mixing change is pending
        QWidget *ch3Label;    // CH3 is not used without eCCPM
        ZVSwashplate *drawing;
    };

    ~FBLv50SwashplateMixerPage() override;

protected:
    FBLv50SwashplateMixerPage(FBLv50SwashplateMixerPagePrivate &dd, ZVDevice *device,
                              ZVDeviceView *parentView);

    // The widgets of a form made from the sub-page tables both families share, by name.
    template<class Form>
    static Widgets formWidgets(const Form &ui)
    {
        return {ui.lblBack,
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
                ui.zvCustomSwashplateMixerSwashplate};
    }

    // After setupUi.
    void bindWidgets(const Widgets &widgets);

    void showEvent(QShowEvent *event) override;
    // The family's page retranslates its form first.
    void changeEvent(QEvent *event) override;

protected slots:
    void entryDefinitionChanged(const ZVDataEntry &entry) override;
    void entryChanged(const ZVDataEntry &entry) override;
    // A pending eCCPM change is marked as soon as it is made.
    void entryPendingChanged(const ZVDataEntry &entry) override;

private:
    Q_DECLARE_PRIVATE(FBLv50SwashplateMixerPage)
};

#endif // FBLV50SWASHPLATEMIXERPAGE_H
