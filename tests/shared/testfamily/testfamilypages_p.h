/*
 * Private data of the two family pages: each adds its generated form to the shared page's private
 * class. The public classes reach it through Q_D and d_func.
 */
#ifndef TESTFAMILYPAGES_P_H
#define TESTFAMILYPAGES_P_H

#include "testfamilypages.h"

#include <easysetupview_p.h>
#include <fblv50quicktrimpage_p.h>
#include <forms/TFQuickTrimWidget.h>
#include <forms/TFSetupWidget.h>

class TFSetupViewPrivate : public EasySetupViewPrivate
{
    Q_DECLARE_PUBLIC(TFSetupView)

public:
    TFSetupViewPrivate();

    Ui_TFSetupWidget ui;
};

class TFQuickTrimViewPrivate : public FBLv50QuickTrimPagePrivate
{
    Q_DECLARE_PUBLIC(TFQuickTrimView)

public:
    TFQuickTrimViewPrivate();

    Ui_TFQuickTrimWidget ui;
};

#endif // TESTFAMILYPAGES_P_H
