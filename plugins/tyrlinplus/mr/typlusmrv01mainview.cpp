#include "typlusmrv01mainview.h"

#include "typlusmrcustomcoptertypeview.h"
#include "typlusmrv01easysetupview.h"
#include "typlusmrv01mainview_p.h"

#include <typluscustomcontrolbehaveview.h>
#include <typlusresources.h>

#include <QEvent>

namespace {

// The multirotor keeps its control-behaviour selection in 225 and the rates and expos in
// 226-232; the FBL ids 234-241 hold its stick speed and attitude control.
const FBL4xCustom::ControlBehaviourMap MultirotorControlBehaviour = {
        225, {226, 227, 228, 229, 230, 231, 232}};

} // namespace

TYPlusMRv01MainView::TYPlusMRv01MainView(ZVDevice *device, ZVDeviceView *parentView)
    : SubviewMainView(*new TYPlusMRv01MainViewPrivate, device, parentView, SubviewCount)
{
    Q_D(TYPlusMRv01MainView);
    setSubview(EasySetup, new TYPlusMRv01EasySetupView(device, this));
    setSubview(CustomControlBehave,
               new TYPlusCustomControlBehaveView(device, this, MultirotorControlBehaviour));
    setSubview(CustomCopterType, new TYPlusMRCustomCopterTypeView(device, this));

    initTYPlusResources();
    d->ui.setupUi(this);
    resizeFonts();
    bindWidgets(d->ui.display,
                {d->ui.lblPendingSettingsCount, d->ui.chkSaveSettingsAutomatically,
                 d->ui.btnSavePendingSettings, d->ui.btnUndoPendingSettings});
    // The multirotor line has no update notice.
    d->ui.frmUpdateNoticeBox->hide();
    switchSubview(EasySetup);
}

TYPlusMRv01MainView::~TYPlusMRv01MainView() = default;

void TYPlusMRv01MainView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        d_func()->ui.retranslateUi(this);
    SubviewMainView::changeEvent(event);
}
