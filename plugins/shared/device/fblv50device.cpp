/*
 * Drives a unit on firmware 5.0. readParameters() attaches data, main view and preset store and
 * queues the first read. Its progress signals feed a panel through showDeviceStatusUpdate(), and
 * its finish signals, via updateProgressWindow(), chain the preset reload and then take the panel
 * down. verify() reads the unit's identity until the device is initialized. After that, each tick
 * polls either the status or, after startFft(), a spectrum block, and emits the reply. Menu slots
 * send only while initialized, and exitCurrentMenu() relies on the last polled status.
 */
#include "fblv50device.h"

#include "fblv50device_p.h"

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

FBLv50DevicePrivate::FBLv50DevicePrivate(RotavisDriver *driver, const QString &portName,
                                         const QString &uniqueIdentifier,
                                         const FamilyTraits &traits,
                                         const FamilyLoadingTexts &loadingTexts)
    : FamilyDevicePrivate(driver, uniqueIdentifier, SYSPort(portName, FamilyDevice::PortRetries),
                          traits)
    , loadingTexts(loadingTexts)
{ }

FBLv50Device::FBLv50Device(RotavisDriver *driver, const QString &portName,
                           const QString &uniqueIdentifier, const FamilyTraits &traits,
                           const FamilyLoadingTexts &loadingTexts)
    : FBLv50Device(
            *new FBLv50DevicePrivate(driver, portName, uniqueIdentifier, traits, loadingTexts))
{ }

FBLv50Device::FBLv50Device(FBLv50DevicePrivate &dd)
    : FamilyDevice(dd)
{ }

FBLv50Device::~FBLv50Device() = default;

// Data and preset must exist before followFirstRead() connects to their signals. The reload is
// queued, so it runs on a later event loop pass, after the connections made below, and no early
// progress is lost.
void FBLv50Device::readParameters(ZVData *parameters, quint16 idMin, quint16 idMax,
                                  const FamilyViewFactory &mainView)
{
    setData(parameters);
    showMainView(mainView);
    setPreset(new ZVPreset(this));
    QMetaObject::invokeMethod(parameters, "reload", Qt::QueuedConnection, Q_ARG(quint16, idMin),
                              Q_ARG(quint16, idMax), Q_ARG(int, ParametersPerRequest),
                              Q_ARG(bool, false));
    followFirstRead(true);
}

bool FBLv50Device::verify()
{
    Q_D(FBLv50Device);
    TYCommandV5 command(port());
    // Once initialized, the reply buffer is cleared before each poll, and the fftPolling flag
    // chooses spectrum or status. exitCurrentMenu() later reads the first byte of whichever reply
    // is held.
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

    // Until initialized, every tick retries the identity read with versions and features.
    return readIdentity(command, VersionsAndFeatures);
}

bool FBLv50Device::enterMenuPoint(uchar Menu, uchar Point)
{
    return isInitialized() && TYCommandV5(port()).sendEnterMenu({Menu, Point});
}

bool FBLv50Device::sendResetMenu(uchar Menu, uchar Point)
{
    return isInitialized() && TYCommandV5(port()).sendResetMenuCommand({Menu, Point});
}

bool FBLv50Device::exitCurrentMenu()
{
    Q_D(FBLv50Device);
    // An empty status, whether there has been no poll yet or it was just cleared, reads as state
    // 0, which never matches MenuOpenState, so no exit is sent.
    const char state = d->status.isEmpty() ? 0 : d->status.at(0);
    return isInitialized() && state == MenuOpenState && TYCommandV5(port()).sendExitMenu();
}

bool FBLv50Device::startReceiverScan()
{
    // Families whose units lack the stick command get the base class's answer and send nothing.
    if (!d_func()->traits.startsReceiverScan)
        return ZVDevice::startReceiverScan();
    return TYCommandV5(port()).sendStickControl(ReceiverScanChannel, ReceiverScanValue);
}

void FBLv50Device::startFft(uchar axis)
{
    Q_D(FBLv50Device);
    d->fftPolling = true;
    // Takes effect on the next keep-alive tick, where verify() reads both fields.
    d->fftAxis = TYCommandV5::FftAxis(axis);
}

void FBLv50Device::stopFft()
{
    d_func()->fftPolling = false;
}

void FBLv50Device::showDeviceStatusUpdate(uchar Level)
{
    Q_D(FBLv50Device);
    // The first progress report of a read builds the panel and starts the parameter phase at base
    // 50.
    if (!d->progressShown) {
        d->progressPanel = new ZVMessageView(this, ZVMessageView::Progress);
        const FamilyLoadingTexts &texts = d->loadingTexts;
        d->progressPanel->setHeader(texts.text(texts.header));
        d->progressPanel->setCurrentTask(texts.text(texts.task));
        d->progressPanel->setDescription(texts.text(texts.description));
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
    // Maps each phase onto half the bar: base 50, level 40 gives 50 - 30 = 20; base 100, level 40
    // gives 70; level 100 gives the base itself.
    d->progressPanel->setProgress(d->progressBase - (100 - level) / 2);
}

// Runs on either source's finish signal. The first finish queues the preset reload and moves the
// base to 100, and the next one ends the read.
void FBLv50Device::updateProgressWindow()
{
    Q_D(FBLv50Device);
    if (d->progressBase != 100) {
        QMetaObject::invokeMethod(preset(), "reload", Qt::QueuedConnection);
        d->progressBase = 100;
        return;
    }
    restoreView();
    if (d->progressPanel)
        d->progressPanel->deleteLater();
    // Disconnecting keeps later reloads from driving a panel. progressShown false lets a new read
    // build a fresh panel, which resets the base to 50.
    followFirstRead(false);
    d->progressShown = false;
}

// Connects or disconnects the preset store's and the data set's progress and finish signals to the
// two panel slots, always both sources together.
void FBLv50Device::followFirstRead(bool follow)
{
    // Direct calls: the data set, the preset store and the device share the main thread. The
    // device keeps its own connections to the data set.
    const auto link = [this, follow](auto *source, auto progress, auto finished) {
        if (follow) {
            connect(source, progress, this, &FBLv50Device::showDeviceStatusUpdate);
            connect(source, finished, this, &FBLv50Device::updateProgressWindow);
        } else {
            disconnect(source, progress, this, &FBLv50Device::showDeviceStatusUpdate);
            disconnect(source, finished, this, &FBLv50Device::updateProgressWindow);
        }
    };
    link(preset(), &ZVPreset::progressViewUpdated, &ZVPreset::dataUpdateFinished);
    link(data(), &ZVData::progressViewUpdated, &ZVData::dataUpdateFinished);
}
