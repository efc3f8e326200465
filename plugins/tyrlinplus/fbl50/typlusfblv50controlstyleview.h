#ifndef TYPLUSFBLV50CONTROLSTYLEVIEW_H
#define TYPLUSFBLV50CONTROLSTYLEVIEW_H

#include "fblv50controlstylepage.h"

class TYPlusFBLv50ControlStyleViewPrivate;

// The stick rates and expo of one parameter bank of a Tyrlin Plus FBL 5.0 unit on its form.
class TYPlusFBLv50ControlStyleView : public FBLv50ControlStylePage
{
    Q_OBJECT

public:
    // Bank 0 to 2, which the user counts as banks 1 to 3.
    TYPlusFBLv50ControlStyleView(ZVDevice *device, ZVDeviceView *parentView, int bank);
    ~TYPlusFBLv50ControlStyleView() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(TYPlusFBLv50ControlStyleView)
};

#endif // TYPLUSFBLV50CONTROLSTYLEVIEW_H
