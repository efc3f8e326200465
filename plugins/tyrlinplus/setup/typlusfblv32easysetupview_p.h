/*
 * The private half of the FBL 3.2 setup page holds the base state, built from the generation's
 * texts and default picture, plus the generated form.
 */
#ifndef TYPLUSFBLV32EASYSETUPVIEW_P_H
#define TYPLUSFBLV32EASYSETUPVIEW_P_H

#include "typlusfblv32easysetupview.h"
#include <typlussetupforms.h>

#include <easysetupview_p.h>

class TYPlusFBLv32EasySetupViewPrivate : public EasySetupViewPrivate
{
    Q_DECLARE_PUBLIC(TYPlusFBLv32EasySetupView)

public:
    TYPlusFBLv32EasySetupViewPrivate();

    Ui_TYPlusFBLv32EasySetupWidget ui;
};

#endif // TYPLUSFBLV32EASYSETUPVIEW_P_H
