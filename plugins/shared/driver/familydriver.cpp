/*
 * Runs a family's scan and turns its results into devices. scan() lists the serial ports through a
 * filter built from the settings and runs the probe chain on each port that is still accepted. It
 * posts each hit to scanSuccess() as a queued call, then posts finishScan(). scanSuccess() builds
 * and lists devices through FamilyDriverPrivate::deliver(). Results and the scan's end that arrive
 * while a device is being built are deferred until it is listed. The settings hold the port
 * selection and the device defaults.
 */
#include "familydriver.h"

#include "familydriver_p.h"
#include "familydriverconfigwidget.h"

#include <familytraits.h>
#include <probesession.h>
#include <rotavislogging.h>

#include <QIcon>
#include <QPointer>

#include <utility>

namespace {

SerialPortFilter scanFilter(const RotavisDriverConfig &settings)
{
    SerialPortFilter filter;
    filter.skippedDescriptions = QStringList(QStringLiteral("bluetooth"));
    filter.callOutNamesOnly = true;
    filter.skippedNames = QStringList(QStringLiteral("cu.Bluetooth-Incoming-Port"));
    // With ConnectAllPortsKey true, its default, the listed ports are the ones skipped; with
    // false, only the listed ports are scanned.
    filter.listedPorts
            = settings.value(QLatin1String(PortListKey), RotavisDriverConfig::DriverSettings)
                      .toStringList();
    // "Only use selected ports" stores no value, which reads as false.
    filter.listedPortsExcluded
            = settings.value(QLatin1String(ConnectAllPortsKey), RotavisDriverConfig::DriverSettings)
                      .toBool();
    return filter;
}

} // namespace

FamilyDriverPrivate::FamilyDriverPrivate(const FamilyTraits &traits,
                                         const QVector<FamilyDriver::Probe> &probes)
    : RotavisDriverPrivate(QLatin1String(traits.name), QLatin1String(traits.description),
                           QLatin1String(traits.legalCopyright), traits.icon())
    , traits(traits)
    , probes(probes)
{ }

const FamilyDriver::Probe *FamilyDriverPrivate::acceptingProbe(const SerialPortRecord &port,
                                                               QString &uniqueIdentifier) const
{
    const ProbeSession session(port, ProbeTiming());
    // A port that cannot be opened is treated like one with no unit, and nothing is logged for it.
    if (!session.isOpen())
        return nullptr;
    const FamilyDriver::Probe *accepting = nullptr;
    for (const FamilyDriver::Probe &probe : probes) {
        // After a hit, only probes marked runsAfterHit still run, and a later hit replaces the
        // earlier one. Example: chain A, B (runsAfterHit), C; A hits, B still runs and wins if it
        // hits, and C is skipped.
        if (accepting && !probe.runsAfterHit)
            continue;
        if (session.probe<SYSPort>(probe.name, [&](SYSPort &line) {
                return probe.accepts(line, uniqueIdentifier);
            }))
            accepting = &probe;
    }
    if (!accepting) {
        qCDebug(rotavisScan).noquote() << "No" << name << "unit on" << port.systemLocation;
        return nullptr;
    }
    return accepting;
}

FamilyDriver::FamilyDriver(const FamilyTraits &traits, const QVector<Probe> &probes,
                           ConfigPage page, QObject *parent)
    : FamilyDriver(*new FamilyDriverPrivate(traits, probes), page, parent)
{ }

FamilyDriver::FamilyDriver(FamilyDriverPrivate &dd, ConfigPage page, QObject *parent)
    : RotavisDriver(dd, parent)
{
    // Settings are loaded before the page is built, because ConfigPage expects them loaded.
    loadConfiguration();
    // Borrowed by the host's settings dialog, never parented: the driver frees it.
    setConfigurationWidget(page(this));
    const QString translations = QLatin1String(dd.traits.translations);
    addTranslatorFile(translations + QLatin1String(dd.traits.catalogue));
    addTranslatorFile(translations + QStringLiteral("zvplugin_"));
}

FamilyDriver::~FamilyDriver()
{
    delete configurationWidget();
}

