#include "typlusfblv50.h"

#include "familyapplicationdevice.h"
#include "typlustraits.h"
#include "typlusfblv50_p.h"
#include "typlusfblv50eep.h"

#include <zvdata.h>
#include <zvmessageview.h>
#include <zvpreset.h>

namespace {

// The first status byte of a unit with one of its menus open.
constexpr char MenuOpenState = 0x21;
// Moving the throttle channel here starts the unit's receiver scan.
constexpr unsigned char ReceiverScanChannel = 0;
constexpr short ReceiverScanValue = 1600;
constexpr int ParametersPerRequest = 16;

} // namespace

TYPlusFBLv50Private::TYPlusFBLv50Private(RotavisDriver *driver, const QString &portName,
                                         const QString &uniqueIdentifier)
    : FamilyDevicePrivate(driver, uniqueIdentifier, SYSPort(portName, FamilyDevice::PortRetries),
                          typlusTraits())
{ }

TYPlusFBLv50::TYPlusFBLv50(RotavisDriver *driver, const QString &portName,
                           const QString &uniqueIdentifier, const FamilyViewFactory &mainView)
    : FamilyDevice(*new TYPlusFBLv50Private(driver, portName, uniqueIdentifier))
{
    if (!start(QT_TR_NOOP("%1 on %2 - %3")))
        return;
    auto *parameters = new TYPlusFBLv50EEP(this);
    setData(parameters);
    showMainView(mainView);
    setPreset(new ZVPreset(this));
    QMetaObject::invokeMethod(parameters, "reload", Qt::QueuedConnection,
                              Q_ARG(quint16, TYPlusFBLv50EEP::idMin),
                              Q_ARG(quint16, TYPlusFBLv50EEP::idMax),
                              Q_ARG(int, ParametersPerRequest), Q_ARG(bool, false));
    followFirstRead(true);
}

TYPlusFBLv50::~TYPlusFBLv50() = default;

bool TYPlusFBLv50::verify(const SYSPort &port, QString &uniqueIdentifier)
{
    return FamilyApplicationDevice::probe(port, uniqueIdentifier, typlusTraits(), 5, 0);
}

bool TYPlusFBLv50::verify()
{
    Q_D(TYPlusFBLv50);
    TYCommandV5 command(port());
    if (isInitialized()) {
        d->status.clear();
        if (d->fftPolling) {
            if (!command.getFFt(d->status, d->fftAxis))
                return refuse("Spectrum poll");
            emit fftUpdated(d->status);
        } else {
            if (!command.getStatus(d->status))
                return refuse("Status poll");
            emit systemStatusUpdated(d->status);
        }
        return true;
    }

    return readIdentity(command, VersionsAndFeatures);
}

bool TYPlusFBLv50::enterMenuPoint(uchar Menu, uchar Point)
{
    return isInitialized() && TYCommandV5(port()).sendEnterMenu({Menu, Point});
}

bool TYPlusFBLv50::sendResetMenu(uchar Menu, uchar Point)
{
    return isInitialized() && TYCommandV5(port()).sendResetMenuCommand({Menu, Point});
}

bool TYPlusFBLv50::exitCurrentMenu()
{
    Q_D(TYPlusFBLv50);
    const char state = d->status.isEmpty() ? 0 : d->status.at(0);
    return isInitialized() && state == MenuOpenState && TYCommandV5(port()).sendExitMenu();
}

bool TYPlusFBLv50::startReceiverScan()
{
    return TYCommandV5(port()).sendStickControl(ReceiverScanChannel, ReceiverScanValue);
}

void TYPlusFBLv50::startFft(uchar axis)
{
    Q_D(TYPlusFBLv50);
    d->fftPolling = true;
    d->fftAxis = TYCommandV5::FftAxis(axis);
}

void TYPlusFBLv50::stopFft()
{
    d_func()->fftPolling = false;
}

void TYPlusFBLv50::showDeviceStatusUpdate(uchar Level)
{
    Q_D(TYPlusFBLv50);
    if (!d->progressShown) {
        d->progressPanel = new ZVMessageView(this, ZVMessageView::Progress);
        d->progressPanel->setHeader(tr("Collecting Information"));
        d->progressPanel->setCurrentTask(tr("Reading data from device."));
        d->progressPanel->setDescription(tr("Please wait..."));
        d->progressPanel->resetProgress();
        overrideView(d->progressPanel);
        d->progressBase = 50;
        d->progressShown = true;
    }
    // The page area may have freed the panel; the read goes on without it.
    if (!d->progressPanel)
        return;
    // A read may report a little past 100 on its last block.
    const int level = qMin<int>(Level, 100);
    d->progressPanel->setProgress(d->progressBase - (100 - level) / 2);
}

void TYPlusFBLv50::updateProgressWindow()
{
    Q_D(TYPlusFBLv50);
    if (d->progressBase != 100) {
        QMetaObject::invokeMethod(preset(), "reload", Qt::QueuedConnection);
        d->progressBase = 100;
        return;
    }
    restoreView();
    if (d->progressPanel)
        d->progressPanel->deleteLater();
    followFirstRead(false);
    d->progressShown = false;
}

void TYPlusFBLv50::followFirstRead(bool follow)
{
    // Direct calls: the data set, the preset store and the device share the main thread. The
    // device keeps its own connections to the data set.
    const auto link = [this, follow](auto *source, auto progress, auto finished) {
        if (follow) {
            connect(source, progress, this, &TYPlusFBLv50::showDeviceStatusUpdate);
            connect(source, finished, this, &TYPlusFBLv50::updateProgressWindow);
        } else {
            disconnect(source, progress, this, &TYPlusFBLv50::showDeviceStatusUpdate);
            disconnect(source, finished, this, &TYPlusFBLv50::updateProgressWindow);
        }
    };
    link(preset(), &ZVPreset::progressViewUpdated, &ZVPreset::dataUpdateFinished);
    link(data(), &ZVData::progressViewUpdated, &ZVData::dataUpdateFinished);
}
