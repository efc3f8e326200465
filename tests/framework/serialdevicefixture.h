#ifndef SERIALDEVICEFIXTURE_H
#define SERIALDEVICEFIXTURE_H

#include "testdriver.h"

#include <simulatedunitfixture.h>
#include <zvdata.h>
#include <zvdevice.h>

#include <QPointer>

// The device registers the record's name for queued signals; tests also take it out of spies.
Q_DECLARE_METATYPE(ZVDataEntry)

// A serial device of the framework that opens its protected operations to the tests. Its
// verify() reads the unit's serial with the identity command of the unit's generation and
// holds it against the identifier the device was built with.
class TestSerialDevice : public ZVDevice
{
    Q_OBJECT
    Q_INTERFACES(RotavisDevice)

public:
    TestSerialDevice(RotavisDriver *driver, const SYSPort &port, const QString &uniqueIdentifier,
                     ZVData::Command generation);

    bool verify() override;
    int verifyCalls() const { return m_verifyCalls; }

    using ZVDevice::data;
    using ZVDevice::disablePinging;
    using ZVDevice::enablePinging;
    using ZVDevice::overrideView;
    using ZVDevice::preset;
    using ZVDevice::restoreView;
    using ZVDevice::setData;
    using ZVDevice::setMainView;
    using ZVDevice::setPreset;
    using ZVDevice::showError;

private:
    ZVData::Command m_generation;
    int m_verifyCalls = 0;
};

// A simulated unit with an open port, a test driver and a device built on the port as a
// driver builds it after a scan (the unit's own identifier, state Initializing, nothing
// started). The port makes one attempt per transaction unless told otherwise.
class SerialDeviceFixture
{
public:
    explicit SerialDeviceFixture(const SimProfile &profile, unsigned int retries = 0);

    bool start();
    SimulatedUnit &unit() { return m_line.unit(); }
    SYSPort &port() { return m_line.port(); }
    TestDriver &driver() { return m_driver; }
    // Null once the driver has deleted an ejected device.
    TestSerialDevice *device() const { return m_device; }
    ZVData::Command generation() const { return m_generation; }
    // The requests logged since the last call, in order.
    QList<SimRequest> takeRequests();

private:
    SimulatedUnitFixture m_line;
    ZVData::Command m_generation;
    // Owns the device; goes before the line it talks over.
    TestDriver m_driver;
    QPointer<TestSerialDevice> m_device;
};

namespace SimProfiles {

// A unit of the kind named in tests/sim/profiles.
SimProfile kind(const QString &kind);

} // namespace SimProfiles

#endif // SERIALDEVICEFIXTURE_H
