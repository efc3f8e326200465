/*
 * Private state of the Tyrlin Plus main view: the shared FBL 5.0 main view state plus this
 * family's generated form.
 */
#ifndef TYPLUSFBLV50MAINVIEW_P_H
#define TYPLUSFBLV50MAINVIEW_P_H

#include "typlusfblv50mainview.h"
#include <forms/TYPlusFBLv50MainWidget.h>

#include <fblv50mainview_p.h>

class TYPlusFBLv50MainViewPrivate : public FBLv50MainViewPrivate
{
    Q_DECLARE_PUBLIC(TYPlusFBLv50MainView)

public:
    TYPlusFBLv50MainViewPrivate();

    Ui_TYPlusFBLv50MainWidget ui;
};

#endif // TYPLUSFBLV50MAINVIEW_P_H
