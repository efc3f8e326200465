/*
 * Keeps the driver's identity, settings, translator prefixes, device list and scan flag in private
 * data. The mutex guards the scan flag and the snapshot and merge of the settings, while the plain
 * config() accessors take no lock. addDevice lists and announces a device; removeDevice announces
 * its loss, unlists it and releases it for freeing.
 */
#include "rotavisdriver.h"
#include "rotavisdriver_p.h"

#include "rotavisdevice.h"
#include "rotavisdevice_p.h"
#include "storagefolder_p.h"

#include <QDir>
#include <QMutexLocker>

RotavisDriverPrivate::RotavisDriverPrivate(const QString &name, const QString &description,
                                           const QString &legalCopyright, const QIcon &icon)
    : name(name)
    , description(description)
    , legalCopyright(legalCopyright)
    , icon(icon)
{ }

RotavisDriverPrivate::~RotavisDriverPrivate() = default;

RotavisDriver::RotavisDriver(const QString &name, const QString &description,
                             const QString &legalCopyright, const QIcon &icon, QObject *parent)
    : RotavisDriver(*new RotavisDriverPrivate(name, description, legalCopyright, icon), parent)
{ }

RotavisDriver::RotavisDriver(RotavisDriverPrivate &dd, QObject *parent)
    : QObject(parent)
    , d_ptr(&dd)
{
    Q_D(RotavisDriver);
    d->q_ptr = this;
    // The store is replaced here because it needs the driver to find its folders; the store built
    // with the private data has no driver.
    d->config = RotavisDriverConfig(this);
}

RotavisDriver::~RotavisDriver() = default;

QString RotavisDriver::name() const
{
    Q_D(const RotavisDriver);
    return d->name;
}

QString RotavisDriver::description() const
{
    Q_D(const RotavisDriver);
    return d->description;
}

QString RotavisDriver::legalCopyright() const
{
    Q_D(const RotavisDriver);
    return d->legalCopyright;
}

QIcon RotavisDriver::icon() const
{
    Q_D(const RotavisDriver);
    return d->icon;
}

const RotavisDriverConfig &RotavisDriver::config() const
{
    Q_D(const RotavisDriver);
    return d->config;
}

RotavisDriverConfig &RotavisDriver::config()
{
    Q_D(RotavisDriver);
    return d->config;
}

// A copy taken under the lock shares the data until either side writes.
RotavisDriverConfig RotavisDriver::configSnapshot() const
{
    Q_D(const RotavisDriver);
    const QMutexLocker locker(&d->mutex);
    return d->config;
}

void RotavisDriver::syncConfig(const RotavisDriverConfig &changes)
{
    Q_D(RotavisDriver);
    const QMutexLocker locker(&d->mutex);
    d->config.sync(changes);
}

QWidget *RotavisDriver::configurationWidget() const
{
    Q_D(const RotavisDriver);
    return d->configurationWidget;
}

void RotavisDriver::setConfigurationWidget(QWidget *widget)
{
    Q_D(RotavisDriver);
    d->configurationWidget = widget;
}

QStringList RotavisDriver::translatorFiles() const
{
    Q_D(const RotavisDriver);
    return d->translatorFiles;
}

// Duplicate prefixes are ignored and the order of first addition is kept.
void RotavisDriver::addTranslatorFile(const QString &prefix)
{
    Q_D(RotavisDriver);
    if (!d->translatorFiles.contains(prefix))
        d->translatorFiles.append(prefix);
}

bool RotavisDriver::isScanning() const
{
    Q_D(const RotavisDriver);
    const QMutexLocker locker(&d->mutex);
    return d->scanning;
}

void RotavisDriver::startScan()
{
    Q_D(RotavisDriver);
    const QMutexLocker locker(&d->mutex);
    d->scanning = true;
}

void RotavisDriver::stopScan()
{
    Q_D(RotavisDriver);
    const QMutexLocker locker(&d->mutex);
    d->scanning = false;
}

// With base "B" and sub-folder "x" the result is "B/x" made absolute and cleaned. An empty
// sub-folder gives the driver's folder itself, which dataLocation uses.
QString RotavisDriver::storagePath(const QString &subFolder) const
{
    Q_D(const RotavisDriver);
    const QString base = StorageFolder::driverBase(d->name);
    if (base.isEmpty())
        return QString();
    const QString folder = StorageFolder::created(base + QLatin1Char('/') + subFolder);
    return folder.isEmpty() ? QString() : QDir::cleanPath(QDir(folder).absolutePath());
}

// The base versions of these three slots do nothing.
void RotavisDriver::scan()
{ }

void RotavisDriver::loadConfiguration()
{ }

void RotavisDriver::saveConfiguration()
{ }

// A null device is ignored. Adding the same device twice lists and announces it twice.
void RotavisDriver::addDevice(RotavisDevice *device)
{
    Q_D(RotavisDriver);
    if (!device)
        return;
    d->devices.append(device);
    emit deviceDiscovered(device);
}

// deviceLost is emitted only for a listed device and before it leaves the list, and every copy is
// removed. release runs even for an unlisted device, so it is still freed when idle.
void RotavisDriver::removeDevice(RotavisDevice *device)
{
    Q_D(RotavisDriver);
    if (!device)
        return;
    if (d->devices.contains(device)) {
        emit deviceLost(device);
        d->devices.removeAll(device);
    }
    RotavisDevicePrivate::get(device)->release();
}
