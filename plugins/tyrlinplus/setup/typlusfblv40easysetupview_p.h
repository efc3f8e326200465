/*
 * The private half of the FBL 4.0 setup page holds the base state, built from the generation's
 * texts and default picture, plus the generated form.
 */
#ifndef TYPLUSFBLV40EASYSETUPVIEW_P_H
#define TYPLUSFBLV40EASYSETUPVIEW_P_H

#include "typlusfblv40easysetupview.h"
#include <typlussetupforms.h>

#include <easysetupview_p.h>

class TYPlusFBLv40EasySetupViewPrivate : public EasySetupViewPrivate
{
    Q_DECLARE_PUBLIC(TYPlusFBLv40EasySetupView)

public:
    TYPlusFBLv40EasySetupViewPrivate();

    Ui_TYPlusFBLv40EasySetupWidget ui;
};

#endif // TYPLUSFBLV40EASYSETUPVIEW_P_H
