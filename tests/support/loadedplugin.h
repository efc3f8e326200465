#ifndef LOADEDPLUGIN_H
#define LOADEDPLUGIN_H

#include <rotavisdevice.h>
#include <rotavisdriver.h>

#include <QAtomicInt>
#include <QPluginLoader>
#include <QPointer>
#include <QThread>

// A device plug-in loaded as the host loads it, its driver made by the plug-in's factory
// and scanning in a thread of its own, as the host's orchestrator runs it. Keeps the devices the
// driver announced and has not lost.
class LoadedPlugin : public QObject
{
    Q_OBJECT

public:
    explicit LoadedPlugin(const QString &pluginFile);
    ~LoadedPlugin() override;

    // False, with the reason in errorString(), when the plug-in or its driver is missing.
    bool load();
    QString errorString() const { return m_error; }
    RotavisDriver *driver() const { return m_driver; }

    // Runs one scan in the scan thread and waits until its results were delivered.
    bool scan(int timeoutMs = 20000);
    // Scans every intervalMs, skipping a tick while the last scan is still running or
    // delivering, as the orchestrator does.
    void startScanning(int intervalMs = 500);
    // False when the last scan did not end in time.
    bool stopScanning();

    QList<RotavisDevice *> devices() const;

    // The ports a scan finds beside the computer's: simulated units' links.
    static void setExtraPorts(const QStringList &paths);

signals:
    void deviceDiscovered(RotavisDevice *device);

private:
    void startScan();

    QPluginLoader m_loader;
    QString m_error;
    RotavisDriver *m_driver = nullptr;
    QThread m_scanThread;
    QObject m_scanner;
    QAtomicInt m_scansRunning = 0;
    int m_tickTimer = 0;
    QList<QPointer<RotavisDevice>> m_devices;

protected:
    void timerEvent(QTimerEvent *event) override;
};

#endif // LOADEDPLUGIN_H
