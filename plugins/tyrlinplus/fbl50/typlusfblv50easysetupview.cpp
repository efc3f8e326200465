#include "typlusfblv50easysetupview.h"

#include "typlusfbl50form.h"
#include "typlusfblv50easysetupview_p.h"

#include <typlusresources.h>
#include <zvdevice.h>

TYPlusFBLv50EasySetupViewPrivate::TYPlusFBLv50EasySetupViewPrivate(ZVDevice *device)
    : DeviceIdentityViewPrivate(QString::fromLatin1(C_DeviceDefaultImage), true)
    , personalizeView(device, nullptr)
{ }

TYPlusFBLv50EasySetupView::TYPlusFBLv50EasySetupView(ZVDevice *device, ZVDeviceView *parentView)
    : DeviceIdentityView(*new TYPlusFBLv50EasySetupViewPrivate(device), device, parentView)
{
    Q_D(TYPlusFBLv50EasySetupView);
    TYPlusForms::initResources();
    initTYPlusResources();
    d->ui.setupUi(this);
    resizeFonts();

    connect(device, SIGNAL(systemStatusUpdated(QByteArray &)), this,
            SLOT(updateStatus(QByteArray &)));
}

TYPlusFBLv50EasySetupView::~TYPlusFBLv50EasySetupView() = default;

void TYPlusFBLv50EasySetupView::menuStatusUpdated(QByteArray &status)
{
    Q_UNUSED(status)
}

void TYPlusFBLv50EasySetupView::changeEvent(QEvent *event)
{
    Q_D(TYPlusFBLv50EasySetupView);
    if (event->type() == QEvent::LanguageChange)
        d->ui.retranslateUi(this);
    DeviceIdentityView::changeEvent(event);
}

void TYPlusFBLv50EasySetupView::entryDefinitionChanged(const ZVDataEntry &entry)
{
    Q_UNUSED(entry)
}

void TYPlusFBLv50EasySetupView::entryChanged(const ZVDataEntry &entry)
{
    Q_UNUSED(entry)
}

void TYPlusFBLv50EasySetupView::updatePreset(QPair<int, int> menupoint, int value)
{
    Q_UNUSED(menupoint)
    Q_UNUSED(value)
}

void TYPlusFBLv50EasySetupView::updateStatus(QByteArray &status)
{
    Q_UNUSED(status)
}
