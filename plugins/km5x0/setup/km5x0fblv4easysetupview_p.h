/*
 * Private state of the FBL 4.0 easy-setup view: the shared easy-setup state plus the generated
 * form ui, reached through Q_D.
 */
#ifndef KM5X0FBLV4EASYSETUPVIEW_P_H
#define KM5X0FBLV4EASYSETUPVIEW_P_H

#include "km5x0fblv4easysetupview.h"
#include <forms/KM5x0FBLv4EasySetupWidget.h>

#include <easysetupview_p.h>

class KM5x0_FBL_v4_EasySetupViewPrivate : public EasySetupViewPrivate
{
    Q_DECLARE_PUBLIC(KM5x0_FBL_v4_EasySetupView)

public:
    KM5x0_FBL_v4_EasySetupViewPrivate();

    Ui_KM5x0FBLv4EasySetupWidget ui;
};

#endif // KM5X0FBLV4EASYSETUPVIEW_P_H
