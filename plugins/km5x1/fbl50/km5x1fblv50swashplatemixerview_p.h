/*
 * Private data of the FBL 5.0 swashplate mixer page; it holds the custom swashplate mixer form,
 * whose generated class is named differently from the view.
 */
#ifndef KM5X1FBLV50SWASHPLATEMIXERVIEW_P_H
#define KM5X1FBLV50SWASHPLATEMIXERVIEW_P_H

#include "km5x1fblv50swashplatemixerview.h"
#include <forms/KM5x1FBLv50CustomSwashplateMixerWidget.h>

#include <fblv50swashplatemixerpage_p.h>

class KM5x1FBLv50SwashplateMixerViewPrivate : public FBLv50SwashplateMixerPagePrivate
{
    Q_DECLARE_PUBLIC(KM5x1FBLv50SwashplateMixerView)

public:
    KM5x1FBLv50SwashplateMixerViewPrivate();

    Ui_KM5x1FBLv50CustomSwashplateMixerWidget ui;
};

#endif // KM5X1FBLV50SWASHPLATEMIXERVIEW_P_H
