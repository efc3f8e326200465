/*
 * The private half of the FBL 4.1 setup page holds the base state from the generation's texts and
 * default picture, a table model of dial parameters, and the generated form.
 */
#ifndef TYPLUSFBLV41EASYSETUPVIEW_P_H
#define TYPLUSFBLV41EASYSETUPVIEW_P_H

#include "typlusfblv41easysetupview.h"
#include <typlussetupforms.h>

#include <easysetupview_p.h>
#include <typluspotiparameters.h>

class TYPlusFBLv41EasySetupViewPrivate : public EasySetupViewPrivate
{
    Q_DECLARE_PUBLIC(TYPlusFBLv41EasySetupView)

public:
    TYPlusFBLv41EasySetupViewPrivate();

    TYPlusPotiParameters potiParameters;
    Ui_TYPlusFBLv41EasySetupWidget ui;
};

#endif // TYPLUSFBLV41EASYSETUPVIEW_P_H
