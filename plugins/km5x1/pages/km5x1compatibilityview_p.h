/*
 * Private part of the KM5x1 compatibility page: the base's private data plus the generated form,
 * given the family's default picture.
 */
#ifndef KM5X1COMPATIBILITYVIEW_P_H
#define KM5X1COMPATIBILITYVIEW_P_H

#include "km5x1compatibilityview.h"
#include <forms/KM5x1CompatibilityWidget.h>

#include <compatibilityview_p.h>

class KM5x1CompatibilityViewPrivate : public CompatibilityViewPrivate
{
    Q_DECLARE_PUBLIC(KM5x1CompatibilityView)

public:
    KM5x1CompatibilityViewPrivate();

    Ui_KM5x1CompatibilityWidget ui;
};

#endif // KM5X1COMPATIBILITYVIEW_P_H
