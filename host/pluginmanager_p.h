#ifndef PLUGINMANAGER_P_H
#define PLUGINMANAGER_P_H

#include "pluginmanager.h"

#include <QMutex>
#include <QString>

class QDir;
class QThread;
class DeviceDict;
class PluginDict;
class PluginOrchestrator;

class PluginManagerPrivate
{
    Q_DECLARE_PUBLIC(PluginManager)

public:
    PluginManagerPrivate(PluginManager *q, Preferences *preferences, const QString &driverFolder)
        : q_ptr(q)
        , preferences(preferences)
        , driverFolder(driverFolder)
    { }

    bool findDriverFolder(QDir &folder) const;
    void loadDriver(const QString &path);
    void addDriver(RotavisDriver *driver);
    void appendDevice(RotavisDevice *device);
    void removeDevice(int row);
    void deleteDrivers();

    PluginManager *const q_ptr;
    Preferences *const preferences;
    // Guards start, stop and the started flag.
    mutable QMutex mutex;
    bool started = false;
    PluginOrchestrator *orchestrator = nullptr;
    // The worker thread reads this list without the mutex: it changes only
    // before the orchestrator starts and after it stopped.
    QList<RotavisDriver *> drivers;
    QList<RotavisDevice *> devices;
    PluginDict *driverModel = nullptr;
    DeviceDict *deviceModel = nullptr;
    QThread *thread = nullptr;
    const QString driverFolder;
};

#endif // PLUGINMANAGER_P_H
