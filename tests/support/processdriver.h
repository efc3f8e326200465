#ifndef PROCESSDRIVER_H
#define PROCESSDRIVER_H

#include <rotavisdevice.h>
#include <rotavisdriver.h>

#include <QDir>
#include <QWidget>
#include <QList>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <memory>

// A family's driver built into the test process rather than loaded, so that the prompts of its
// devices' pages are the ones the test installs. Scans in this thread and keeps the devices it
// listed and has not lost.
class ProcessDriver
{
public:
    explicit ProcessDriver(std::unique_ptr<RotavisDriver> owned)
        : m_owned(std::move(owned))
        , driver(*m_owned)
    {
        QObject::connect(
                &driver, &RotavisDriver::deviceDiscovered, &driver, [this](QObject *device) {
                    m_devices << QPointer<RotavisDevice>(qobject_cast<RotavisDevice *>(device));
                });
        QObject::connect(&driver, &RotavisDriver::deviceLost, &driver, [this](QObject *device) {
            m_devices.removeAll(QPointer<RotavisDevice>(qobject_cast<RotavisDevice *>(device)));
        });
    }
    ~ProcessDriver() { QDir(driver.storagePath(QString())).removeRecursively(); }

    // The probes run here; the results are delivered by the event loop.
    bool scan()
    {
        driver.scan();
        return QTest::qWaitFor([this] { return !driver.isScanning(); }, 20000);
    }
    // One scan that lists one device of the class, once its main view shows and, for a device
    // with a parameter set, its first read is done; null otherwise.
    RotavisDevice *scanOne(const char *deviceClass, int timeoutMs = 20000)
    {
        if (!scan() || devices().size() != 1)
            return nullptr;
        RotavisDevice *device = devices().first();
        if (qstrcmp(device->metaObject()->className(), deviceClass) != 0)
            return nullptr;
        const auto readsParameters = [device] {
            const QList<QObject *> children = device->findChildren<QObject *>();
            return std::any_of(children.cbegin(), children.cend(),
                               [](const QObject *child) { return child->inherits("ZVData"); });
        };
        const bool shown = QTest::qWaitFor([&] {
            QWidget *page = device->currentWidget();
            return page && page->inherits("ZVDeviceView") && !page->inherits("ZVMessageView")
                    && (device->currentState() == RotavisDevice::Ready || !readsParameters());
        }, timeoutMs);
        return shown ? device : nullptr;
    }
    QList<RotavisDevice *> devices() const
    {
        QList<RotavisDevice *> result;
        for (const QPointer<RotavisDevice> &device : m_devices) {
            if (device)
                result << device.data();
        }
        return result;
    }

private:
    std::unique_ptr<RotavisDriver> m_owned;

public:
    RotavisDriver &driver;

private:
    QList<QPointer<RotavisDevice>> m_devices;
};

template<class Driver>
std::unique_ptr<ProcessDriver> makeProcessDriver()
{
    return std::make_unique<ProcessDriver>(std::make_unique<Driver>());
}

#endif // PROCESSDRIVER_H
