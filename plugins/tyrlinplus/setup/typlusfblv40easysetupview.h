#ifndef TYPLUSFBLV40EASYSETUPVIEW_H
#define TYPLUSFBLV40EASYSETUPVIEW_H

#include <easysetupview.h>

class TYPlusFBLv40EasySetupViewPrivate;

// The setup page of a Tyrlin Plus unit with firmware 4.0: the governor follows the governor
// type alone, and its rows are enabled as one box.
class TYPlusFBLv40EasySetupView : public EasySetupView
{
    Q_OBJECT

public:
    TYPlusFBLv40EasySetupView(ZVDevice *device, ZVDeviceView *parentView);
    ~TYPlusFBLv40EasySetupView() override;

protected:
    void retranslateForm() override;

private:
    Q_DECLARE_PRIVATE(TYPlusFBLv40EasySetupView)
};

#endif // TYPLUSFBLV40EASYSETUPVIEW_H
