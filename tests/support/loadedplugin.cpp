/*
 * Loads a plug-in with QPluginLoader, asks its factory for a driver, and keeps guarded pointers to
 * the devices the driver announces, dropping them when it loses them. Scans are queued onto
 * m_scanner, which lives in its own thread; m_scansRunning counts scans queued or running, and
 * with the driver's isScanning() tells when a scan has ended. A precise timer starts a scan on
 * each tick only while none is running. The destructor stops scanning and the thread before
 * deleting the driver.
 */
#include "loadedplugin.h"

#include <rotavisdriverfactory.h>

#include <QTest>
#include <QTimerEvent>

LoadedPlugin::LoadedPlugin(const QString &pluginFile)
    : m_loader(pluginFile)
{
    m_scanThread.setObjectName(QStringLiteral("PluginOrchestrator"));
    // Lambdas invoked on m_scanner run in the scan thread, not the caller's.
    m_scanner.moveToThread(&m_scanThread);
    m_scanThread.start();
}

LoadedPlugin::~LoadedPlugin()
{
    // Waiting here keeps a running scan from using the driver after it is deleted below.
    if (!stopScanning())
        qWarning("A scan did not end");
    m_scanThread.quit();
    m_scanThread.wait();
    // Deleting the driver deletes its devices, which close their ports.
    delete m_driver;
}

bool LoadedPlugin::load()
{
    auto *factory = qobject_cast<RotavisDriverFactory *>(m_loader.instance());
    if (!factory) {
        m_error = m_loader.errorString();
        return false;
    }
    m_driver = factory->create();
    if (!m_driver) {
        m_error = QStringLiteral("the factory made no driver");
        return false;
    }
    connect(m_driver, &RotavisDriver::deviceDiscovered, this, [this](QObject *object) {
        auto *device = qobject_cast<RotavisDevice *>(object);
        m_devices.append(device);
        emit deviceDiscovered(device);
    });
    connect(m_driver, &RotavisDriver::deviceLost, this, [this](QObject *object) {
        m_devices.removeAll(qobject_cast<RotavisDevice *>(object));
    });
    return true;
}

void LoadedPlugin::startScan()
{
    // Counted before queuing, so a waiter cannot see zero before the queued scan has even begun.
    m_scansRunning.ref();
    QMetaObject::invokeMethod(&m_scanner, [this] {
        m_driver->scan();
        m_scansRunning.deref();
    });
}

bool LoadedPlugin::scan(int timeoutMs)
{
    startScan();
    return QTest::qWaitFor([this] { return m_scansRunning == 0 && !m_driver->isScanning(); },
                           timeoutMs);
}

void LoadedPlugin::startScanning(int intervalMs)
{
    // Stopping first kills any earlier timer, so only one tick timer runs.
    stopScanning();
    m_tickTimer = startTimer(intervalMs, Qt::PreciseTimer);
}

bool LoadedPlugin::stopScanning()
{
    if (m_tickTimer)
        killTimer(m_tickTimer);
    m_tickTimer = 0;
    // With no driver there is nothing to wait for; otherwise up to 20 s for the counter and the
    // driver to be idle.
    return !m_driver
            || QTest::qWaitFor([this] { return m_scansRunning == 0 && !m_driver->isScanning(); },
                               20000);
}

void LoadedPlugin::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_tickTimer)
        return QObject::timerEvent(event);
    // A tick that finds a scan still running or delivering is skipped, not queued.
    if (m_scansRunning == 0 && !m_driver->isScanning())
        startScan();
}

QList<RotavisDevice *> LoadedPlugin::devices() const
{
    QList<RotavisDevice *> devices;
    // A device deleted elsewhere leaves a null QPointer, which is left out.
    for (const QPointer<RotavisDevice> &device : m_devices) {
        if (device)
            devices.append(device);
    }
    return devices;
}

void LoadedPlugin::setExtraPorts(const QStringList &paths)
{
    // The paths are joined with ':', as in "/tmp/a:/tmp/b".
    qputenv("ROTAVIS_EXTRA_PORTS", paths.join(QLatin1Char(':')).toLocal8Bit());
}
