#ifndef FBLV50MAINVIEW_H
#define FBLV50MAINVIEW_H

#include "fblv50statusline.h"

#include <subviewmainview.h>

class FBLv50MainViewPrivate;
class QScrollArea;

// The main view of an FBL 5.0 unit: the setup page or one of its sub-pages, above a status
// line that shows the unit's start-up phase, gyro gain or active bank, attitude-control gain
// and open device menu. Every change is stored on the unit automatically. The family's view
// creates the pages, builds its form and binds its widgets.
class FBLv50MainView : public SubviewMainView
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

    struct Widgets
    {
        QScrollArea *display;
        // Hidden for good: the unit is never offered an update here, and nothing is pending.
        QWidget *updateNotice;
        QWidget *unsavedIcon;
        QWidget *unsavedText;
        FBLv50StatusLine::Widgets status;
    };

    ~FBLv50MainView() override;

protected:
    FBLv50MainView(FBLv50MainViewPrivate &dd, ZVDevice *device, ZVDeviceView *parentView);

    // The widgets of a form made from the sub-page tables both families share, by name.
    template<class Form>
    static Widgets formWidgets(const Form &ui)
    {
        return {ui.display,
                ui.frmUpdateNoticeBox,
                ui.lbl_unsavedChangesIcn,
                ui.lbl_unsavedChangesText,
                {ui.lbl_systemStatus, ui.lbl_gyroGain, ui.lbl_gyroGainIcn, ui.lbl_gyroGainText,
                 ui.lbl_attitudeGain, ui.lbl_attitudeGainIcn}};
    }

    // After the pages are set (the setup page first) and the form is built: shows the setup
    // page, follows the unit's status and switches autostore on.
    void bindWidgets(const Widgets &widgets, const FBLv50StatusLine::Texts &texts,
                     const FBLv50StatusLine::Leds &leds);
    // The family's view retranslates its form first; the status line then shows the state
    // again with the next packet.
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(FBLv50MainView)
};

#endif // FBLV50MAINVIEW_H
