#ifndef KM5X0FBLV3EASYSETUPVIEW_H
#define KM5X0FBLV3EASYSETUPVIEW_H

#include <easysetupview.h>

class KM5x0_FBL_v3_EasySetupViewPrivate;

// The setup page of a KM5x0 unit with firmware 3.1.
class KM5x0_FBL_v3_EasySetupView : public EasySetupView
{
    Q_OBJECT

public:
    KM5x0_FBL_v3_EasySetupView(ZVDevice *device, ZVDeviceView *parentView);
    ~KM5x0_FBL_v3_EasySetupView() override;

protected:
    void retranslateForm() override;

private:
    Q_DECLARE_PRIVATE(KM5x0_FBL_v3_EasySetupView)
};

#endif // KM5X0FBLV3EASYSETUPVIEW_H
