#ifndef TYPLUSFBLV32EASYSETUPVIEW_H
#define TYPLUSFBLV32EASYSETUPVIEW_H

#include <easysetupview.h>

class TYPlusFBLv32EasySetupViewPrivate;

// The setup page of a Tyrlin Plus unit with firmware 3.2: no governor, the pirouette
// optimisation as the last setup row, and a notice before every firmware from the service.
class TYPlusFBLv32EasySetupView : public EasySetupView
{
    Q_OBJECT

public:
    TYPlusFBLv32EasySetupView(ZVDevice *device, ZVDeviceView *parentView);
    ~TYPlusFBLv32EasySetupView() override;

protected:
    void retranslateForm() override;

protected slots:
    void dknetOnlineContentReady(const DKNetDataDescriptor &descriptor,
                                 const QByteArray &data) override;

private:
    Q_DECLARE_PRIVATE(TYPlusFBLv32EasySetupView)
};

#endif // TYPLUSFBLV32EASYSETUPVIEW_H
