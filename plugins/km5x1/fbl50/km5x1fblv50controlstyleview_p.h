/*
 * Private data of one control-style bank page: the base bank state, given the bank number, plus
 * the generated form.
 */
#ifndef KM5X1FBLV50CONTROLSTYLEVIEW_P_H
#define KM5X1FBLV50CONTROLSTYLEVIEW_P_H

#include "km5x1fblv50controlstyleview.h"
#include <forms/KM5x1FBLv50ControlStyleWidget.h>

#include <fblv50bankpage_p.h>

class KM5x1FBLv50ControlStyleViewPrivate : public FBLv50BankPagePrivate
{
    Q_DECLARE_PUBLIC(KM5x1FBLv50ControlStyleView)

public:
    explicit KM5x1FBLv50ControlStyleViewPrivate(int bank);

    Ui_KM5x1FBLv50ControlStyleWidget ui;
};

#endif // KM5X1FBLV50CONTROLSTYLEVIEW_P_H
