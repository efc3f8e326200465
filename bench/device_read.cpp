// The first full read of a generation-5 unit through the device and its data set, as the
// device does it after it was found (16 records per request, no panel), against a simulated
// unit that sends at the wire rate of a real adapter. Held against the time the same frames
// need on the wire.

#include "wiretime.h"

#include <simulateddevice.h>
#include <zvdata.h>

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    SimulatedDevice sim(QStringLiteral("gen5"));
    sim.unit.setBaudRate(BaudRate);
    if (!sim.start()) {
        std::fprintf(stderr, "device_read: cannot start the simulated unit\n");
        return 1;
    }
    ZVData *data = new ZVData(sim.device, ZVData::CommandV5, nullptr);
    sim.unit.clearRequests();

    QElapsedTimer timer;
    timer.start();
    data->reload(1000, 12821, 16, false);
    const double measured = timer.nsecsElapsed() / 1e9;
    if (!data->isLoaded()) {
        std::fprintf(stderr, "device_read: the read failed\n");
        return 1;
    }
    const QList<SimRequest> requests = sim.takeRequests();
    const double wire = wireSeconds(requests);

    std::printf("firmware %s: %d parameters in %d requests\n",
                qPrintable(sim.device->firmwareVersion()), data->allEntries().size(),
                requests.size());
    std::printf("measured=%.3f s wire=%.3f s\n", measured, wire);
    std::printf("ratio=%.2f\n", measured / wire);
    return 0;
}
