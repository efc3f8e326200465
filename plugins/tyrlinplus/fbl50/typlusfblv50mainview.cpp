#include "typlusfblv50mainview.h"

#include "typlusfbl50form.h"
#include "typlusfblv50controlstyleview.h"
#include "typlusfblv50easysetupview.h"
#include "typlusfblv50mainview_p.h"
#include "typlusfblv50quicktrimview.h"
#include "typlusfblv50swashplatemixerview.h"
#include "fblv50systemstatus.h"
#include "typlusfblv50zizezodview.h"

#include <typlusresources.h>
#include <zvdevice.h>

namespace {

const char BlackLed[] = ":/TYPlus/Resources/png/small/StatusLED_black.png";
const char BlueLed[] = ":/TYPlus/Resources/png/small/StatusLED_blue.png";
const char PurpleLed[] = ":/TYPlus/Resources/png/small/StatusLED_purple.png";
const char RedLed[] = ":/TYPlus/Resources/png/small/StatusLED_red.png";

// Gains within the thresholds are off; with bank switching the gyro channel picks the bank.
constexpr qint16 GyroGainThreshold = 12;
constexpr qint16 AttitudeGainThreshold = 13;
constexpr qint16 BankThreshold = 58;

} // namespace

TYPlusFBLv50MainViewPrivate::TYPlusFBLv50MainViewPrivate()
    : SubviewMainViewPrivate(
            QStringLiteral("Warning: TYPlusFBLv50MainView::switchSubview undefined index"))
{ }

QString TYPlusFBLv50MainViewPrivate::statusText(const QByteArray &status) const
{
    using namespace FBLv50SystemStatus;
    switch (state(status)) {
    case PowerUp:
        return TYPlusFBLv50MainView::tr("Powerup");
    case SensorInit:
        return TYPlusFBLv50MainView::tr("Sensor init");
    case RadioInit:
        return TYPlusFBLv50MainView::tr("Radio init");
    case SystemReady:
        return TYPlusFBLv50MainView::tr("System ready");
    case MenuOpen:
        return status.size() < 2
                ? QString()
                : menuName(qint8(status.at(1))) + TYPlusFBLv50MainView::tr(" open");
    default:
        return QString();
    }
}

QString TYPlusFBLv50MainViewPrivate::menuName(qint8 menu) const
{
    switch (menu) {
    case FBLv50SystemStatus::ParameterMenu:
        return TYPlusFBLv50MainView::tr("Parameter menu");
    case FBLv50SystemStatus::SetupMenu:
        return TYPlusFBLv50MainView::tr("Setup menu");
    case FBLv50SystemStatus::ReceiverMenu:
        return TYPlusFBLv50MainView::tr("Receiver menu");
    default:
        return TYPlusFBLv50MainView::tr("Error! No menu");
    }
}

void TYPlusFBLv50MainViewPrivate::showGyroGain(qint16 gyro)
{
    if (bankSwitchActive) {
        ui.lbl_gyroGainIcn->hide();
        ui.lbl_gyroGainText->hide();
        if (gyro >= BankThreshold)
            ui.lbl_gyroGain->setText(TYPlusFBLv50MainView::tr("Flightmode/Bank 1"));
        else if (gyro <= -BankThreshold)
            ui.lbl_gyroGain->setText(TYPlusFBLv50MainView::tr("Flightmode/Bank 3"));
        else
            ui.lbl_gyroGain->setText(TYPlusFBLv50MainView::tr("Flightmode/Bank 2"));
        return;
    }
    ui.lbl_gyroGainText->show();
    if (gyro >= GyroGainThreshold)
        showGain(ui.lbl_gyroGain, ui.lbl_gyroGainIcn,
                 QString::number(gyro) + TYPlusFBLv50MainView::tr(" HL"), BlueLed);
    else if (gyro <= -GyroGainThreshold)
        showGain(ui.lbl_gyroGain, ui.lbl_gyroGainIcn,
                 QString::number(gyro) + TYPlusFBLv50MainView::tr(" Normal"), PurpleLed);
    else
        showGain(ui.lbl_gyroGain, ui.lbl_gyroGainIcn, TYPlusFBLv50MainView::tr("off"), BlackLed);
    noteShownGain(lastGyroValue, gyro);
}

void TYPlusFBLv50MainViewPrivate::showAttitudeGain(qint16 attitude)
{
    if (attitude >= AttitudeGainThreshold)
        showGain(ui.lbl_attitudeGain, ui.lbl_attitudeGainIcn, QString::number(attitude), RedLed);
    else
        showGain(ui.lbl_attitudeGain, ui.lbl_attitudeGainIcn, TYPlusFBLv50MainView::tr("off"),
                 BlackLed);
    noteShownGain(lastAttitudeValue, attitude);
}

void TYPlusFBLv50MainViewPrivate::showGain(QLabel *value, QLabel *led, const QString &text,
                                           const char *picture)
{
    value->setText(text);
    value->show();
    led->setPixmap(QPixmap(QString::fromLatin1(picture)));
    led->show();
}

// A gain that changed brings the state text back with it.
void TYPlusFBLv50MainViewPrivate::noteShownGain(qint16 &lastShown, qint16 gain)
{
    if (gain != lastShown) {
        lastShown = gain;
        lastShownState = NoState;
    }
}

TYPlusFBLv50MainView::TYPlusFBLv50MainView(ZVDevice *device, ZVDeviceView *parentView)
    : SubviewMainView(*new TYPlusFBLv50MainViewPrivate, device, parentView, SubviewCount)
{
    Q_D(TYPlusFBLv50MainView);
    d->setupPage = new TYPlusFBLv50EasySetupView(device, this);
    setSubview(EasySetup, d->setupPage);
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

    connect(device, SIGNAL(systemStatusUpdated(QByteArray &)), this,
            SLOT(updateStatusLabel(QByteArray &)));
    connect(d->setupPage, &TYPlusFBLv50EasySetupView::bankSwitchActive, this,
            &TYPlusFBLv50MainView::bankswitchActive);
    setAutostore(true);
}

TYPlusFBLv50MainView::~TYPlusFBLv50MainView() = default;

void TYPlusFBLv50MainView::changeEvent(QEvent *event)
{
    Q_D(TYPlusFBLv50MainView);
    if (event->type() == QEvent::LanguageChange) {
        d->ui.retranslateUi(this);
        // The next packet puts the status text back in the new language.
        d->lastShownState = TYPlusFBLv50MainViewPrivate::NoState;
    }
    SubviewMainView::changeEvent(event);
}

void TYPlusFBLv50MainView::updateStatusLabel(QByteArray &status)
{
    Q_D(TYPlusFBLv50MainView);
    using namespace FBLv50SystemStatus;
    if (status.isEmpty())
        return;
    const qint8 shownState = state(status);
    if (shownState == SystemReady && status.size() >= 3) {
        d->showGyroGain(value16(status, 1));
        if (status.size() >= 5) {
            d->showAttitudeGain(value16(status, 3));
        } else {
            d->ui.lbl_attitudeGain->hide();
            d->ui.lbl_attitudeGainIcn->hide();
        }
    }
    if (d->lastShownState != quint8(shownState)) {
        d->ui.lbl_systemStatus->setText(d->statusText(status));
        d->lastShownState = quint8(shownState);
    }
    if (shownState == MenuOpen)
        d->setupPage->menuStatusUpdated(status);
}

void TYPlusFBLv50MainView::bankswitchActive(bool Active)
{
    d_func()->bankSwitchActive = Active;
}
