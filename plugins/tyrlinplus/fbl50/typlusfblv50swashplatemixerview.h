#ifndef TYPLUSFBLV50SWASHPLATEMIXERVIEW_H
#define TYPLUSFBLV50SWASHPLATEMIXERVIEW_H

#include "fblv50swashplatemixerpage.h"

class TYPlusFBLv50SwashplateMixerViewPrivate;

// The swashplate mixer of a Tyrlin Plus FBL 5.0 unit on its form.
class TYPlusFBLv50SwashplateMixerView : public FBLv50SwashplateMixerPage
{
    Q_OBJECT

public:
    TYPlusFBLv50SwashplateMixerView(ZVDevice *device, ZVDeviceView *parentView);
    ~TYPlusFBLv50SwashplateMixerView() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(TYPlusFBLv50SwashplateMixerView)
};

#endif // TYPLUSFBLV50SWASHPLATEMIXERVIEW_H
