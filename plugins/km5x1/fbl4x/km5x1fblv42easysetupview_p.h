/*
 * Private data of the FBL 4.2 setup page: the base setup-page state plus the 4.2 form, which the
 * public constructor builds.
 */
#ifndef KM5X1FBLV42EASYSETUPVIEW_P_H
#define KM5X1FBLV42EASYSETUPVIEW_P_H

#include "km5x1fblv42easysetupview.h"
#include <forms/KM5x1FBLv42EasySetupWidget.h>

#include <easysetupview_p.h>

class KM5x1_FBL_v42_EasySetupViewPrivate : public EasySetupViewPrivate
{
    Q_DECLARE_PUBLIC(KM5x1_FBL_v42_EasySetupView)

public:
    KM5x1_FBL_v42_EasySetupViewPrivate();

    Ui_KM5x1FBLv42EasySetupWidget ui;
};

#endif // KM5X1FBLV42EASYSETUPVIEW_P_H
