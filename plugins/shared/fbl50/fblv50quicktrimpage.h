#ifndef FBLV50QUICKTRIMPAGE_H
#define FBLV50QUICKTRIMPAGE_H

#include <zvdeviceview.h>

class FBLv50QuickTrimPagePrivate;
class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QSpinBox;

// The quick trim of an FBL 5.0 unit: the four servo trims and the two tilt offsets of the
// artificial horizon. While shown, the unit is held in its own quick-trim menu point, which
// the back link leaves. A sub-page of the main view; the family's page builds its form and
// binds its widgets.
class FBLv50QuickTrimPage : public ZVDeviceView
{
    Q_OBJECT

public:
    // Texts the page sets itself, translated in the family page's context.
    struct Texts
    {
        const char *context;
        const char *tiltRangeTip;  // degrees: %1 - %2 minimum and maximum, %3 default
        const char *servoRangeTip; // %1 - %2: minimum and maximum, %3: default
    };

    struct Widgets
    {
        QLabel *back;
        QSpinBox *aileron;
        QSpinBox *elevator;
        QSpinBox *collective;
        QSpinBox *rudder;
        QDoubleSpinBox *roll;
        QDoubleSpinBox *pitch;
        // The tilt bars follow their spin boxes; the form moves the servo bars itself.
        QProgressBar *rollBar;
        QProgressBar *pitchBar;
    };

    ~FBLv50QuickTrimPage() override;

protected:
    FBLv50QuickTrimPage(FBLv50QuickTrimPagePrivate &dd, ZVDevice *device, ZVDeviceView *parentView);

    // The widgets of a form made from the sub-page tables both families share, by name.
    template<class Form>
    static Widgets formWidgets(const Form &ui)
    {
        return {ui.lbl_back,          ui.sb_aileronTrim,     ui.sb_elevatorTrim,
                ui.sb_collectiveTrim, ui.sb_rudderTrim,      ui.dsb_rollTrim,
                ui.dsb_pitchTrim,     ui.pb_rollAxisChanged, ui.pb_pitchAxisChanged};
    }

    // After setupUi.
    void bindWidgets(const Widgets &widgets);

    void showEvent(QShowEvent *event) override;
    // The family's page retranslates its form first.
    void changeEvent(QEvent *event) override;

protected slots:
    void entryDefinitionChanged(const ZVDataEntry &entry) override;
    void entryChanged(const ZVDataEntry &entry) override;

private:
    Q_DECLARE_PRIVATE(FBLv50QuickTrimPage)
};

#endif // FBLV50QUICKTRIMPAGE_H
