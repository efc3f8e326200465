/*
 * Turns the unit's system-status packets into the main view's status line. showStatus takes the
 * state of each packet. A SystemReady packet also carries the gyro gain, read at offset 1, and,
 * from five bytes on, the attitude gain at offset 3, each shown as a value beside an LED picture.
 * The status label is rewritten only when the state differs from the last one shown; retranslate
 * and any change of a gain both clear that memory. The setup page switches the gyro display to
 * bank names through its signal, and it receives every MenuOpen packet.
 */
#include "fblv50statusline.h"

#include "fblv50easysetupview.h"
#include "fblv50systemstatus.h"

#include <fblv50device.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>

namespace {

// Gains within the thresholds are off; with bank switching the gyro channel picks the bank.
constexpr qint16 GyroGainThreshold = 12;
constexpr qint16 AttitudeGainThreshold = 13;
// A gyro value of 58 or more picks the high bank, -58 or less the low one, and anything between
// them the middle.
constexpr qint16 BankThreshold = 58;

} // namespace

class FBLv50StatusLinePrivate
{
public:
    // Translates in the main view's context that the Texts carry.
    QString text(const char *source) const
    {
        return QCoreApplication::translate(texts.context, source);
    }
    QString statusText(const QByteArray &status) const;
    QString menuName(qint8 menu) const;
    void showGyroGain(qint16 gyro);
    void showAttitudeGain(qint16 attitude);
    void showGain(QLabel *value, QLabel *led, const QString &text, const char *picture);
    void noteShownGain(qint16 &lastShown, qint16 gain);

    FBLv50StatusLine::Widgets widgets;
    FBLv50StatusLine::Texts texts;
    FBLv50StatusLine::Leds leds;
    FBLv50EasySetupView *setupPage;
    // The state whose text the status label shows; NoState forces the next packet's text.
    static constexpr quint8 NoState = 255;
    quint8 lastShownState = NoState;
    // The last gains shown, compared with each packet's gains to notice a change.
    qint16 lastGyroValue = 0;
    qint16 lastAttitudeValue = 0;
    bool bankSwitchActive = false;
};

QString FBLv50StatusLinePrivate::statusText(const QByteArray &status) const
{
    using namespace FBLv50SystemStatus;
    switch (state(status)) {
    case PowerUp:
        return text(texts.powerUp);
    case SensorInit:
        return text(texts.sensorInit);
    case RadioInit:
        return text(texts.radioInit);
    case SystemReady:
        return text(texts.systemReady);
    case MenuOpen:
        // The menu number is the packet's second byte, read as signed; a shorter packet shows no
        // text.
        return status.size() < 2 ? QString() : menuName(qint8(status.at(1))) + text(texts.menuOpen);
    default:
        return QString();
    }
}

QString FBLv50StatusLinePrivate::menuName(qint8 menu) const
{
    // Any number but the three known menus shows the unknown-menu text.
    switch (menu) {
    case FBLv50SystemStatus::ParameterMenu:
        return text(texts.parameterMenu);
    case FBLv50SystemStatus::SetupMenu:
        return text(texts.setupMenu);
    case FBLv50SystemStatus::ReceiverMenu:
        return text(texts.receiverMenu);
    default:
        return text(texts.unknownMenu);
    }
}

void FBLv50StatusLinePrivate::showGyroGain(qint16 gyro)
{
    // The bank replaces the LED and caption. The gyro value is not noted here, so a bank change
    // leaves the state text alone.
    if (bankSwitchActive) {
        widgets.gyroLed->hide();
        widgets.gyroCaption->hide();
        if (gyro >= BankThreshold)
            widgets.gyroGain->setText(text(texts.bank[0]));
        else if (gyro <= -BankThreshold)
            widgets.gyroGain->setText(text(texts.bank[2]));
        else
            widgets.gyroGain->setText(text(texts.bank[1]));
        return;
    }
    widgets.gyroCaption->show();
    // With threshold 12, a gain of 12 shows heading lock, -12 shows normal, and -11 to 11 show
    // off.
    if (gyro >= GyroGainThreshold)
        showGain(widgets.gyroGain, widgets.gyroLed,
                 QString::number(gyro) + text(texts.gyroHeadingLock), leds.headingLock);
    else if (gyro <= -GyroGainThreshold)
        showGain(widgets.gyroGain, widgets.gyroLed, QString::number(gyro) + text(texts.gyroNormal),
                 leds.normal);
    else
        showGain(widgets.gyroGain, widgets.gyroLed, text(texts.off), leds.off);
    noteShownGain(lastGyroValue, gyro);
}

void FBLv50StatusLinePrivate::showAttitudeGain(qint16 attitude)
{
    // There is no negative mode: any value below 13 shows off.
    if (attitude >= AttitudeGainThreshold)
        showGain(widgets.attitudeGain, widgets.attitudeLed, QString::number(attitude),
                 leds.attitude);
    else
        showGain(widgets.attitudeGain, widgets.attitudeLed, text(texts.off), leds.off);
    noteShownGain(lastAttitudeValue, attitude);
}

void FBLv50StatusLinePrivate::showGain(QLabel *value, QLabel *led, const QString &text,
                                       const char *picture)
{
    value->setText(text);
    value->show();
    led->setPixmap(QPixmap(QString::fromLatin1(picture)));
    led->show();
}

// A gain that changed brings the state text back with it.
void FBLv50StatusLinePrivate::noteShownGain(qint16 &lastShown, qint16 gain)
{
    if (gain != lastShown) {
        lastShown = gain;
        lastShownState = NoState;
    }
}

FBLv50StatusLine::FBLv50StatusLine(const Widgets &widgets, const Texts &texts, const Leds &leds,
                                   FBLv50EasySetupView *setupPage, QObject *parent)
    : QObject(parent)
    , d_ptr(new FBLv50StatusLinePrivate{widgets, texts, leds, setupPage})
{
    connect(setupPage, &FBLv50EasySetupView::bankSwitchActive, this,
            &FBLv50StatusLine::setBankSwitchActive);
}

FBLv50StatusLine::~FBLv50StatusLine() = default;

void FBLv50StatusLine::follow(FBLv50Device *device)
{
    connect(device, &FBLv50Device::systemStatusUpdated, this, &FBLv50StatusLine::showStatus);
}

void FBLv50StatusLine::retranslate()
{
    // The label keeps its old language until the next packet rewrites it.
    d_func()->lastShownState = FBLv50StatusLinePrivate::NoState;
}

void FBLv50StatusLine::showStatus(QByteArray &status)
{
    Q_D(FBLv50StatusLine);
    using namespace FBLv50SystemStatus;
    if (status.isEmpty())
        return;
    const qint8 shownState = state(status);
    // Other states leave the gain widgets as they were.
    if (shownState == SystemReady && status.size() >= 3) {
        d->showGyroGain(value16(status, 1));
        if (status.size() >= 5) {
            d->showAttitudeGain(value16(status, 3));
        } else {
            d->widgets.attitudeGain->hide();
            d->widgets.attitudeLed->hide();
        }
    }
    // Gain changes reset lastShownState, so a gain update also rewrites the text.
    if (d->lastShownState != quint8(shownState)) {
        d->widgets.status->setText(d->statusText(status));
        d->lastShownState = quint8(shownState);
    }
    // Every MenuOpen packet reaches the setup page, not only those that change the text.
    if (shownState == MenuOpen)
        d->setupPage->menuStatusUpdated(status);
}

void FBLv50StatusLine::setBankSwitchActive(bool active)
{
    // Takes effect from the next packet's gyro gain.
    d_func()->bankSwitchActive = active;
}
