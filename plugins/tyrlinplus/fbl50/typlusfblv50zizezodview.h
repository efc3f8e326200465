#ifndef TYPLUSFBLV50ZIZEZODVIEW_H
#define TYPLUSFBLV50ZIZEZODVIEW_H

#include "fblv50zizezodpage.h"

class TYPlusFBLv50ZizezodViewPrivate;

// The torque precompensation (revo-mix) of one parameter bank of a Tyrlin Plus FBL 5.0 unit on
// its form.
class TYPlusFBLv50ZizezodView : public FBLv50ZizezodPage
{
    Q_OBJECT

public:
    // Bank 0 to 2, which the user counts as banks 1 to 3.
    TYPlusFBLv50ZizezodView(ZVDevice *device, ZVDeviceView *parentView, int bank);
    ~TYPlusFBLv50ZizezodView() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(TYPlusFBLv50ZizezodView)
};

#endif // TYPLUSFBLV50ZIZEZODVIEW_H
