#ifndef TYPLUSFBLV50MAINVIEW_H
#define TYPLUSFBLV50MAINVIEW_H

#include <fblv50mainview.h>

class TYPlusFBLv50MainViewPrivate;

// The main view of a Tyrlin Plus FBL 5.0 unit on its form, with its pages.
class TYPlusFBLv50MainView : public FBLv50MainView
{
    Q_OBJECT

public:
    TYPlusFBLv50MainView(ZVDevice *device, ZVDeviceView *parentView);
    ~TYPlusFBLv50MainView() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(TYPlusFBLv50MainView)
};

#endif // TYPLUSFBLV50MAINVIEW_H
