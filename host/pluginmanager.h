#ifndef PLUGINMANAGER_H
#define PLUGINMANAGER_H

#include <QList>
#include <QObject>
#include <QScopedPointer>

class QAbstractListModel;
class QWidget;
class Preferences;
class PluginManagerPrivate;
class RotavisDevice;
class RotavisDriver;

// The host's side of the plug-in boundary: loads the device plug-ins of the
// driver folder, keeps their drivers and the devices they announce as list
// models, and owns the scan orchestrator on the worker thread
// "PluginOrchestrator".
class PluginManager : public QObject
{
    Q_OBJECT

public:
    // The driver folder is the program folder's ../PlugIns/drivers unless one is given.
    explicit PluginManager(Preferences *preferences, QObject *parent = nullptr,
                           const QString &driverFolder = QString());
    ~PluginManager() override;

    bool isStarted() const;
    // The driver that scans after the given one: the first after the last, or
    // when the given one is null or no longer loaded.
    RotavisDriver *nextDriver(RotavisDriver *current) const;

    QList<RotavisDriver *> drivers() const;
    QList<RotavisDevice *> devices() const;

    // Runs the driver-settings dialog; accepting it saves every driver's settings.
    void showConfigurationDialog(QWidget *parent);

public slots:
    void start();
    void stop(bool wait);
    void stop();
    QAbstractListModel *driverView() const;
    QAbstractListModel *deviceView() const;

signals:
    void firstDeviceDiscovered();
    void widgetChanged();

private slots:
    void deviceDiscovered(QObject *obj);
    void deviceLost(QObject *obj);
    void deviceChanged(int flags);

private:
    Q_DECLARE_PRIVATE(PluginManager)
    QScopedPointer<PluginManagerPrivate> d_ptr;
};

#endif // PLUGINMANAGER_H
