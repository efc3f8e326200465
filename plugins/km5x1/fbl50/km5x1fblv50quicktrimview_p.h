/*
 * Private data of the quick-trim page: the base state, given this page's texts, plus the generated
 * form.
 */
#ifndef KM5X1FBLV50QUICKTRIMVIEW_P_H
#define KM5X1FBLV50QUICKTRIMVIEW_P_H

#include "km5x1fblv50quicktrimview.h"
#include <forms/KM5x1FBLv50QuickTrimWidget.h>

#include <fblv50quicktrimpage_p.h>

class KM5x1FBLv50QuickTrimViewPrivate : public FBLv50QuickTrimPagePrivate
{
    Q_DECLARE_PUBLIC(KM5x1FBLv50QuickTrimView)

public:
    KM5x1FBLv50QuickTrimViewPrivate();

    Ui_KM5x1FBLv50QuickTrimWidget ui;
};

#endif // KM5X1FBLV50QUICKTRIMVIEW_P_H
