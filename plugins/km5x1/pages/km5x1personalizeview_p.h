/*
 * Private part of the KM5x1 personalize page: the base's private data, made from the family
 * record, plus the generated form.
 */
#ifndef KM5X1PERSONALIZEVIEW_P_H
#define KM5X1PERSONALIZEVIEW_P_H

#include "km5x1personalizeview.h"
#include <forms/KM5x1PersonalizeWidget.h>

#include <personalizeview_p.h>

class KM5x1PersonalizeViewPrivate : public PersonalizeViewPrivate
{
    Q_DECLARE_PUBLIC(KM5x1PersonalizeView)

public:
    KM5x1PersonalizeViewPrivate();

    Ui_KM5x1PersonalizeWidget ui;
};

#endif // KM5X1PERSONALIZEVIEW_P_H
