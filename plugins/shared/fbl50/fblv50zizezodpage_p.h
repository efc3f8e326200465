/*
 * Private state of the torque-precompensation page: its bound widgets and the rotor-direction
 * display.
 */
#ifndef FBLV50ZIZEZODPAGE_P_H
#define FBLV50ZIZEZODPAGE_P_H

#include "fblv50bankpage_p.h"
#include "fblv50zizezodpage.h"

class FBLv50ZizezodPagePrivate : public FBLv50BankPagePrivate
{
    Q_DECLARE_PUBLIC(FBLv50ZizezodPage)

public:
    using FBLv50BankPagePrivate::FBLv50BankPagePrivate;

    void showDirection(const ZVDataEntry &entry);

    // Null pointers until bindWidgets copies the form's widgets in.
    FBLv50ZizezodPage::Widgets widgets = {};
};

#endif // FBLV50ZIZEZODPAGE_P_H
