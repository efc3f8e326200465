#ifndef TYV3CUSTOMSWASHPLATEMIXERVIEW_H
#define TYV3CUSTOMSWASHPLATEMIXERVIEW_H

#include <customswashplatemixerview.h>

class TYv3CustomSwashplateMixerViewPrivate;

// The custom swash-plate mixer of a Tyrlin v3 unit, sub-view 1 of its main view: 0x1044, the
// angles 0x1048-0x104a and ratios 0x1050-0x1052, put in force by 0x1040 = 0 (setup menu
// point H).
class TYv3CustomSwashplateMixerView : public CustomSwashplateMixerView
{
    Q_OBJECT

public:
    TYv3CustomSwashplateMixerView(ZVDevice *device, ZVDeviceView *parentView);
    ~TYv3CustomSwashplateMixerView() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(TYv3CustomSwashplateMixerView)
};

#endif // TYV3CUSTOMSWASHPLATEMIXERVIEW_H
