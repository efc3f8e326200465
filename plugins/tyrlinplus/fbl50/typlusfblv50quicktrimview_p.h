/*
 * Private state of the Tyrlin Plus quick trim page: the shared quick trim state, built with this
 * family's texts, plus the form.
 */
#ifndef TYPLUSFBLV50QUICKTRIMVIEW_P_H
#define TYPLUSFBLV50QUICKTRIMVIEW_P_H

#include "fblv50quicktrimpage_p.h"
#include "typlusfblv50quicktrimview.h"
#include <forms/TYPlusFBLv50QuickTrimWidget.h>

class TYPlusFBLv50QuickTrimViewPrivate : public FBLv50QuickTrimPagePrivate
{
    Q_DECLARE_PUBLIC(TYPlusFBLv50QuickTrimView)

public:
    TYPlusFBLv50QuickTrimViewPrivate();

    Ui_TYPlusFBLv50QuickTrimWidget ui;
};

#endif // TYPLUSFBLV50QUICKTRIMVIEW_P_H
