/*
 * Private state of the KM5x1 ZizeZod page: CustomPageViewPrivate, given status texts and a range
 * tooltip, plus the generated form.
 */
#ifndef KM5X1FBLCUSTOMZIZEZODVIEW_P_H
#define KM5X1FBLCUSTOMZIZEZODVIEW_P_H

#include "km5x1fblcustomzizezodview.h"
#include <forms/KM5x1FBLCustomZizezodWidget.h>

#include <custompageview_p.h>

class KM5x1_FBL_CustomZizezodViewPrivate : public CustomPageViewPrivate
{
    Q_DECLARE_PUBLIC(KM5x1_FBL_CustomZizezodView)

public:
    KM5x1_FBL_CustomZizezodViewPrivate();

    Ui_KM5x1FBLCustomZizezodWidget ui;
};

#endif // KM5X1FBLCUSTOMZIZEZODVIEW_P_H
