#ifndef KM5X1FBLV42EASYSETUPVIEW_H
#define KM5X1FBLV42EASYSETUPVIEW_H

#include <easysetupview.h>

class KM5x1_FBL_v42_EasySetupViewPrivate;

// The setup page of a KM5x1 unit with firmware 4.2.
class KM5x1_FBL_v42_EasySetupView : public EasySetupView
{
    Q_OBJECT

public:
    KM5x1_FBL_v42_EasySetupView(ZVDevice *device, ZVDeviceView *parentView);
    ~KM5x1_FBL_v42_EasySetupView() override;

protected:
    void retranslateForm() override;

private:
    Q_DECLARE_PRIVATE(KM5x1_FBL_v42_EasySetupView)
};

#endif // KM5X1FBLV42EASYSETUPVIEW_H
