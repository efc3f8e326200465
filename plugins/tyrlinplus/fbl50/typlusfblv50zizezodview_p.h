#ifndef TYPLUSFBLV50ZIZEZODVIEW_P_H
#define TYPLUSFBLV50ZIZEZODVIEW_P_H

#include "fblv50bankpage_p.h"
#include "typlusfblv50zizezodview.h"
#include <forms/TYPlusFBLv50ZizezodWidget.h>

class TYPlusFBLv50ZizezodViewPrivate : public FBLv50BankPagePrivate
{
    Q_DECLARE_PUBLIC(TYPlusFBLv50ZizezodView)

public:
    explicit TYPlusFBLv50ZizezodViewPrivate(int bank);

    void showDirection(const ZVDataEntry &entry);

    Ui_TYPlusFBLv50ZizezodWidget ui;
};

#endif // TYPLUSFBLV50ZIZEZODVIEW_P_H
