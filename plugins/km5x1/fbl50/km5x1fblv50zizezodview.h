#ifndef KM5X1FBLV50ZIZEZODVIEW_H
#define KM5X1FBLV50ZIZEZODVIEW_H

#include <fblv50zizezodpage.h>

class KM5x1FBLv50ZizezodViewPrivate;

// The torque precompensation of one parameter bank of a KM5x1 FBL 5.0 unit on its form.
class KM5x1FBLv50ZizezodView : public FBLv50ZizezodPage
{
    Q_OBJECT

public:
    // Bank 0 to 2, which the user counts as banks 1 to 3.
    KM5x1FBLv50ZizezodView(ZVDevice *device, ZVDeviceView *parentView, int bank);
    ~KM5x1FBLv50ZizezodView() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(KM5x1FBLv50ZizezodView)
};

#endif // KM5X1FBLV50ZIZEZODVIEW_H
