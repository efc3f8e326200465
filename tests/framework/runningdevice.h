#ifndef RUNNINGDEVICE_H
#define RUNNINGDEVICE_H

#include "simapplication.h"
#include "simulateddevice.h"

#include <rotavisdriverconfig.h>
#include <simulatedunitfixture.h>
#include <zvdata.h>
#include <zvmessageview.h>

#include <QSignalSpy>

#include <algorithm>

namespace DeviceScenario {

// The port's retries as a device opens it, and its wait per attempt.
constexpr unsigned int Retries = 3;
constexpr int TimeoutMs = 200;

// Four parameters whose addresses differ from their ids, so that a write shows which it uses;
// the fifth generation reports no addresses and writes by id.
inline SimProfile fourParameterUnit(int generation)
{
    const quint16 address = generation == 5 ? 110 : 0x0200;
    using SimProfiles::parameter;
    return SimProfiles::application(generation,
                                    {parameter(110, address, 0, 100, 50, 50),
                                     parameter(111, address + 1, -100, 100, 0, 0),
                                     parameter(112, address + 2, 0, 1000, 500, 500),
                                     parameter(113, address + 3, 0, 1, 0, 1)});
}

inline int countCommand(const QList<SimRequest> &requests, quint8 command)
{
    return int(std::count_if(requests.cbegin(), requests.cend(), [&](const SimRequest &request) {
        return request.frame.command == command;
    }));
}

// The type of the message panel the device shows, or -1 for another page.
inline ZVMessageView::Type panelType(const ZVDevice *device)
{
    const auto *panel = qobject_cast<const ZVMessageView *>(device->currentWidget());
    return panel ? panel->type() : ZVMessageView::Type(-1);
}

// A device with its keep-alive running, its main view shown and a data set of the unit's
// generation, not yet attached. Its settings hold autostore on, the default that every
// family's driver gives a unit it finds.
struct RunningDevice
{
    explicit RunningDevice(const SimProfile &profile, unsigned int retries = Retries)
        : sim(profile, retries)
    {
        sim.driver.config().insertValue(QStringLiteral("autostore"), true,
                                        RotavisDriverConfig::DeviceDefaults);
    }

    bool start()
    {
        if (!sim.start() || !sim.device->initialize())
            return false;
        page = new TestPage(sim.device);
        sim.device->setMainView(page);
        data = new ZVData(sim.device, ZVData::Command(generation() - 1), nullptr);
        return true;
    }
    int generation()
    {
        int result = 0;
        sim.unit.withState([&](SimUnitState &state) { result = state.application().generation; });
        return result;
    }
    // The first read, queued by the attachment as a device family does it.
    bool readFirst()
    {
        QSignalSpy finished(data, &ZVData::dataUpdateFinished);
        sim.device->setData(data, 110, 125);
        return finished.wait(5000) && data->isLoaded();
    }

    SimulatedDevice sim;
    TestPage *page = nullptr;
    ZVData *data = nullptr;
};

} // namespace DeviceScenario

#endif // RUNNINGDEVICE_H
