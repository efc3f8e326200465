#ifndef TYPLUSFBLV50EASYSETUPVIEW_P_H
#define TYPLUSFBLV50EASYSETUPVIEW_P_H

#include "typlusfblv50easysetupview.h"
#include "ui_TYPlusFBLv50EasySetupWidget.h"

#include <deviceidentityview_p.h>
#include <typluspersonalizeview.h>
#include <vibrationanalysis.h>

#include <QList>

class TYPlusFBLv50EasySetupViewPrivate : public DeviceIdentityViewPrivate
{
    Q_DECLARE_PUBLIC(TYPlusFBLv50EasySetupView)

public:
    explicit TYPlusFBLv50EasySetupViewPrivate(ZVDevice *device);

    Ui_TYPlusFBLv50EasySetupWidget ui;
    TYPlusPersonalizeView personalizeView;

    // Widgets the menu following switched on, put back when the menu point closes.
    QList<QWidget *> activeMenuItems;
    bool receiverScanActive = false;
    bool failsafeDialogShown = false;
    bool setupWizardActive = false;
    qint16 lastMenuValue = 0;
    // The device menu point the page believes open: menu 1 receiver, 2 setup; 0 none.
    int currentMenu = 0;
    int currentPoint = 0;
    bool singleLineReceiver = true;
    VibrationAnalysis *vibrationAnalysis = nullptr;
};

#endif // TYPLUSFBLV50EASYSETUPVIEW_P_H
