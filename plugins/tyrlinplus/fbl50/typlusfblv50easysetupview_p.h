/*
 * Private state of the Tyrlin Plus setup page: the shared FBL 5.0 setup page state plus this
 * family's generated form.
 */
#ifndef TYPLUSFBLV50EASYSETUPVIEW_P_H
#define TYPLUSFBLV50EASYSETUPVIEW_P_H

#include "typlusfblv50easysetupview.h"
#include <forms/TYPlusFBLv50EasySetupWidget.h>

#include <fblv50easysetupview_p.h>

class TYPlusFBLv50EasySetupViewPrivate : public FBLv50EasySetupViewPrivate
{
    Q_DECLARE_PUBLIC(TYPlusFBLv50EasySetupView)

public:
    explicit TYPlusFBLv50EasySetupViewPrivate(ZVDevice *device);

    Ui_TYPlusFBLv50EasySetupWidget ui;
};

#endif // TYPLUSFBLV50EASYSETUPVIEW_P_H
