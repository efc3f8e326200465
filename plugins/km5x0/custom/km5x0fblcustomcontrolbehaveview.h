#ifndef KM5X0FBLCUSTOMCONTROLBEHAVEVIEW_H
#define KM5X0FBLCUSTOMCONTROLBEHAVEVIEW_H

#include <controlbehaveview.h>

class KM5x0_FBL_CustomControlBehaveViewPrivate;

// The custom control behaviour of a KM5x0 unit, sub-view 2 of its main view: rates and expos
// at 0x112c-0x1144, put in force by 0x1128 = 0 (parameter menu point B).
class KM5x0_FBL_CustomControlBehaveView : public ControlBehaveView
{
    Q_OBJECT

public:
    KM5x0_FBL_CustomControlBehaveView(ZVDevice *device, ZVDeviceView *parentView);
    ~KM5x0_FBL_CustomControlBehaveView() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(KM5x0_FBL_CustomControlBehaveView)
};

#endif // KM5X0FBLCUSTOMCONTROLBEHAVEVIEW_H
