#include "typlusfblv50mainview.h"

#include "typlusfbl50form.h"
#include "typlusfblv50easysetupview.h"
#include "typlusfblv50mainview_p.h"

#include <typlusresources.h>
#include <zvdevice.h>

TYPlusFBLv50MainViewPrivate::TYPlusFBLv50MainViewPrivate()
    : SubviewMainViewPrivate(
            QStringLiteral("Warning: TYPlusFBLv50MainView::switchSubview undefined index"))
{ }

TYPlusFBLv50MainView::TYPlusFBLv50MainView(ZVDevice *device, ZVDeviceView *parentView)
    : SubviewMainView(*new TYPlusFBLv50MainViewPrivate, device, parentView, SubviewCount)
{
    Q_D(TYPlusFBLv50MainView);
    auto *setupPage = new TYPlusFBLv50EasySetupView(device, this);
    setSubview(EasySetup, setupPage);

    TYPlusForms::initResources();
    initTYPlusResources();
    d->ui.setupUi(this);
    resizeFonts();
    bindWidgets(d->ui.display, nullptr, nullptr);
    d->ui.frmUpdateNoticeBox->hide();
    d->ui.lbl_unsavedChangesIcn->hide();
    d->ui.lbl_unsavedChangesText->hide();
    switchSubview(EasySetup);

    connect(device, SIGNAL(systemStatusUpdated(QByteArray &)), this,
            SLOT(updateStatusLabel(QByteArray &)));
    connect(setupPage, &TYPlusFBLv50EasySetupView::bankSwitchActive, this,
            &TYPlusFBLv50MainView::bankswitchActive);
    setAutostore(true);
}

TYPlusFBLv50MainView::~TYPlusFBLv50MainView() = default;

void TYPlusFBLv50MainView::changeEvent(QEvent *event)
{
    Q_D(TYPlusFBLv50MainView);
    if (event->type() == QEvent::LanguageChange)
        d->ui.retranslateUi(this);
    SubviewMainView::changeEvent(event);
}

void TYPlusFBLv50MainView::updateStatusLabel(QByteArray &status)
{
    Q_UNUSED(status)
}

void TYPlusFBLv50MainView::bankswitchActive(bool Active)
{
    d_func()->bankSwitchActive = Active;
}
