/*
 * Private part of the swash-plate mixer page: the base private data with its status texts, plus
 * the generated mixer form from the setup forms header.
 */
#ifndef TYPLUSFBLCUSTOMSWASHPLATEMIXERVIEW_P_H
#define TYPLUSFBLCUSTOMSWASHPLATEMIXERVIEW_P_H

#include "customswashplatemixerview_p.h"
#include "typlusfblcustomswashplatemixerview.h"

#include <typlussetupforms.h>

class TYPlusFBLCustomSwashplateMixerViewPrivate : public CustomSwashplateMixerViewPrivate
{
    Q_DECLARE_PUBLIC(TYPlusFBLCustomSwashplateMixerView)

public:
    TYPlusFBLCustomSwashplateMixerViewPrivate();

    Ui_TYPlusFBLCustomSwashMixWidget ui;
};

#endif // TYPLUSFBLCUSTOMSWASHPLATEMIXERVIEW_P_H
