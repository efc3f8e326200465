/*
 * Implements the Plexo driver: its settings, the port scan and the creation of devices. The
 * settings get their defaults before the settings page is made, since the page copies them. scan
 * probes each port the settings allow with the identity request and queues scanSuccess for each
 * adapter found. scanSuccess builds a Plexo on that port and keeps it only while its state is
 * Ready or Initializing.
 */
#include "plexodriver.h"
#include "driverconfigurationwidget.h"
#include "plexo.h"
#include "plexoport.h"

#include <rotavislogging.h>
#include <serialportlist.h>

namespace {

// Tag carried through the queued scanSuccess call; any other value is ignored.
constexpr int PlexoKind = 1;

} // namespace

PlexoDriver::PlexoDriver(QObject *parent)
    : RotavisDriver(QStringLiteral("Plexo"), QStringLiteral("Rotavis Plexo Plugin"),
                    QStringLiteral("Copyright (C) quenlor. All rights reserved."), QIcon(), parent)
{
    loadConfiguration();
    // Made after loadConfiguration, because the page copies the driver's settings when it is
    // constructed.
    setConfigurationWidget(new DriverConfigurationWidget(this));
    addTranslatorFile(QStringLiteral(":/Plexo/translations/plexo_"));
}

PlexoDriver::~PlexoDriver()
{
    // The page was constructed without a QWidget parent, so the driver deletes it.
    delete configurationWidget();
}

SerialPortFilter PlexoDriver::portFilter(const RotavisDriverConfig &config)
{
    SerialPortFilter filter;
    filter.skippedDescriptions = QStringList(QStringLiteral("bluetooth"));
    filter.listedPorts
            = config.value(QLatin1String(PortListKey), RotavisDriverConfig::DriverSettings)
                      .toStringList();
    // True: the listed ports are excluded and every other port is probed. False: only the listed
    // ports are probed.
    filter.listedPortsExcluded = config.value(QLatin1String(ConnectAllPortsKey),
                                              RotavisDriverConfig::DriverSettings, false)
                                         .toBool();
    // The same Bluetooth filter as the settings page, with the incoming Bluetooth port also
    // skipped by name.
    filter.callOutNamesOnly = true;
    filter.skippedNames = QStringList(QStringLiteral("cu.Bluetooth-Incoming-Port"));
    return filter;
}

void PlexoDriver::scan()
{
    startScan();
    const QList<SerialPortRecord> ports = availableSerialPorts(portFilter(configSnapshot()));
    for (const SerialPortRecord &record : ports) {
        // Settings saved while the scan runs hold for every port it has still to probe.
        if (!portFilter(configSnapshot()).accepts(record))
            continue;
        qCDebug(rotavisScan).noquote() << "Plexo verify:" << record.systemLocation;
        QString uniqueIdentifier;
        bool found = false;
        {
            // Retry count 0 for the probe; the port goes at the end of this block, before the next
            // port is tried.
            PlexoPort port(record.systemLocation, 0);
            found = port.open() && Plexo::verify(port, uniqueIdentifier);
        }
        if (found)
            QMetaObject::invokeMethod(this, "scanSuccess", Qt::QueuedConnection,
                                      Q_ARG(int, PlexoKind), Q_ARG(QString, record.systemLocation),
                                      Q_ARG(QString, uniqueIdentifier));
    }
    // Queued after every scanSuccess of this scan, so stopScan is delivered after them.
    QMetaObject::invokeMethod(this, "stopScan", Qt::QueuedConnection);
}

void PlexoDriver::loadConfiguration()
{
    RotavisDriverConfig &store = config();
    // The store is emptied and given its defaults before load runs.
    store.clear();
    store.insertValue(QLatin1String(ConnectAllPortsKey), true, RotavisDriverConfig::DriverSettings);
    store.insertValue(QStringLiteral("deviceName"), QStringLiteral("Plexo"),
                      RotavisDriverConfig::DeviceDefaults);
    store.insertValue(QStringLiteral("keepAlive"), 500, RotavisDriverConfig::DeviceDefaults);
    store.load();
}

void PlexoDriver::saveConfiguration()
{
    // The constructor installed a DriverConfigurationWidget, which makes this cast valid.
    auto *page = static_cast<DriverConfigurationWidget *>(configurationWidget());
    syncConfig(page->currentConfig());
    config().save();
}

void PlexoDriver::scanSuccess(int kind, QString portname, QString deviceUid)
{
    if (kind != PlexoKind)
        return;
    auto *device = new Plexo(portname, this, deviceUid);
    // A device in any other state, such as one the constructor ejected, is ejected instead of
    // added.
    if (device->currentState() == RotavisDevice::Ready
        || device->currentState() == RotavisDevice::Initializing)
        addDevice(device);
    else
        device->ejectDevice();
}
