/*
 * Loads the plug-in's driver factory, makes its driver and keeps a list of the devices that the
 * driver reports as found or lost. Scans run on a separate thread, so the test thread keeps
 * handling events while it waits. A counter is raised before each queued scan and lowered after
 * it; scan, stopScanning and the periodic timer read it to tell when no scan is queued or running.
 * load must succeed before any scan starts, because the scan paths use the driver without checking
 * it.
 */
#include "loadeddriver.h"

#include <rotavisdriverfactory.h>

#include <QTest>
#include <QTimerEvent>

LoadedDriver::LoadedDriver()
    : m_loader(QStringLiteral(TYPLUS_PLUGIN))
{
    // The scanner is moved before the thread starts, so calls queued to it run on that thread.
    m_scanThread.setObjectName(QStringLiteral("PluginOrchestrator"));
    m_scanner.moveToThread(&m_scanThread);
    m_scanThread.start();
}

LoadedDriver::~LoadedDriver()
{
    // Waits up to 20 seconds for queued and running scans to end before the thread is stopped and
    // the driver deleted.
    if (!stopScanning())
        qWarning("A scan did not end");
    m_scanThread.quit();
    m_scanThread.wait();
    // Deleting the driver deletes its devices, which close their ports.
    delete m_driver;
}

bool LoadedDriver::load()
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

void LoadedDriver::startScan()
{
    // The count rises on the calling thread, so a waiter sees the scan as pending even before the
    // queued call starts.
    m_scansRunning.ref();
    QMetaObject::invokeMethod(&m_scanner, [this] {
        m_driver->scan();
        m_scansRunning.deref();
    });
}

bool LoadedDriver::scan(int timeoutMs)
{
    startScan();
    // Done only when no queued scan remains and the driver reports no scan of its own; false on
    // timeout.
    return QTest::qWaitFor([this] { return m_scansRunning == 0 && !m_driver->isScanning(); },
                           timeoutMs);
}

void LoadedDriver::startScanning(int intervalMs)
{
    stopScanning();
    m_tickTimer = startTimer(intervalMs, Qt::PreciseTimer);
}

bool LoadedDriver::stopScanning()
{
    if (m_tickTimer)
        killTimer(m_tickTimer);
    m_tickTimer = 0;
    return !m_driver
            || QTest::qWaitFor([this] { return m_scansRunning == 0 && !m_driver->isScanning(); },
                               20000);
}

void LoadedDriver::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_tickTimer)
        return QObject::timerEvent(event);
    // A tick that arrives while a scan is still pending is skipped, so scans never pile up.
    if (m_scansRunning == 0 && !m_driver->isScanning())
        startScan();
}

QList<RotavisDevice *> LoadedDriver::devices() const
{
    QList<RotavisDevice *> devices;
    // A device that was deleted leaves a null QPointer, which is dropped here.
    for (const QPointer<RotavisDevice> &device : m_devices) {
        if (device)
            devices.append(device);
    }
    return devices;
}

void LoadedDriver::setExtraPorts(const QStringList &paths)
{
    // Joins the paths with colons, so {"/a", "/b"} gives "/a:/b"; an empty list sets the variable
    // to an empty value.
    qputenv("ROTAVIS_EXTRA_PORTS", paths.join(QLatin1Char(':')).toLocal8Bit());
}
