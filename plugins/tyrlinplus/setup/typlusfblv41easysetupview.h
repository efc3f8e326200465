#ifndef TYPLUSFBLV41EASYSETUPVIEW_H
#define TYPLUSFBLV41EASYSETUPVIEW_H

#include <easysetupview.h>

class TYPlusFBLv41EasySetupViewPrivate;

// The setup page of a Tyrlin Plus unit with firmware 4.1: the FBL 4.2 page without the
// soft-start option, with the dial settings block of its form kept hidden.
class TYPlusFBLv41EasySetupView : public EasySetupView
{
    Q_OBJECT

public:
    TYPlusFBLv41EasySetupView(ZVDevice *device, ZVDeviceView *parentView);
    ~TYPlusFBLv41EasySetupView() override;

protected:
    void retranslateForm() override;

private:
    Q_DECLARE_PRIVATE(TYPlusFBLv41EasySetupView)
};

#endif // TYPLUSFBLV41EASYSETUPVIEW_H
