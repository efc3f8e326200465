#ifndef UNPLUGGING_H
#define UNPLUGGING_H

#include <rotavisdevice.h>
#include <simulatedunit.h>

#include <QPointer>
#include <QTest>

// Pulls the unit's plug while a page waits in a nested loop (a prompt, a file dialog). With
// its keep-alive running the device notices within that loop: waits for the ejection, as a
// modal loop would run it. False when a running keep-alive did not eject the device.
inline bool unplugWhileWaiting(SimulatedUnit &unit, RotavisDevice *device, bool keepAliveRuns)
{
    unit.unplug();
    if (!keepAliveRuns)
        return true;
    const QPointer<RotavisDevice> watched(device);
    return QTest::qWaitFor(
            [&] { return !watched || watched->currentState() == RotavisDevice::Ejected; }, 5000);
}

#endif // UNPLUGGING_H
