#ifndef SETUPMAINVIEW_H
#define SETUPMAINVIEW_H

#include "subviewmainview.h"

class SetupMainViewPrivate;

// The main view of a unit of the FBL 3.2-4.2 parameter set: its setup page and the custom
// pages that the setup page links to, one at a time, above the pending-changes bar. The
// family's view creates the pages, builds its form and binds it.
class SetupMainView : public SubviewMainView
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

    ~SetupMainView() override;

protected:
    struct Widgets
    {
        QScrollArea *display;
        PendingBar bar;
        // Asks the user to update an outdated firmware.
        QWidget *updateNotice;
    };

    SetupMainView(SetupMainViewPrivate &dd, ZVDevice *device, ZVDeviceView *parentView);
    // The widgets of a family's form, which names them alike.
    template<class Ui>
    static Widgets formWidgets(const Ui &ui)
    {
        return {ui.display,
                {ui.lblPendingSettingsCount, ui.chkSaveSettingsAutomatically,
                 ui.btnSavePendingSettings, ui.btnUndoPendingSettings},
                ui.frmUpdateNoticeBox};
    }

    // After the sub-views and the form: shows the setup page.
    void bindForm(const Widgets &widgets, bool showUpdateNotice);

private:
    Q_DECLARE_PRIVATE(SetupMainView)
};

#endif // SETUPMAINVIEW_H
