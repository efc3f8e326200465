#ifndef TYPLUSMRV01MAINVIEW_H
#define TYPLUSMRV01MAINVIEW_H

#include <subviewmainview.h>

class TYPlusMRv01MainViewPrivate;

// The main view of a multirotor unit: its setup page, the control-behaviour page on the
// multirotor's ids and the copter-type page, above the pending-changes bar.
class TYPlusMRv01MainView : public SubviewMainView
{
    Q_OBJECT

public:
    enum Subview { EasySetup = 0, CustomControlBehave = 1, CustomCopterType = 2, SubviewCount = 3 };

    TYPlusMRv01MainView(ZVDevice *device, ZVDeviceView *parentView);
    ~TYPlusMRv01MainView() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(TYPlusMRv01MainView)
};

#endif // TYPLUSMRV01MAINVIEW_H
