/*
 * Private data of the FBL 4.1 setup page: the base setup-page state plus the 4.1 form, which the
 * public constructor builds.
 */
#ifndef KM5X1FBLV4EASYSETUPVIEW_P_H
#define KM5X1FBLV4EASYSETUPVIEW_P_H

#include "km5x1fblv4easysetupview.h"
#include <forms/KM5x1FBLv4EasySetupWidget.h>

#include <easysetupview_p.h>

class KM5x1_FBL_v4_EasySetupViewPrivate : public EasySetupViewPrivate
{
    Q_DECLARE_PUBLIC(KM5x1_FBL_v4_EasySetupView)

public:
    KM5x1_FBL_v4_EasySetupViewPrivate();

    Ui_KM5x1FBLv4EasySetupWidget ui;
};

#endif // KM5X1FBLV4EASYSETUPVIEW_P_H
