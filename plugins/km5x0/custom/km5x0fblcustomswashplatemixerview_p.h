/*
 * Holds the custom swash-plate mixer view's private state: the shared mixer state from
 * CustomSwashplateMixerViewPrivate plus the generated widget form.
 */
#ifndef KM5X0FBLCUSTOMSWASHPLATEMIXERVIEW_P_H
#define KM5X0FBLCUSTOMSWASHPLATEMIXERVIEW_P_H

#include "km5x0fblcustomswashplatemixerview.h"
#include <forms/KM5x0FBLCustomSwashMixWidget.h>

#include <customswashplatemixerview_p.h>

class KM5x0_FBL_CustomSwashplateMixerViewPrivate : public CustomSwashplateMixerViewPrivate
{
    Q_DECLARE_PUBLIC(KM5x0_FBL_CustomSwashplateMixerView)

public:
    KM5x0_FBL_CustomSwashplateMixerViewPrivate();

    // Its widget pointers are set only once setupUi has run on the view.
    Ui_KM5x0FBLCustomSwashMixWidget ui;
};

#endif // KM5X0FBLCUSTOMSWASHPLATEMIXERVIEW_P_H
