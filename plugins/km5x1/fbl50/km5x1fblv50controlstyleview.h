#ifndef KM5X1FBLV50CONTROLSTYLEVIEW_H
#define KM5X1FBLV50CONTROLSTYLEVIEW_H

#include <fblv50controlstylepage.h>

class KM5x1FBLv50ControlStyleViewPrivate;

// The stick rates and expo of one parameter bank of a KM5x1 FBL 5.0 unit on its form.
class KM5x1FBLv50ControlStyleView : public FBLv50ControlStylePage
{
    Q_OBJECT

public:
    // Bank 0 to 2, which the user counts as banks 1 to 3.
    KM5x1FBLv50ControlStyleView(ZVDevice *device, ZVDeviceView *parentView, int bank);
    ~KM5x1FBLv50ControlStyleView() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(KM5x1FBLv50ControlStyleView)
};

#endif // KM5X1FBLV50CONTROLSTYLEVIEW_H
