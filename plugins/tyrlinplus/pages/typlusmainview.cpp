#include "typlusmainview.h"

#include "typluscustomcontrolbehaveview.h"
#include "typlusresources.h"

#include <zvdevice.h>

namespace {
QString undefinedIndexText(const QString &className)
{
    return QStringLiteral("Warning: %1::switchSubview undefined index").arg(className);
}
} // namespace

TYPlusMainView::TYPlusMainView(ZVDevice *device, ZVDeviceView *parentView, const QString &className,
                               bool showUpdateNotice, SetupPageFactory createSetupPage)
    : SubviewMainView(device, parentView, undefinedIndexText(className), SubviewCount)
{
    if (createSetupPage)
        setSubview(EasySetup, createSetupPage(device, this));
    setSubview(CustomControlBehave, new TYPlusCustomControlBehaveView(device, this));

    initTYPlusResources();
    ui.setupUi(this);
    resizeFonts();
    bindWidgets(ui.display,
                {ui.lblPendingSettingsCount, ui.chkSaveSettingsAutomatically,
                 ui.btnSavePendingSettings, ui.btnUndoPendingSettings});
    ui.frmUpdateNoticeBox->setVisible(showUpdateNotice);
    switchSubview(EasySetup);
}

void TYPlusMainView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui.retranslateUi(this);
    SubviewMainView::changeEvent(event);
}
