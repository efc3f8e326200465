#ifndef FBLV50CONTROLSTYLEPAGE_H
#define FBLV50CONTROLSTYLEPAGE_H

#include "fblv50bankpage.h"

// The stick rates and expo of one parameter bank of an FBL 5.0 unit: rate and expo of
// aileron, elevator and rudder, and the collective expo. Taken out of the main view, it reads
// the bank's control-style preset again. The family's page builds its form and passes its
// widgets.
class FBLv50ControlStylePage : public FBLv50BankPage
{
    Q_OBJECT

public:
    struct Widgets
    {
        QLabel *back;
        QLabel *header;
        QSpinBox *aileronRate;
        QSpinBox *elevatorRate;
        QSpinBox *rudderRate;
        QSpinBox *aileronExpo;
        QSpinBox *elevatorExpo;
        QSpinBox *rudderExpo;
        QSpinBox *collectiveExpo;
    };

    ~FBLv50ControlStylePage() override;

protected:
    FBLv50ControlStylePage(FBLv50BankPagePrivate &dd, ZVDevice *device, ZVDeviceView *parentView);

    // The widgets of a form made from the sub-page tables both families share, by name.
    template<class Form>
    static Widgets formWidgets(const Form &ui)
    {
        return {ui.lblBack,
                ui.label_81,
                ui.sbCustomRate_Aileron,
                ui.sbCustomRate_Elevator,
                ui.sbCustomRate_Rudder,
                ui.sbCustomExpo_Aileron,
                ui.sbCustomExpo_Elevator,
                ui.sbCustomExpo_Rudder,
                ui.sbCustomExpo_Collective};
    }

    // After setupUi.
    void bindWidgets(const Widgets &widgets);

    void changeEvent(QEvent *event) override;
    void readParameters() override;
};

#endif // FBLV50CONTROLSTYLEPAGE_H
