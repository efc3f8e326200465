#ifndef TYPLUSFBLV50MAINVIEW_H
#define TYPLUSFBLV50MAINVIEW_H

#include <subviewmainview.h>

class TYPlusFBLv50MainViewPrivate;

// The main view of an FBL 5.0 unit: the setup page or one of its sub-pages, above a status
// line that shows the unit's start-up phase, gyro gain or active bank, attitude-control gain
// and open device menu. Every change is stored on the unit automatically.
class TYPlusFBLv50MainView : public SubviewMainView
{
    Q_OBJECT

public:
    enum Subview {
        EasySetup = 0,
        SwashplateMixer = 1,
        ControlStyleBank1 = 2,
        ControlStyleBank2 = 3,
        ControlStyleBank3 = 4,
        ZizezodBank1 = 5,
        ZizezodBank2 = 6,
        ZizezodBank3 = 7,
        QuickTrim = 8,
        SubviewCount = 9
    };

    TYPlusFBLv50MainView(ZVDevice *device, ZVDeviceView *parentView);
    ~TYPlusFBLv50MainView() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(TYPlusFBLv50MainView)
};

#endif // TYPLUSFBLV50MAINVIEW_H
