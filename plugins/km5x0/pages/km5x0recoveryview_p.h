/*
 * Holds the recovery page's private state: shared recovery state with the default picture, plus
 * the generated form.
 */
#ifndef KM5X0RECOVERYVIEW_P_H
#define KM5X0RECOVERYVIEW_P_H

#include "km5x0recoveryview.h"
#include <forms/KM5x0RecoveryWidget.h>

#include <recoveryview_p.h>

class KM5x0RecoveryViewPrivate : public RecoveryViewPrivate
{
    Q_DECLARE_PUBLIC(KM5x0RecoveryView)

public:
    KM5x0RecoveryViewPrivate();

    Ui_KM5x0RecoveryWidget ui;
};

#endif // KM5X0RECOVERYVIEW_P_H
