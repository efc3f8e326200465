#include "simulateddevice.h"

SimulatedDevice::SimulatedDevice(const QString &kind)
    : unit(kind)
{ }

bool SimulatedDevice::start()
{
    return folder.isValid() && unit.start(folder.path()) && reconnect();
}

PollingTestDevice *SimulatedDevice::reconnect()
{
    SYSPort port(unit.portPath(), 3);
    device = new PollingTestDevice(&driver, port);
    if (!device->verify()) {
        delete device;
        return nullptr;
    }
    driver.addDevice(device);
    return device;
}
