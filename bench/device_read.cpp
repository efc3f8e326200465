// The first full read of a generation-5 unit through the device and its data set, against a
// simulated unit that sends at the wire rate of a real adapter. Held against the time the same
// frames need on the wire.

#include "paceddevice.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    renderOffscreenUnlessSet();
    QApplication app(argc, argv);

    PacedDevice unit;
    if (!unit.start()) {
        std::fprintf(stderr, "device_read: cannot start the simulated unit\n");
        return 1;
    }

    QElapsedTimer timer;
    timer.start();
    const bool complete = unit.readAll();
    const double measured = timer.nsecsElapsed() / 1e9;
    if (!complete) {
        std::fprintf(stderr, "device_read: the read failed\n");
        return 1;
    }
    const QList<SimRequest> requests = unit.sim.takeRequests();
    const double wire = wireSeconds(requests);

    std::printf("firmware %s: %d parameters in %d requests\n",
                qPrintable(unit.sim.device->firmwareVersion()), unit.data->allEntries().size(),
                requests.size());
    std::printf("measured=%.3f s wire=%.3f s\n", measured, wire);
    std::printf("ratio=%.2f\n", measured / wire);
    return 0;
}
