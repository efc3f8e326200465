#ifndef TYPLUSFBLV50CONTROLSTYLEVIEW_H
#define TYPLUSFBLV50CONTROLSTYLEVIEW_H

#include "fblv50bankpage.h"

class TYPlusFBLv50ControlStyleViewPrivate;

// The stick rates and expo of one parameter bank of an FBL 5.0 unit: rate and expo of
// aileron, elevator and rudder, and the collective expo.
class TYPlusFBLv50ControlStyleView : public FBLv50BankPage
{
    Q_OBJECT

public:
    // Bank 0 to 2, which the user counts as banks 1 to 3.
    TYPlusFBLv50ControlStyleView(ZVDevice *device, ZVDeviceView *parentView, int bank);
    ~TYPlusFBLv50ControlStyleView() override;

protected:
    void changeEvent(QEvent *event) override;
    void readParameters() override;

private slots:
    void on_lblBack_linkActivated(const QString &link);
    void on_sbCustomRate_Aileron_valueChanged(int i);
    void on_sbCustomRate_Elevator_valueChanged(int i);
    void on_sbCustomExpo_Aileron_valueChanged(int i);
    void on_sbCustomExpo_Elevator_valueChanged(int i);
    void on_sbCustomExpo_Collective_valueChanged(int i);
    void on_sbCustomRate_Rudder_valueChanged(int i);
    void on_sbCustomExpo_Rudder_valueChanged(int i);

private:
    Q_DECLARE_PRIVATE(TYPlusFBLv50ControlStyleView)
};

#endif // TYPLUSFBLV50CONTROLSTYLEVIEW_H
