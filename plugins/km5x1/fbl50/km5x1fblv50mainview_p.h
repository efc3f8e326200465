/*
 * Private data of the FBL 5.0 main view: the base state, named by the class string, plus the
 * generated main form.
 */
#ifndef KM5X1FBLV50MAINVIEW_P_H
#define KM5X1FBLV50MAINVIEW_P_H

#include "km5x1fblv50mainview.h"
#include <forms/KM5x1FBLv50MainWidget.h>

#include <fblv50mainview_p.h>

class KM5x1FBLv50MainViewPrivate : public FBLv50MainViewPrivate
{
    Q_DECLARE_PUBLIC(KM5x1FBLv50MainView)

public:
    KM5x1FBLv50MainViewPrivate();

    Ui_KM5x1FBLv50MainWidget ui;
};

#endif // KM5X1FBLV50MAINVIEW_P_H
