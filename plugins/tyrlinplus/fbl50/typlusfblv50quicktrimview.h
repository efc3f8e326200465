#ifndef TYPLUSFBLV50QUICKTRIMVIEW_H
#define TYPLUSFBLV50QUICKTRIMVIEW_H

#include "fblv50quicktrimpage.h"

class TYPlusFBLv50QuickTrimViewPrivate;

// The quick trim of a Tyrlin Plus FBL 5.0 unit on its form.
class TYPlusFBLv50QuickTrimView : public FBLv50QuickTrimPage
{
    Q_OBJECT

public:
    TYPlusFBLv50QuickTrimView(ZVDevice *device, ZVDeviceView *parentView);
    ~TYPlusFBLv50QuickTrimView() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(TYPlusFBLv50QuickTrimView)
};

#endif // TYPLUSFBLV50QUICKTRIMVIEW_H
