#ifndef TYPLUSFBLV42EASYSETUPVIEW_H
#define TYPLUSFBLV42EASYSETUPVIEW_H

#include <easysetupview.h>

class TYPlusFBLv42EasySetupViewPrivate;

// The setup page of a Tyrlin Plus unit with firmware 4.2.
class TYPlusFBLv42EasySetupView : public EasySetupView
{
    Q_OBJECT

public:
    TYPlusFBLv42EasySetupView(ZVDevice *device, ZVDeviceView *parentView);
    ~TYPlusFBLv42EasySetupView() override;

protected:
    void retranslateForm() override;

private:
    Q_DECLARE_PRIVATE(TYPlusFBLv42EasySetupView)
};

#endif // TYPLUSFBLV42EASYSETUPVIEW_H
