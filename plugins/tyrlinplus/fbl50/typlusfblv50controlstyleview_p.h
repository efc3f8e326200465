/*
 * Private data of the control-style page: the shared bank-page state, built from the bank and the
 * texts, plus the generated form.
 */
#ifndef TYPLUSFBLV50CONTROLSTYLEVIEW_P_H
#define TYPLUSFBLV50CONTROLSTYLEVIEW_P_H

#include "fblv50bankpage_p.h"
#include "typlusfblv50controlstyleview.h"
#include <forms/TYPlusFBLv50ControlStyleWidget.h>

class TYPlusFBLv50ControlStyleViewPrivate : public FBLv50BankPagePrivate
{
    Q_DECLARE_PUBLIC(TYPlusFBLv50ControlStyleView)

public:
    explicit TYPlusFBLv50ControlStyleViewPrivate(int bank);

    Ui_TYPlusFBLv50ControlStyleWidget ui;
};

#endif // TYPLUSFBLV50CONTROLSTYLEVIEW_P_H
