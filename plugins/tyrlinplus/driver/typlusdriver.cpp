#include "typlusdriver.h"

#include "typlusdriverconfigwidget.h"
#include "typlusviews.h"

#include <probesession.h>
#include <rotavislogging.h>
#include <typluscompatibility.h>
#include <typlusfblv32.h>
#include <typlusfblv40.h>
#include <typlusfblv41.h>
#include <typlusfblv42.h>
#include <typlusfblv50.h>
#include <typlusrecovery.h>
#include <typlusresources.h>

namespace {

const char DriverName[] = "Tyrlin Plus";

struct Probe
{
    const char *name;
    TYPlusDriver::DeviceKind kind;
    bool (*accepts)(const SYSPort &port, QString &uniqueIdentifier);
};

// The first probe that accepts a unit names its device class.
const Probe ProbeChain[] = {
        {"FBL 4.0", TYPlusDriver::FBLv40, &TYPlusFBLv40::verify},
        {"FBL 3.2", TYPlusDriver::FBLv32, &TYPlusFBLv32::verify},
        {"FBL 5.0", TYPlusDriver::FBLv50, &TYPlusFBLv50::verify},
        {"FBL 4.2", TYPlusDriver::FBLv42, &TYPlusFBLv42::verify},
        {"FBL 4.1", TYPlusDriver::FBLv41, &TYPlusFBLv41::verify},
        {"unsupported firmware", TYPlusDriver::Compatibility, &TYPlusCompatibility::verify},
        {"recovery", TYPlusDriver::Recovery, &TYPlusRecovery::verify},
};

SerialPortFilter scanFilter(const RotavisDriverConfig &settings)
{
    SerialPortFilter filter;
    filter.skippedDescriptions = QStringList(QStringLiteral("bluetooth"));
    filter.callOutNamesOnly = true;
    filter.skippedNames = QStringList(QStringLiteral("cu.Bluetooth-Incoming-Port"));
    filter.listedPorts
            = settings.value(QStringLiteral("portList"), RotavisDriverConfig::DriverSettings)
                      .toStringList();
    // "Only use selected ports" stores no value, which reads as false.
    filter.listedPortsExcluded
            = settings.value(QStringLiteral("connectAllPorts"), RotavisDriverConfig::DriverSettings)
                      .toBool();
    return filter;
}

// The probe that accepts the unit on the port, or null. The port is closed again when this
// returns: the device made from the result opens it on the main thread, and finds it locked
// while the probes still hold it.
const Probe *acceptingProbe(const SerialPortRecord &port, QString &uniqueIdentifier)
{
    const ProbeSession session(port, ProbeTiming());
    if (!session.isOpen())
        return nullptr;
    const auto accepting
            = std::find_if(std::begin(ProbeChain), std::end(ProbeChain), [&](const Probe &probe) {
                  return session.probe<SYSPort>(probe.name, [&](SYSPort &line) {
                      return probe.accepts(line, uniqueIdentifier);
                  });
              });
    if (accepting == std::end(ProbeChain)) {
        qCDebug(rotavisScan).noquote() << "No Tyrlin Plus unit on" << port.systemLocation;
        return nullptr;
    }
    return accepting;
}

RotavisDevice *createDevice(TYPlusDriver *driver, int kind, const QString &port,
                            const QString &uniqueIdentifier)
{
    switch (kind) {
    case TYPlusDriver::Recovery:
        return new TYPlusRecovery(driver, port, uniqueIdentifier, &TYPlusViews::recoveryView);
    case TYPlusDriver::Compatibility:
        return new TYPlusCompatibility(driver, port, uniqueIdentifier,
                                       &TYPlusViews::compatibilityView);
    case TYPlusDriver::FBLv32:
        return new TYPlusFBLv32(driver, port, uniqueIdentifier, &TYPlusViews::fblv32MainView);
    case TYPlusDriver::FBLv40:
        return new TYPlusFBLv40(driver, port, uniqueIdentifier, &TYPlusViews::fblv40MainView);
    case TYPlusDriver::FBLv41:
        return new TYPlusFBLv41(driver, port, uniqueIdentifier, &TYPlusViews::fblv41MainView);
    case TYPlusDriver::FBLv42:
        return new TYPlusFBLv42(driver, port, uniqueIdentifier, &TYPlusViews::fblv42MainView);
    case TYPlusDriver::FBLv50:
        return new TYPlusFBLv50(driver, port, uniqueIdentifier, &TYPlusViews::fblv50MainView);
    default:
        return nullptr;
    }
}

} // namespace

TYPlusDriver::TYPlusDriver(QObject *parent)
    : RotavisDriver(QLatin1String(DriverName), QStringLiteral("Rotavis Tyrlin Plus Plugin"),
                    QStringLiteral("Copyright (C) Zorvan GmbH. All rights reserved."), typlusIcon(),
                    parent)
{
    loadConfiguration();
    // Borrowed by the host's settings dialog, never parented: the driver frees it.
    setConfigurationWidget(new TYPlusDriverConfigWidget(this));
    addTranslatorFile(QStringLiteral(":/TYPlus/translations/tyrlinplus_"));
    addTranslatorFile(QStringLiteral(":/TYPlus/translations/zvplugin_"));
}

TYPlusDriver::~TYPlusDriver()
{
    delete configurationWidget();
}

void TYPlusDriver::loadConfiguration()
{
    RotavisDriverConfig &settings = config();
    settings.clear();
    settings.insertValue(QStringLiteral("connectAllPorts"), true,
                         RotavisDriverConfig::DriverSettings);
    settings.insertValue(QStringLiteral("deviceName"), QLatin1String(DriverName),
                         RotavisDriverConfig::DeviceDefaults);
    settings.insertValue(QStringLiteral("autostore"), true, RotavisDriverConfig::DeviceDefaults);
    settings.insertValue(QStringLiteral("keepAlive"), 500, RotavisDriverConfig::DeviceDefaults);
    settings.load();
}

void TYPlusDriver::saveConfiguration()
{
    auto *page = static_cast<TYPlusDriverConfigWidget *>(configurationWidget());
    // Under the driver's lock: a scan may be copying the settings meanwhile.
    syncConfig(page->currentConfig());
    config().save();
}

void TYPlusDriver::scan()
{
    startScan();
    const QList<SerialPortRecord> ports = availableSerialPorts(scanFilter(configSnapshot()));
    for (const SerialPortRecord &port : ports) {
        // Settings saved while the scan runs hold for every port it has still to probe.
        if (!scanFilter(configSnapshot()).accepts(port))
            continue;
        QString uniqueIdentifier;
        const Probe *accepting = acceptingProbe(port, uniqueIdentifier);
        if (!accepting)
            continue;
        QMetaObject::invokeMethod(this, "scanSuccess", Qt::QueuedConnection,
                                  Q_ARG(int, accepting->kind), Q_ARG(QString, port.systemLocation),
                                  Q_ARG(QString, uniqueIdentifier));
    }
    // After every result: the next scan waits for the flag.
    QMetaObject::invokeMethod(this, "stopScan", Qt::QueuedConnection);
}

void TYPlusDriver::scanSuccess(int deviceType, QString portname, QString uniqueIdentifier)
{
    RotavisDevice *device = createDevice(this, deviceType, portname, uniqueIdentifier);
    // A device that failed while it was built has ejected itself; the driver frees it.
    if (device && device->currentState() == RotavisDevice::Initializing)
        addDevice(device);
}
