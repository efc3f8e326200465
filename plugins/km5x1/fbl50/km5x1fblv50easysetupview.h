#ifndef KM5X1FBLV50EASYSETUPVIEW_H
#define KM5X1FBLV50EASYSETUPVIEW_H

#include <fblv50easysetupview.h>

class KM5x1FBLv50EasySetupViewPrivate;

// The KM5x1 setup page of an FBL 5.0 unit, on the plug-in's form and pictures.
class KM5x1FBLv50EasySetupView : public FBLv50EasySetupView
{
    Q_OBJECT

public:
    KM5x1FBLv50EasySetupView(ZVDevice *device, ZVDeviceView *parentView);
    ~KM5x1FBLv50EasySetupView() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(KM5x1FBLv50EasySetupView)
};

#endif // KM5X1FBLV50EASYSETUPVIEW_H
