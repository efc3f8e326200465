#ifndef TYPLUSFBLCUSTOMSWASHPLATEMIXERVIEW_H
#define TYPLUSFBLCUSTOMSWASHPLATEMIXERVIEW_H

#include "customswashplatemixerview.h"

class TYPlusFBLCustomSwashplateMixerViewPrivate;

// The custom swash-plate mixer page of an FBL 3.2-4.2 unit, sub-view 1 of its main view:
// ids 136-142, put in force by id 135 = 0.
class TYPlusFBLCustomSwashplateMixerView : public CustomSwashplateMixerView
{
    Q_OBJECT

public:
    TYPlusFBLCustomSwashplateMixerView(ZVDevice *device, ZVDeviceView *parentView);
    ~TYPlusFBLCustomSwashplateMixerView() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(TYPlusFBLCustomSwashplateMixerView)
};

#endif // TYPLUSFBLCUSTOMSWASHPLATEMIXERVIEW_H
