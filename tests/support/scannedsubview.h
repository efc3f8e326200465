#ifndef SCANNEDSUBVIEW_H
#define SCANNEDSUBVIEW_H

#include "processdriver.h"
#include "simulatedunits.h"

#include <QTest>
#include <QWidget>

// The sub-view of the window of a scanned unit of the kind, shown, with the unit's requests
// cleared: the one device the driver finds, once it is ready and shows a Window (a sub-view
// main view). Null on failure; unit is the started unit.
template<class Window>
QWidget *openScannedSubview(SimulatedUnits &units, ProcessDriver &driver, const QString &kind,
                            int index, SimulatedUnit *&unit, int timeout = 20000)
{
    unit = units.start(kind);
    if (!unit || !driver.scan() || driver.devices().size() != 1)
        return nullptr;
    RotavisDevice *device = driver.devices().first();
    const bool ready = QTest::qWaitFor(
            [device] {
                return device->currentState() == RotavisDevice::Ready
                        && qobject_cast<Window *>(device->currentWidget());
            },
            timeout);
    if (!ready)
        return nullptr;
    auto *window = qobject_cast<Window *>(device->currentWidget());
    window->show();
    window->switchSubview(index);
    unit->clearRequests();
    return window->shownSubview();
}

#endif // SCANNEDSUBVIEW_H
