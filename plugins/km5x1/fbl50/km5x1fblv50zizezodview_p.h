/*
 * Private data of one torque-precompensation bank page: the base state, given the bank number,
 * plus the generated form.
 */
#ifndef KM5X1FBLV50ZIZEZODVIEW_P_H
#define KM5X1FBLV50ZIZEZODVIEW_P_H

#include "km5x1fblv50zizezodview.h"
#include <forms/KM5x1FBLv50ZizezodWidget.h>

#include <fblv50zizezodpage_p.h>

class KM5x1FBLv50ZizezodViewPrivate : public FBLv50ZizezodPagePrivate
{
    Q_DECLARE_PUBLIC(KM5x1FBLv50ZizezodView)

public:
    explicit KM5x1FBLv50ZizezodViewPrivate(int bank);

    Ui_KM5x1FBLv50ZizezodWidget ui;
};

#endif // KM5X1FBLV50ZIZEZODVIEW_P_H
