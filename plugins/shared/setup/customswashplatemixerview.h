#ifndef CUSTOMSWASHPLATEMIXERVIEW_H
#define CUSTOMSWASHPLATEMIXERVIEW_H

#include "custompageview.h"
#include "swashplatemixer.h"

class CustomSwashplateMixerViewPrivate;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QSpinBox;

// The custom swash-plate mixer of a family's units: presets laid out around a phase angle,
// or, in expert mode, the mixing type and each servo's angle and ratio edited directly. At
// its first show the page recognises the preset the unit's values form, writing nothing.
// Every family's form uses the object names this page binds and connects by; the family
// names the parameters and translates the texts in its page's context.
class CustomSwashplateMixerView : public CustomPageView
{
    Q_OBJECT

public:
    struct Ids
    {
        quint16 selection;
        quint16 mixingType;
        std::array<quint16, SwashplateMixer::ServoCount> angles;
        std::array<quint16, SwashplateMixer::ServoCount> ratios;
    };
    struct Controls
    {
        QLabel *status;
        QAbstractButton *activate;
        QComboBox *preset;
        QSpinBox *phaseAngle;
        QCheckBox *expert;
        std::array<QSpinBox *, SwashplateMixer::ServoCount> angles;
        std::array<QDoubleSpinBox *, SwashplateMixer::ServoCount> ratios;
    };

    ~CustomSwashplateMixerView() override;

protected:
    CustomSwashplateMixerView(CustomSwashplateMixerViewPrivate &dd, ZVDevice *device,
                              ZVDeviceView *parentView);

    // After the form is built.
    void bindForm(const Ids &ids, const Controls &controls);

    void showEvent(QShowEvent *event) override;
    void showEntry(const ZVDataEntry &entry) override;
    // Phase, relative angles and preset from the unit's current values.
    void identifySwashplateType();

private slots:
    void on_cmbCustomSwashplateMixerPreset_currentIndexChanged(int index);
    void on_sbCustomSwashplateMixerPhaseAngle_valueChanged(int phaseAngle);
    void on_chkExpertSetting_stateChanged(int state);
    void on_sbCustomSwashplateMixerServo1Angle_valueChanged(int angle);
    void on_sbCustomSwashplateMixerServo2Angle_valueChanged(int angle);
    void on_sbCustomSwashplateMixerServo3Angle_valueChanged(int angle);
    void on_sbCustomSwashplateMixerServo1Ratio_valueChanged(double percent);
    void on_sbCustomSwashplateMixerServo2Ratio_valueChanged(double percent);
    void on_sbCustomSwashplateMixerServo3Ratio_valueChanged(double percent);

private:
    Q_DECLARE_PRIVATE(CustomSwashplateMixerView)
};

#endif // CUSTOMSWASHPLATEMIXERVIEW_H
