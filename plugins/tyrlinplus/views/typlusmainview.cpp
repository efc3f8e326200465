/*
 * Builds the family main view on the subview base. It adds the custom control-behave subview,
 * builds the form and binds its display and pending-settings widgets. It shows or hides the update
 * notice and starts on the easy-setup subview. Each generation's view picks only its class name,
 * used in the undefined-index warning, and whether the notice shows; a 3.1 unit shows it, as 1 <
 * 2, while a 3.2 unit does not.
 */
#include "typlusmainview.h"

#include "typluscustomcontrolbehaveview.h"
#include "typlusresources.h"

#include <zvdevice.h>

namespace {
QString undefinedIndexText(const QString &className)
{
    // For "TYPlusFBLv40MainView", the text reads "Warning: TYPlusFBLv40MainView::switchSubview
    // undefined index".
    return QStringLiteral("Warning: %1::switchSubview undefined index").arg(className);
}
} // namespace

TYPlusMainView::TYPlusMainView(ZVDevice *device, ZVDeviceView *parentView, const QString &className,
                               bool showUpdateNotice)
    : SubviewMainView(device, parentView, undefinedIndexText(className), SubviewCount)
{
    setSubview(CustomControlBehave, new TYPlusCustomControlBehaveView(device, this));

    // This runs before setupUi, because the form shows the family's pictures.
    initTYPlusResources();
    ui.setupUi(this);
    resizeFonts();
    bindWidgets(ui.display,
                {ui.lblPendingSettingsCount, ui.chkSaveSettingsAutomatically,
                 ui.btnSavePendingSettings, ui.btnUndoPendingSettings});
    ui.frmUpdateNoticeBox->setVisible(showUpdateNotice);
    // The easy-setup subview is switched to last, once the form and subviews exist.
    switchSubview(EasySetup);
}

void TYPlusMainView::changeEvent(QEvent *event)
{
    // The form is retranslated before the base sees the event, and every event still reaches the
    // base.
    if (event->type() == QEvent::LanguageChange)
        ui.retranslateUi(this);
    SubviewMainView::changeEvent(event);
}

// Firmware 3.2.0 and later need no update; an older 3.x does.
TYPlusFBLv32MainView::TYPlusFBLv32MainView(ZVDevice *device, ZVDeviceView *parentView)
    : TYPlusMainView(device, parentView, QStringLiteral("TYPlusFBLv32MainView"),
                     qint32(device->firmwareVersionMinor()) < 2)
{ }

TYPlusFBLv40MainView::TYPlusFBLv40MainView(ZVDevice *device, ZVDeviceView *parentView)
    : TYPlusMainView(device, parentView, QStringLiteral("TYPlusFBLv40MainView"), false)
{ }

TYPlusFBLv41MainView::TYPlusFBLv41MainView(ZVDevice *device, ZVDeviceView *parentView)
    : TYPlusMainView(device, parentView, QStringLiteral("TYPlusFBLv41MainView"), false)
{ }

TYPlusFBLv42MainView::TYPlusFBLv42MainView(ZVDevice *device, ZVDeviceView *parentView)
    : TYPlusMainView(device, parentView, QStringLiteral("TYPlusFBLv42MainView"), false)
{ }
