#ifndef KM5X0FBLCUSTOMZIZEZODVIEW_H
#define KM5X0FBLCUSTOMZIZEZODVIEW_H

#include <customzizezodview.h>

class KM5x0_FBL_CustomZizezodViewPrivate;

// The custom tail torque precompensation of a KM5x0 unit, sub-view 3 of its main view:
// 0x1174-0x1180, put in force by 0x1170 = 0 (parameter menu point F).
class KM5x0_FBL_CustomZizezodView : public CustomZizezodView
{
    Q_OBJECT

public:
    KM5x0_FBL_CustomZizezodView(ZVDevice *device, ZVDeviceView *parentView);
    ~KM5x0_FBL_CustomZizezodView() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(KM5x0_FBL_CustomZizezodView)
};

#endif // KM5X0FBLCUSTOMZIZEZODVIEW_H
