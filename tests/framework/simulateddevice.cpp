/*
 * Starts the simulated unit in the folder member and attaches a polling test device, which the
 * driver takes only after a successful first verify(). The destructor removes the driver's storage
 * folder.
 */
#include "simulateddevice.h"

#include <QDir>

SimulatedDevice::SimulatedDevice(const QString &kind, unsigned int retries)
    : unit(kind)
    , m_retries(retries)
{ }

SimulatedDevice::SimulatedDevice(const SimProfile &profile, unsigned int retries)
    : unit(profile)
    , m_retries(retries)
{ }

SimulatedDevice::~SimulatedDevice()
{
    const QString folder = driver.storagePath(QString());
    if (!folder.isEmpty())
        QDir(folder).removeRecursively();
}

bool SimulatedDevice::start()
{
    return folder.isValid() && unit.start(folder.path()) && reconnect();
}

PollingTestDevice *SimulatedDevice::reconnect()
{
    SYSPort port(unit.portPath(), m_retries);
    int generation = 0;
    unit.withState([&](SimUnitState &state) {
        // A unit without an application gives generation 0, which the device handles with the
        // second command set.
        generation = state.hasApplication() ? state.application().generation : 0;
    });
    device = new PollingTestDevice(&driver, port, generation);
    // A unit that fails the first check yields null, and the driver never receives the device.
    if (!device->verify()) {
        delete device;
        return nullptr;
    }
    driver.addDevice(device);
    return device;
}

QList<SimRequest> SimulatedDevice::takeRequests()
{
    const QList<SimRequest> requests = unit.requests();
    unit.clearRequests();
    return requests;
}
