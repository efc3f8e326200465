/*
 * Private state of the Tyrlin Plus swashplate mixer page: the shared mixer page state, built with
 * this family's texts, plus the custom mixer form.
 */
#ifndef TYPLUSFBLV50SWASHPLATEMIXERVIEW_P_H
#define TYPLUSFBLV50SWASHPLATEMIXERVIEW_P_H

#include "fblv50swashplatemixerpage_p.h"
#include "typlusfblv50swashplatemixerview.h"
#include <forms/TYPlusFBLv50CustomSwashplateMixerWidget.h>

class TYPlusFBLv50SwashplateMixerViewPrivate : public FBLv50SwashplateMixerPagePrivate
{
    Q_DECLARE_PUBLIC(TYPlusFBLv50SwashplateMixerView)

public:
    TYPlusFBLv50SwashplateMixerViewPrivate();

    Ui_TYPlusFBLv50CustomSwashplateMixerWidget ui;
};

#endif // TYPLUSFBLV50SWASHPLATEMIXERVIEW_P_H
