/*
 * Private part of the recovery page: the base private data with the default device image, plus the
 * generated form.
 */
#ifndef TYPLUSRECOVERYVIEW_P_H
#define TYPLUSRECOVERYVIEW_P_H

#include "typlusrecoveryview.h"
#include <forms/TYPlusRecoveryWidget.h>

#include <recoveryview_p.h>

class TYPlusRecoveryViewPrivate : public RecoveryViewPrivate
{
    Q_DECLARE_PUBLIC(TYPlusRecoveryView)

public:
    TYPlusRecoveryViewPrivate();

    Ui_TYPlusRecoveryWidget ui;
};

#endif // TYPLUSRECOVERYVIEW_P_H
