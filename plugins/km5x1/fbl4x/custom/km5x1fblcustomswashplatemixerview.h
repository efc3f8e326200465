#ifndef KM5X1FBLCUSTOMSWASHPLATEMIXERVIEW_H
#define KM5X1FBLCUSTOMSWASHPLATEMIXERVIEW_H

#include <customswashplatemixerview.h>

class KM5x1_FBL_CustomSwashplateMixerViewPrivate;

// The custom swash-plate mixer page of a KM5x1 FBL 4.x unit, sub-view 1 of its main view:
// ids 136-142, put in force by id 135 = 0.
class KM5x1_FBL_CustomSwashplateMixerView : public CustomSwashplateMixerView
{
    Q_OBJECT

public:
    KM5x1_FBL_CustomSwashplateMixerView(ZVDevice *device, ZVDeviceView *parentView);
    ~KM5x1_FBL_CustomSwashplateMixerView() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(KM5x1_FBL_CustomSwashplateMixerView)
};

#endif // KM5X1FBLCUSTOMSWASHPLATEMIXERVIEW_H
