#ifndef KM5X1FBLV50QUICKTRIMVIEW_H
#define KM5X1FBLV50QUICKTRIMVIEW_H

#include <fblv50quicktrimpage.h>

class KM5x1FBLv50QuickTrimViewPrivate;

// The quick trim of a KM5x1 FBL 5.0 unit on its form.
class KM5x1FBLv50QuickTrimView : public FBLv50QuickTrimPage
{
    Q_OBJECT

public:
    KM5x1FBLv50QuickTrimView(ZVDevice *device, ZVDeviceView *parentView);
    ~KM5x1FBLv50QuickTrimView() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(KM5x1FBLv50QuickTrimView)
};

#endif // KM5X1FBLV50QUICKTRIMVIEW_H
