#ifndef SIMULATEDDEVICE_H
#define SIMULATEDDEVICE_H

#include "pollingtestdevice.h"
#include "testdriver.h"

#include <simulatedunit.h>

#include <QPointer>
#include <QTemporaryDir>

// A test device on an in-process simulated unit of the given kind or profile, its
// identity read. The device belongs to the driver, which removes it when it is ejected.
// Its port makes retries + 1 attempts per transaction.
class SimulatedDevice
{
public:
    explicit SimulatedDevice(const QString &kind, unsigned int retries = 3);
    explicit SimulatedDevice(const SimProfile &profile, unsigned int retries = 3);
    // Removes the settings files of the driver and its devices, so that the next fixture
    // starts from the defaults.
    ~SimulatedDevice();

    // Starts the unit and builds the device; false when either fails.
    bool start();
    // A device made afresh on the same line, as the next scan would.
    PollingTestDevice *reconnect();
    bool ejected() const { return device.isNull(); }
    // The requests logged since the last call, in order.
    QList<SimRequest> takeRequests();

    QTemporaryDir folder;
    SimulatedUnit unit;
    TestDriver driver;
    QPointer<PollingTestDevice> device;

private:
    unsigned int m_retries;
};

#endif // SIMULATEDDEVICE_H