void FamilyDriver::loadConfiguration()
{
    Q_D(FamilyDriver);
    RotavisDriverConfig &settings = config();
    // The defaults are inserted before load(), so saved values can replace them.
    settings.clear();
    settings.insertValue(QLatin1String(ConnectAllPortsKey), true,
                         RotavisDriverConfig::DriverSettings);
    settings.insertValue(QStringLiteral("deviceName"), QLatin1String(d->traits.defaultDeviceName),
                         RotavisDriverConfig::DeviceDefaults);
    settings.insertValue(QStringLiteral("autostore"), true, RotavisDriverConfig::DeviceDefaults);
    settings.insertValue(QStringLiteral("keepAlive"), 500, RotavisDriverConfig::DeviceDefaults);
    settings.load();
}

void FamilyDriver::saveConfiguration()
{
    // The widget is always the FamilyDriverConfigWidget that ConfigPage returned in the
    // constructor.
    auto *page = static_cast<FamilyDriverConfigWidget *>(configurationWidget());
    // Under the driver's lock: a scan may be copying the settings meanwhile.
    syncConfig(page->currentConfig());
    config().save();
}

void FamilyDriver::scan()
{
    Q_D(FamilyDriver);
    startScan();
    const QList<SerialPortRecord> ports = availableSerialPorts(scanFilter(configSnapshot()));
    for (const SerialPortRecord &port : ports) {
        // Settings saved while the scan runs hold for every port it has still to probe.
        if (!scanFilter(configSnapshot()).accepts(port))
            continue;
        QString uniqueIdentifier;
        const Probe *accepting = d->acceptingProbe(port, uniqueIdentifier);
        if (!accepting)
            continue;
        // Only the probe's kind travels in the queued call; deliver() finds the probe again by
        // that kind.
        QMetaObject::invokeMethod(this, "scanSuccess", Qt::QueuedConnection,
                                  Q_ARG(int, accepting->kind), Q_ARG(QString, port.systemLocation),
                                  Q_ARG(QString, uniqueIdentifier));
    }
    // After every result: the next scan waits for the flag.
    QMetaObject::invokeMethod(this, "finishScan", Qt::QueuedConnection);
}

void FamilyDriver::scanSuccess(int deviceType, QString portname, QString uniqueIdentifier)
{
    Q_D(FamilyDriver);
    // Re-entered while a device's constructor lets events run: the result waits in deferred, in
    // arrival order.
    if (d->delivering) {
        d->deferred.append({deviceType, portname, uniqueIdentifier});
        return;
    }
    // A device's constructor may end up destroying the driver; alive turns null, and then d is
    // never touched again.
    const QPointer<FamilyDriver> alive(this);
    d->delivering = true;
    d->deliver(deviceType, portname, uniqueIdentifier);
    while (alive && !d->deferred.isEmpty()) {
        const FamilyDriverPrivate::Found found = d->deferred.takeFirst();
        d->deliver(found.deviceType, found.portName, found.uniqueIdentifier);
    }
    if (!alive)
        return;
    d->delivering = false;
    // A finishScan() that arrived during delivery runs now, once, after every deferred result, and
    // the flag is reset.
    if (std::exchange(d->endDeferred, false))
        stopScan();
}

void FamilyDriver::finishScan()
{
    Q_D(FamilyDriver);
    if (d->delivering)
        d->endDeferred = true;
    else
        stopScan();
}

void FamilyDriverPrivate::deliver(int deviceType, const QString &portName,
                                  const QString &uniqueIdentifier)
{
    Q_Q(FamilyDriver);
    // A kind no probe carries is dropped. With duplicate kinds, the first probe of that kind
    // builds the device.
    const auto probe = std::find_if(
            probes.cbegin(), probes.cend(),
            [deviceType](const FamilyDriver::Probe &p) { return p.kind == deviceType; });
    if (probe == probes.cend())
        return;
    RotavisDevice *device = probe->create(q, portName, uniqueIdentifier);
    // A device that failed while it was built has ejected itself; the driver frees it.
    const RotavisDevice::State state = device->currentState();
    // An Initializing device is always listed; a Ready one only when the family's traits allow it.
    if (state == RotavisDevice::Initializing
        || (traits.listsReadyDevices && state == RotavisDevice::Ready))
        q->addDevice(device);
}
