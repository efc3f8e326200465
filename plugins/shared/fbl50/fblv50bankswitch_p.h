#ifndef FBLV50BANKSWITCH_P_H
#define FBLV50BANKSWITCH_P_H

#include "fblv50bankswitch.h"

#include <QList>

class QPushButton;

class FBLv50BankSwitchPrivate
{
    Q_DECLARE_PUBLIC(FBLv50BankSwitch)

public:
    FBLv50BankSwitchPrivate(FBLv50BankSwitch *q, const FBLv50FormIndex &form, FBLv50UnitMenu *unit,
                            const FBLv50BankSwitch::Texts &texts, bool waitsForUnit);

    void toggle();
    void showButton();
    void lockAttitudeGains(bool locked);

    FBLv50BankSwitch *q_ptr;
    FBLv50UnitMenu *unit;
    FBLv50BankSwitch::Texts texts;
    // The button stays disabled from its click until the unit has the change.
    const bool waitsForUnit;
    QPushButton *button;
    // Shown while bank switching is off.
    QList<QWidget *> notices;
    // Enabled while it is on.
    QList<QWidget *> bankContents;
    // Every bank's AttitudeControl gain, locked while the function has a channel of its own.
    QList<QWidget *> attitudeGains;
    // The button's caption follows the last value shown.
    bool shown = false;
    bool active = false;
};

#endif // FBLV50BANKSWITCH_P_H
