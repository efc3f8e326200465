/*
 * Holds the FBL 3.1 setup page's private state: shared setup state from the 3.1 texts and default
 * picture, plus the generated form.
 */
#ifndef KM5X0FBLV3EASYSETUPVIEW_P_H
#define KM5X0FBLV3EASYSETUPVIEW_P_H

#include "km5x0fblv3easysetupview.h"
#include <forms/KM5x0FBLv3EasySetupWidget.h>

#include <easysetupview_p.h>

class KM5x0_FBL_v3_EasySetupViewPrivate : public EasySetupViewPrivate
{
    Q_DECLARE_PUBLIC(KM5x0_FBL_v3_EasySetupView)

public:
    KM5x0_FBL_v3_EasySetupViewPrivate();

    Ui_KM5x0FBLv3EasySetupWidget ui;
};

#endif // KM5X0FBLV3EASYSETUPVIEW_P_H
