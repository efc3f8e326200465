#ifndef TYV3EASYSETUPVIEW_H
#define TYV3EASYSETUPVIEW_H

#include <easysetupview.h>

class TYv3EasySetupViewPrivate;

// The setup page of a Tyrlin unit with firmware 3.0: the menus of the FBL 3.x line on the
// plug-in's own form, sub-page 0 of its device window.
class TYv3EasySetupView : public EasySetupView
{
    Q_OBJECT

public:
    TYv3EasySetupView(ZVDevice *device, ZVDeviceView *parentView);
    ~TYv3EasySetupView() override;

    // The page's rows and settings, for the tests that check them against the form.
    static Layout pageLayout();

protected:
    void retranslateForm() override;

private:
    Q_DECLARE_PRIVATE(TYv3EasySetupView)
};

#endif // TYV3EASYSETUPVIEW_H
