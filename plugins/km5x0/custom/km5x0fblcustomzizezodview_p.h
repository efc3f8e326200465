/*
 * Holds the custom tail precompensation view's private state: the plain custom-page state plus the
 * generated widget form.
 */
#ifndef KM5X0FBLCUSTOMZIZEZODVIEW_P_H
#define KM5X0FBLCUSTOMZIZEZODVIEW_P_H

#include "km5x0fblcustomzizezodview.h"
#include <forms/KM5x0FBLCustomZizezodWidget.h>

#include <custompageview_p.h>

// Derives from CustomPageViewPrivate directly, unlike the other two custom views' private classes.
class KM5x0_FBL_CustomZizezodViewPrivate : public CustomPageViewPrivate
{
    Q_DECLARE_PUBLIC(KM5x0_FBL_CustomZizezodView)

public:
    KM5x0_FBL_CustomZizezodViewPrivate();

    Ui_KM5x0FBLCustomZizezodWidget ui;
};

#endif // KM5X0FBLCUSTOMZIZEZODVIEW_P_H
