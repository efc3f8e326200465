#ifndef PACEDDEVICE_H
#define PACEDDEVICE_H

#include "wiretime.h"

#include <simulateddevice.h>
#include <zvdata.h>

#include <QtGlobal>

// The device benchmarks' unit: a generation-5 unit that sends at the wire rate, the device
// built on it with its identity read, and its data set; the request log starts empty.
struct PacedDevice
{
    PacedDevice()
        : sim(QStringLiteral("gen5"))
    {
        sim.unit.setBaudRate(BaudRate);
    }

    bool start()
    {
        if (!sim.start())
            return false;
        data = new ZVData(sim.device, ZVData::CommandV5, nullptr);
        sim.unit.clearRequests();
        return true;
    }
    // The first read as the device does it after it was found: 16 records per request, no panel.
    bool readAll()
    {
        data->reload(1000, 12821, 16, false);
        return data->isLoaded();
    }

    SimulatedDevice sim;
    ZVData *data = nullptr;
};

// The device's pages are built but never shown: no display needed. Call before the
// application object exists.
inline void renderOffscreenUnlessSet()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

#endif // PACEDDEVICE_H
