/*
 * Holds the personalize page's private state: the shared state made from pageFamily plus the
 * generated form.
 */
#ifndef KM5X0PERSONALIZEVIEW_P_H
#define KM5X0PERSONALIZEVIEW_P_H

#include "km5x0personalizeview.h"
#include <forms/KM5x0PersonalizeWidget.h>

#include <personalizeview_p.h>

class KM5x0PersonalizeViewPrivate : public PersonalizeViewPrivate
{
    Q_DECLARE_PUBLIC(KM5x0PersonalizeView)

public:
    KM5x0PersonalizeViewPrivate();

    Ui_KM5x0PersonalizeWidget ui;
};

#endif // KM5X0PERSONALIZEVIEW_P_H
