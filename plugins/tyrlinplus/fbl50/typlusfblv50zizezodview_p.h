/*
 * Private state of one bank's torque precompensation page: the shared page state for that bank
 * plus this family's form.
 */
#ifndef TYPLUSFBLV50ZIZEZODVIEW_P_H
#define TYPLUSFBLV50ZIZEZODVIEW_P_H

#include "fblv50zizezodpage_p.h"
#include "typlusfblv50zizezodview.h"
#include <forms/TYPlusFBLv50ZizezodWidget.h>

class TYPlusFBLv50ZizezodViewPrivate : public FBLv50ZizezodPagePrivate
{
    Q_DECLARE_PUBLIC(TYPlusFBLv50ZizezodView)

public:
    explicit TYPlusFBLv50ZizezodViewPrivate(int bank);

    Ui_TYPlusFBLv50ZizezodWidget ui;
};

#endif // TYPLUSFBLV50ZIZEZODVIEW_P_H
