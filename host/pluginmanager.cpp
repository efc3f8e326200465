/*
 * Loads driver plug-ins from a folder, keeps the drivers and the devices they report in two list
 * models, and runs the scan orchestrator on its own worker thread. start() loads every file of the
 * driver folder, connects each driver's device signals to the manager and then starts the
 * orchestrator's tick. stop() halts the orchestrator and deletes the drivers, and their devices go
 * with them. Device rows are added, removed and refreshed from the drivers' signals, each change
 * wrapped in the model's begin and end calls so attached views stay in step.
 */
#include "pluginmanager.h"
#include "pluginmanager_p.h"

#include "hostlogging.h"
#include "pluginconfigdialog.h"
#include "plugindicts.h"
#include "pluginorchestrator.h"
#include "preferences.h"

#include <rotavisdevice.h>
#include <rotavisdriver.h>
#include <rotavisdriverfactory.h>

#include <QCoreApplication>
#include <QDir>
#include <QJsonObject>
#include <QPluginLoader>
#include <QThread>

bool PluginManagerPrivate::findDriverFolder(QDir &folder) const
{
    // A folder given to the constructor is used as it is, with no fallback to the path below.
    if (!driverFolder.isEmpty()) {
        folder.setPath(driverFolder);
        return folder.exists();
    }
    folder.setPath(QCoreApplication::applicationDirPath());
    // Each cd fails if that folder is missing, and the result is then false; a program in
    // /opt/app/bin, for example, looks in /opt/app/PlugIns/drivers.
    return folder.cd(QStringLiteral("..")) && folder.cd(QStringLiteral("PlugIns"))
            && folder.cd(QStringLiteral("drivers"));
}

void PluginManagerPrivate::loadDriver(const QString &path)
{
    // The loader goes, the library stays loaded for the life of the process.
    QPluginLoader loader(path);
    // The IID comes from the plug-in's metadata before instance() is called, so a library that is
    // not a driver plug-in is skipped at this check.
    const QString iid = loader.metaData().value(QLatin1String("IID")).toString();
    if (iid != QLatin1String(RotavisDriverFactory_iid)) {
        qCWarning(lcHost, "Skipping %s: not a driver plug-in", qPrintable(path));
        return;
    }
    QObject *root = loader.instance();
    if (!root) {
        qCWarning(lcHost, "Skipping %s: %s", qPrintable(path), qPrintable(loader.errorString()));
        return;
    }
    auto *factory = qobject_cast<RotavisDriverFactory *>(root);
    RotavisDriver *driver = factory ? factory->create() : nullptr;
    if (!driver) {
        qCWarning(lcHost, "Skipping %s: it offers no driver", qPrintable(path));
        return;
    }
    addDriver(driver);
}

void PluginManagerPrivate::addDriver(RotavisDriver *driver)
{
    Q_Q(PluginManager);
    // A driver pointer is added only once, so its signals are never connected twice.
    if (drivers.contains(driver))
        return;
    // Appends at the end: the first and last new row are both the old size.
    driverModel->beginInsertRows(QModelIndex(), drivers.size(), drivers.size());
    drivers.append(driver);
    driverModel->endInsertRows();
    // Only records the prefixes; no translation loads until the preferences reload their
    // translators.
    preferences->addTranslatorFiles(driver->translatorFiles());
    QObject::connect(driver, &RotavisDriver::deviceDiscovered, q, &PluginManager::deviceDiscovered);
    QObject::connect(driver, &RotavisDriver::deviceLost, q, &PluginManager::deviceLost);
}

void PluginManagerPrivate::appendDevice(RotavisDevice *device)
{
    deviceModel->beginInsertRows(QModelIndex(), devices.size(), devices.size());
    devices.append(device);
    deviceModel->endInsertRows();
}

void PluginManagerPrivate::removeDevice(int row)
{
    deviceModel->beginRemoveRows(QModelIndex(), row, row);
    devices.removeAt(row);
    deviceModel->endRemoveRows();
}

void PluginManagerPrivate::deleteDrivers()
{
    // The devices are the drivers' children and go with them: no row may
    // point at one afterwards.
    deviceModel->beginResetModel();
    devices.clear();
    deviceModel->endResetModel();

    driverModel->beginResetModel();
    qDeleteAll(drivers);
    drivers.clear();
    driverModel->endResetModel();
}

PluginManager::PluginManager(Preferences *preferences, QObject *parent, const QString &driverFolder)
    : QObject(parent)
    , d_ptr(new PluginManagerPrivate(this, preferences, driverFolder))
{
    Q_D(PluginManager);
    d->driverModel = new PluginDict(this);
    d->deviceModel = new DeviceDict(this);
    // Built without a parent so it can be moved to the worker thread; the manager deletes it
    // itself.
    d->orchestrator = new PluginOrchestrator(this);
    // A child of the manager, but it must have finished before QObject deletes its children, hence
    // the quit and wait in the destructor.
    d->thread = new QThread(this);
    d->orchestrator->moveToThread(d->thread);
    d->thread->setObjectName(QStringLiteral("PluginOrchestrator"));
    d->thread->start(QThread::InheritPriority);
}

