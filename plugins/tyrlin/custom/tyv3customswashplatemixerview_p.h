/*
 * Private part of the swash-plate mixer page. The base private object receives the status texts,
 * and this part adds the generated form.
 */
#ifndef TYV3CUSTOMSWASHPLATEMIXERVIEW_P_H
#define TYV3CUSTOMSWASHPLATEMIXERVIEW_P_H

#include "tyv3customswashplatemixerview.h"
#include <forms/TYv3CustomSwashplateMixerWidget.h>

#include <customswashplatemixerview_p.h>

class TYv3CustomSwashplateMixerViewPrivate : public CustomSwashplateMixerViewPrivate
{
    Q_DECLARE_PUBLIC(TYv3CustomSwashplateMixerView)

public:
    TYv3CustomSwashplateMixerViewPrivate();

    Ui_TYv3CustomSwashplateMixerWidget ui;
};

#endif // TYV3CUSTOMSWASHPLATEMIXERVIEW_P_H
