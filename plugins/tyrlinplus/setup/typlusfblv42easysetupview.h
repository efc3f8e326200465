#ifndef TYPLUSFBLV42EASYSETUPVIEW_H
#define TYPLUSFBLV42EASYSETUPVIEW_H

#include <typlussetupforms.h>

#include <easysetupview.h>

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
    Ui_TYPlusFBLv42EasySetupWidget ui;
};

#endif // TYPLUSFBLV42EASYSETUPVIEW_H
