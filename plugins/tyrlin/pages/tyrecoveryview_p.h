/*
 * Private state of TYRecoveryView: the base's private data, given the family's default picture,
 * plus the generated form.
 */
#ifndef TYRECOVERYVIEW_P_H
#define TYRECOVERYVIEW_P_H

#include "tyrecoveryview.h"
#include <forms/TYRecoveryWidget.h>

#include <recoveryview_p.h>

class TYRecoveryViewPrivate : public RecoveryViewPrivate
{
    Q_DECLARE_PUBLIC(TYRecoveryView)

public:
    TYRecoveryViewPrivate();

    Ui_TYRecoveryWidget ui;
};

#endif // TYRECOVERYVIEW_P_H