PluginManager::~PluginManager()
{
    Q_D(PluginManager);
    // Stops without waiting for a running scan, then deletes the drivers.
    stop(false);
    d->thread->quit();
    d->thread->wait();
    // Deleted only after the thread's event loop has ended, so none of its slots can still be
    // running there.
    delete d->orchestrator;
}

bool PluginManager::isStarted() const
{
    Q_D(const PluginManager);
    QMutexLocker locker(&d->mutex);
    return d->started;
}

RotavisDriver *PluginManager::nextDriver(RotavisDriver *current) const
{
    Q_D(const PluginManager);
    if (d->drivers.isEmpty())
        return nullptr;
    // With drivers A, B and C: B gives C, C wraps round to A, and a null or unknown pointer gives
    // A.
    const int index = d->drivers.indexOf(current);
    if (index < 0 || index == d->drivers.size() - 1)
        return d->drivers.first();
    return d->drivers.at(index + 1);
}

QList<RotavisDriver *> PluginManager::drivers() const
{
    Q_D(const PluginManager);
    return d->drivers;
}

QList<RotavisDevice *> PluginManager::devices() const
{
    Q_D(const PluginManager);
    return d->devices;
}

void PluginManager::showConfigurationDialog(QWidget *parent)
{
    PluginConfigDialog dialog(this, parent,
                              Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                      | Qt::WindowCloseButtonHint);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QList<RotavisDriver *> list = drivers();
    for (RotavisDriver *driver : list)
        driver->saveConfiguration();
}

void PluginManager::start()
{
    Q_D(PluginManager);
    // Held while every driver loads, so isStarted and stop called from another thread wait until
    // loading has finished.
    QMutexLocker locker(&d->mutex);
    if (d->started)
        return;

    QDir folder;
    if (d->findDriverFolder(folder)) {
        // Files load in case-insensitive name order, and that order is also the order in which the
        // drivers scan.
        const QStringList files = folder.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QString &file : files)
            d->loadDriver(folder.absoluteFilePath(file));
    } else {
        qCDebug(lcHost) << "Error: Drivers directory not found.";
    }
    // Starts the tick with a 500 ms interval.
    d->orchestrator->start(500);
    d->started = true;
}

void PluginManager::stop(bool wait)
{
    Q_D(PluginManager);
    QMutexLocker locker(&d->mutex);
    if (!d->started)
        return;
    d->orchestrator->stop(wait);
    // The drivers are deleted only after the orchestrator has stopped, so the worker's unlocked
    // read of the list stays valid.
    d->deleteDrivers();
    d->started = false;
}

void PluginManager::stop()
{
    stop(true);
}

QAbstractListModel *PluginManager::driverView() const
{
    Q_D(const PluginManager);
    return d->driverModel;
}

QAbstractListModel *PluginManager::deviceView() const
{
    Q_D(const PluginManager);
    return d->deviceModel;
}

void PluginManager::deviceDiscovered(QObject *obj)
{
    Q_D(PluginManager);
    auto *device = qobject_cast<RotavisDevice *>(obj);
    // Objects that are not devices, and devices already listed, are ignored.
    if (!device || d->devices.contains(device))
        return;
    d->appendDevice(device);
    connect(device, &RotavisDevice::deviceChanged, this, &PluginManager::deviceChanged);
    // Fires whenever the list goes from empty to one entry, so it fires again when every device
    // was lost and a new one appears.
    if (d->devices.size() == 1)
        emit firstDeviceDiscovered();
}

void PluginManager::deviceLost(QObject *obj)
{
    Q_D(PluginManager);
    auto *device = qobject_cast<RotavisDevice *>(obj);
    const int row = d->devices.indexOf(device);
    if (!device || row < 0)
        return;
    // The device is only removed from the list here, not deleted.
    d->removeDevice(row);
}

void PluginManager::deviceChanged(int flags)
{
    Q_D(PluginManager);
    // The device is found from the signal's sender; a signal from a device no longer listed is
    // dropped.
    const int row = d->devices.indexOf(qobject_cast<RotavisDevice *>(sender()));
    if (row < 0)
        return;
    if (flags & RotavisDevice::WidgetChanged)
        emit widgetChanged();
    const QModelIndex index = d->deviceModel->index(row);
    // An empty role list tells views that any role of that row may have changed.
    emit d->deviceModel->dataChanged(index, index, {});
}
