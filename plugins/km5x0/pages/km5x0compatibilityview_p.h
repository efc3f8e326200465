/*
 * Holds the compatibility page's private state: the shared state, made with the default picture,
 * plus the generated form.
 */
#ifndef KM5X0COMPATIBILITYVIEW_P_H
#define KM5X0COMPATIBILITYVIEW_P_H

#include "km5x0compatibilityview.h"
#include <forms/KM5x0CompatibilityWidget.h>

#include <compatibilityview_p.h>

class KM5x0CompatibilityViewPrivate : public CompatibilityViewPrivate
{
    Q_DECLARE_PUBLIC(KM5x0CompatibilityView)

public:
    KM5x0CompatibilityViewPrivate();

    Ui_KM5x0CompatibilityWidget ui;
};

#endif // KM5X0COMPATIBILITYVIEW_P_H
