#ifndef TYPLUSMAINVIEW_H
#define TYPLUSMAINVIEW_H

#include <forms/TYPlusMainWidget.h>

#include <subviewmainview.h>

// The main view of a Tyrlin Plus unit of the FBL 3.2-4.2 generations: its setup page and
// custom pages, one at a time, above the pending-changes bar. Each generation names its
// class and setup page (typlusfblmainviews.h).
class TYPlusMainView : public SubviewMainView
{
    Q_OBJECT

public:
    enum Subview {
        EasySetup = 0,
        CustomSwashplateMixer = 1,
        CustomControlBehave = 2,
        CustomZizezod = 3,
        SubviewCount = 4
    };

protected:
    using SetupPageFactory = ZVDeviceView *(*)(ZVDevice *device, ZVDeviceView *mainView);

    // The generation's view names itself in the debug line of an undefined index, and
    // makes its setup page where it has one.
    TYPlusMainView(ZVDevice *device, ZVDeviceView *parentView, const QString &className,
                   bool showUpdateNotice, SetupPageFactory createSetupPage = nullptr);

    void changeEvent(QEvent *event) override;

private:
    Ui_TYPlusMainWidget ui;
};

#endif // TYPLUSMAINVIEW_H
