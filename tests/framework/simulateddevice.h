#ifndef SIMULATEDDEVICE_H
#define SIMULATEDDEVICE_H

#include "pollingtestdevice.h"
#include "testdriver.h"

#include <simulatedunit.h>

#include <QPointer>
#include <QTemporaryDir>

// A test device on an in-process simulated unit of the given kind, its identity
// read. The device belongs to the driver, which removes it when it is ejected.
class SimulatedDevice
{
public:
    explicit SimulatedDevice(const QString &kind);

    // Starts the unit and builds the device; false when either fails.
    bool start();
    // A device made afresh on the same line, as the next scan would.
    PollingTestDevice *reconnect();
    bool ejected() const { return device.isNull(); }

    QTemporaryDir folder;
    SimulatedUnit unit;
    TestDriver driver;
    QPointer<PollingTestDevice> device;
};

#endif // SIMULATEDDEVICE_H
