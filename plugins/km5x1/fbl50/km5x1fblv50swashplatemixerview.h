#ifndef KM5X1FBLV50SWASHPLATEMIXERVIEW_H
#define KM5X1FBLV50SWASHPLATEMIXERVIEW_H

#include <fblv50swashplatemixerpage.h>

class KM5x1FBLv50SwashplateMixerViewPrivate;

// The swashplate mixer of a KM5x1 FBL 5.0 unit on its form.
class KM5x1FBLv50SwashplateMixerView : public FBLv50SwashplateMixerPage
{
    Q_OBJECT

public:
    KM5x1FBLv50SwashplateMixerView(ZVDevice *device, ZVDeviceView *parentView);
    ~KM5x1FBLv50SwashplateMixerView() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(KM5x1FBLv50SwashplateMixerView)
};

#endif // KM5X1FBLV50SWASHPLATEMIXERVIEW_H
