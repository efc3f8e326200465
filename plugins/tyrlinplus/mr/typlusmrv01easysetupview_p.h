/*
 * Private part of the multirotor setup page: the base private data plus the generated form that
 * the public constructor sets up.
 */
#ifndef TYPLUSMRV01EASYSETUPVIEW_P_H
#define TYPLUSMRV01EASYSETUPVIEW_P_H

#include "typlusmrv01easysetupview.h"
#include <forms/TYPlusMRv01EasySetupWidget.h>

#include <easysetupview_p.h>

class TYPlusMRv01EasySetupViewPrivate : public EasySetupViewPrivate
{
    Q_DECLARE_PUBLIC(TYPlusMRv01EasySetupView)

public:
    TYPlusMRv01EasySetupViewPrivate();

    Ui_TYPlusMRv01EasySetupWidget ui;
};

#endif // TYPLUSMRV01EASYSETUPVIEW_P_H
