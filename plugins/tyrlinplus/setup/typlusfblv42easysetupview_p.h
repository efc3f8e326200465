/*
 * The private half of the FBL 4.2 setup page holds the base state, built from the generation's
 * texts and default picture, plus the generated form.
 */
#ifndef TYPLUSFBLV42EASYSETUPVIEW_P_H
#define TYPLUSFBLV42EASYSETUPVIEW_P_H

#include "typlusfblv42easysetupview.h"
#include <typlussetupforms.h>

#include <easysetupview_p.h>

class TYPlusFBLv42EasySetupViewPrivate : public EasySetupViewPrivate
{
    Q_DECLARE_PUBLIC(TYPlusFBLv42EasySetupView)

public:
    TYPlusFBLv42EasySetupViewPrivate();

    Ui_TYPlusFBLv42EasySetupWidget ui;
};

#endif // TYPLUSFBLV42EASYSETUPVIEW_P_H
