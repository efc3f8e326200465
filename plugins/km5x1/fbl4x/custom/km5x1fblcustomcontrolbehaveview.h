#ifndef KM5X1FBLCUSTOMCONTROLBEHAVEVIEW_H
#define KM5X1FBLCUSTOMCONTROLBEHAVEVIEW_H

#include <controlbehaveview.h>

class KM5x1_FBL_CustomControlBehaveViewPrivate;

// The custom control behaviour of a KM5x1 FBL 4.x unit, sub-view 2 of its main view: rates and
// expos of ids 235-241, put in force by id 234 = 0.
class KM5x1_FBL_CustomControlBehaveView : public ControlBehaveView
{
    Q_OBJECT

public:
    KM5x1_FBL_CustomControlBehaveView(ZVDevice *device, ZVDeviceView *parentView);
    ~KM5x1_FBL_CustomControlBehaveView() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(KM5x1_FBL_CustomControlBehaveView)
};

#endif // KM5X1FBLCUSTOMCONTROLBEHAVEVIEW_H
