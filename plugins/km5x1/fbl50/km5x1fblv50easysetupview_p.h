/*
 * Private data of the KM5x1 FBL 5.0 setup page: the base state, built from the device, plus the
 * generated form.
 */
#ifndef KM5X1FBLV50EASYSETUPVIEW_P_H
#define KM5X1FBLV50EASYSETUPVIEW_P_H

#include "km5x1fblv50easysetupview.h"
#include <forms/KM5x1FBLv50EasySetupWidget.h>

#include <fblv50easysetupview_p.h>

class KM5x1FBLv50EasySetupViewPrivate : public FBLv50EasySetupViewPrivate
{
    Q_DECLARE_PUBLIC(KM5x1FBLv50EasySetupView)

public:
    explicit KM5x1FBLv50EasySetupViewPrivate(ZVDevice *device);

    Ui_KM5x1FBLv50EasySetupWidget ui;
};

#endif // KM5X1FBLV50EASYSETUPVIEW_P_H
