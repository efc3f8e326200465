#include "typlusfblv50mainview.h"

#include "typlusfbl50form.h"
#include "typlusfblv50controlstyleview.h"
#include "typlusfblv50easysetupview.h"
#include "typlusfblv50mainview_p.h"
#include "typlusfblv50quicktrimview.h"
#include "typlusfblv50swashplatemixerview.h"
#include "typlusfblv50zizezodview.h"

#include <fblv50device.h>
#include <typlusresources.h>

namespace {

const FBLv50StatusLine::Texts StatusTexts = {
        "TYPlusFBLv50MainView",
        QT_TRANSLATE_NOOP("TYPlusFBLv50MainView", "Powerup"),
        QT_TRANSLATE_NOOP("TYPlusFBLv50MainView", "Sensor init"),
        QT_TRANSLATE_NOOP("TYPlusFBLv50MainView", "Radio init"),
        QT_TRANSLATE_NOOP("TYPlusFBLv50MainView", "System ready"),
        QT_TRANSLATE_NOOP("TYPlusFBLv50MainView", " open"),
        QT_TRANSLATE_NOOP("TYPlusFBLv50MainView", "Parameter menu"),
        QT_TRANSLATE_NOOP("TYPlusFBLv50MainView", "Setup menu"),
        QT_TRANSLATE_NOOP("TYPlusFBLv50MainView", "Receiver menu"),
        QT_TRANSLATE_NOOP("TYPlusFBLv50MainView", "Error! No menu"),
        {QT_TRANSLATE_NOOP("TYPlusFBLv50MainView", "Flightmode/Bank 1"),
         QT_TRANSLATE_NOOP("TYPlusFBLv50MainView", "Flightmode/Bank 2"),
         QT_TRANSLATE_NOOP("TYPlusFBLv50MainView", "Flightmode/Bank 3")},
        QT_TRANSLATE_NOOP("TYPlusFBLv50MainView", " HL"),
        QT_TRANSLATE_NOOP("TYPlusFBLv50MainView", " Normal"),
        QT_TRANSLATE_NOOP("TYPlusFBLv50MainView", "off"),
};

const FBLv50StatusLine::Leds StatusLeds = {
        ":/TYPlus/Resources/png/small/StatusLED_black.png",
        ":/TYPlus/Resources/png/small/StatusLED_blue.png",
        ":/TYPlus/Resources/png/small/StatusLED_purple.png",
        ":/TYPlus/Resources/png/small/StatusLED_red.png",
};

} // namespace

TYPlusFBLv50MainViewPrivate::TYPlusFBLv50MainViewPrivate()
    : SubviewMainViewPrivate(undefinedIndexText(QStringLiteral("TYPlusFBLv50MainView")))
{ }

TYPlusFBLv50MainView::TYPlusFBLv50MainView(ZVDevice *device, ZVDeviceView *parentView)
    : SubviewMainView(*new TYPlusFBLv50MainViewPrivate, device, parentView, SubviewCount)
{
    Q_D(TYPlusFBLv50MainView);
    auto *setupPage = new TYPlusFBLv50EasySetupView(device, this);
    setSubview(EasySetup, setupPage);
    for (int bank = 0; bank < 3; ++bank)
        setSubview(ZizezodBank1 + bank, new TYPlusFBLv50ZizezodView(device, this, bank));
    for (int bank = 0; bank < 3; ++bank)
        setSubview(ControlStyleBank1 + bank, new TYPlusFBLv50ControlStyleView(device, this, bank));
    setSubview(SwashplateMixer, new TYPlusFBLv50SwashplateMixerView(device, this));
    setSubview(QuickTrim, new TYPlusFBLv50QuickTrimView(device, this));

    TYPlusForms::initResources();
    initTYPlusResources();
    d->ui.setupUi(this);
    resizeFonts();
    // No pending-changes bar: every change is stored automatically.
    bindWidgets(d->ui.display);
    d->ui.frmUpdateNoticeBox->hide();
    d->ui.lbl_unsavedChangesIcn->hide();
    d->ui.lbl_unsavedChangesText->hide();
    switchSubview(EasySetup);

    d->statusLine = std::make_unique<FBLv50StatusLine>(
            FBLv50StatusLine::Widgets{d->ui.lbl_systemStatus, d->ui.lbl_gyroGain,
                                      d->ui.lbl_gyroGainIcn, d->ui.lbl_gyroGainText,
                                      d->ui.lbl_attitudeGain, d->ui.lbl_attitudeGainIcn},
            StatusTexts, StatusLeds, setupPage);
    if (auto *unit = qobject_cast<FBLv50Device *>(device))
        d->statusLine->follow(unit);
    setAutostore(true);
}

TYPlusFBLv50MainView::~TYPlusFBLv50MainView() = default;

void TYPlusFBLv50MainView::changeEvent(QEvent *event)
{
    Q_D(TYPlusFBLv50MainView);
    if (event->type() == QEvent::LanguageChange) {
        d->ui.retranslateUi(this);
        d->statusLine->retranslate();
    }
    SubviewMainView::changeEvent(event);
}
