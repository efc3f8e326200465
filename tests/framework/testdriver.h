/*
 * Declares a driver and a device whose using-declarations make protected base operations public
 * for the tests. The driver overrides removeDevice to count its calls, so tests can check how
 * often a device was removed.
 */
#ifndef TESTDRIVER_H
#define TESTDRIVER_H

#include <rotavisdevice.h>
#include <rotavisdriver.h>

// A driver and a device that open the contract's protected operations to the tests.
class TestDriver : public RotavisDriver
{
    Q_OBJECT

public:
    explicit TestDriver(const QString &name = QStringLiteral("Tyrlin Plus"),
                        QObject *parent = nullptr);

    // Counts every call that reaches the overridden slot; a device's ejectDevice reaches it, as
    // the device tests show.
    int removeCalls() const { return m_removeCalls; }

    using RotavisDriver::addDevice;
    using RotavisDriver::addTranslatorFile;
    using RotavisDriver::configSnapshot;
    using RotavisDriver::setConfigurationWidget;
    using RotavisDriver::startScan;
    using RotavisDriver::stopScan;
    using RotavisDriver::syncConfig;

protected slots:
    void removeDevice(RotavisDevice *device) override;

private:
    // Starts at zero for each driver and is never reset.
    int m_removeCalls = 0;
};

class TestDevice : public RotavisDevice
{
    Q_OBJECT
    Q_INTERFACES(RotavisDevice)

public:
    TestDevice(RotavisDriver *driver, const QString &uniqueIdentifier);

    using RotavisDevice::setConfig;
    using RotavisDevice::setDescription;
    using RotavisDevice::setIcon;
    using RotavisDevice::setName;
    using RotavisDevice::setWidget;
};

#endif // TESTDRIVER_H
