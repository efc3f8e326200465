#ifndef KM5X0FBLCUSTOMSWASHPLATEMIXERVIEW_H
#define KM5X0FBLCUSTOMSWASHPLATEMIXERVIEW_H

#include <customswashplatemixerview.h>

class KM5x0_FBL_CustomSwashplateMixerViewPrivate;

// The custom swash-plate mixer of a KM5x0 unit, sub-view 1 of its main view: 0x1044, the
// angles 0x1048-0x104a and ratios 0x1050-0x1052, put in force by 0x1040 = 0 (setup menu
// point H).
class KM5x0_FBL_CustomSwashplateMixerView : public CustomSwashplateMixerView
{
    Q_OBJECT

public:
    KM5x0_FBL_CustomSwashplateMixerView(ZVDevice *device, ZVDeviceView *parentView);
    ~KM5x0_FBL_CustomSwashplateMixerView() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(KM5x0_FBL_CustomSwashplateMixerView)
};

#endif // KM5X0FBLCUSTOMSWASHPLATEMIXERVIEW_H
