/*
 * Private part of the KM5x1 recovery page: the base's private data with the default picture, plus
 * the generated form.
 */
#ifndef KM5X1RECOVERYVIEW_P_H
#define KM5X1RECOVERYVIEW_P_H

#include "km5x1recoveryview.h"
#include <forms/KM5x1RecoveryWidget.h>

#include <recoveryview_p.h>

class KM5x1RecoveryViewPrivate : public RecoveryViewPrivate
{
    Q_DECLARE_PUBLIC(KM5x1RecoveryView)

public:
    KM5x1RecoveryViewPrivate();

    Ui_KM5x1RecoveryWidget ui;
};

#endif // KM5X1RECOVERYVIEW_P_H
