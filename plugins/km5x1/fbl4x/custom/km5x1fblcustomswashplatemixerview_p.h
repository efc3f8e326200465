/*
 * Private state of the KM5x1 swash-plate mixer page: the base mixer state, given its status texts
 * by the constructor, plus the generated form bound to the mixer ids.
 */
#ifndef KM5X1FBLCUSTOMSWASHPLATEMIXERVIEW_P_H
#define KM5X1FBLCUSTOMSWASHPLATEMIXERVIEW_P_H

#include "km5x1fblcustomswashplatemixerview.h"
#include <forms/KM5x1FBLCustomSwashMixWidget.h>

#include <customswashplatemixerview_p.h>

class KM5x1_FBL_CustomSwashplateMixerViewPrivate : public CustomSwashplateMixerViewPrivate
{
    Q_DECLARE_PUBLIC(KM5x1_FBL_CustomSwashplateMixerView)

public:
    KM5x1_FBL_CustomSwashplateMixerViewPrivate();

    Ui_KM5x1FBLCustomSwashMixWidget ui;
};

#endif // KM5X1FBLCUSTOMSWASHPLATEMIXERVIEW_P_H
