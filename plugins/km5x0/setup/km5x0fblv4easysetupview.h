#ifndef KM5X0FBLV4EASYSETUPVIEW_H
#define KM5X0FBLV4EASYSETUPVIEW_H

#include <easysetupview.h>

class KM5x0_FBL_v4_EasySetupViewPrivate;

// The setup page of a KM5x0 unit with firmware 4.0: the 3.1 page with the governor menu and
// the governor's parameter rows.
class KM5x0_FBL_v4_EasySetupView : public EasySetupView
{
    Q_OBJECT

public:
    KM5x0_FBL_v4_EasySetupView(ZVDevice *device, ZVDeviceView *parentView);
    ~KM5x0_FBL_v4_EasySetupView() override;

protected:
    void retranslateForm() override;
    void showGenerationEntry(const ZVDataEntry &entry) override;

private slots:
    void on_cmbGovernorG_currentTextChanged(const QString &text);
    void on_cmbGovernorHI_currentTextChanged(const QString &text);

private:
    Q_DECLARE_PRIVATE(KM5x0_FBL_v4_EasySetupView)
};

#endif // KM5X0FBLV4EASYSETUPVIEW_H
