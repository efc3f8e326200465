#ifndef UNPLUGGING_H
#define UNPLUGGING_H

#include <rotavisdevice.h>
#include <simfault.h>

#include <QPointer>
#include <QTest>

// How a unit goes: its line closes at once, or it falls silent behind its adapter, so that
// every request waits out its retries.
enum class UnitLoss { Unplugged, FallsSilent };

// A simulated unit or adapter.
template<class Unit>
void loseUnit(Unit &unit, UnitLoss loss)
{
    if (loss == UnitLoss::Unplugged)
        unit.unplug();
    else
        unit.addFault(SimFault(SimFault::NoAnswer).times(-1));
}

// Loses the unit while a page waits in a nested loop (a prompt, a file dialog). With its
// keep-alive running the device notices within that loop: waits for the ejection, as a modal
// loop would run it. False when a running keep-alive did not eject the device.
template<class Unit>
bool loseWhileWaiting(Unit &unit, UnitLoss loss, RotavisDevice *device, bool keepAliveRuns)
{
    loseUnit(unit, loss);
    if (!keepAliveRuns)
        return true;
    const QPointer<RotavisDevice> watched(device);
    return QTest::qWaitFor(
            [&] { return !watched || watched->currentState() == RotavisDevice::Ejected; }, 5000);
}

#endif // UNPLUGGING_H
