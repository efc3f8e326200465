#include "pageunit.h"
#include "simapplication.h"

#include <QSignalSpy>

#include <algorithm>

namespace {

SimProfile controlBehaviourUnit(int controlBehaviour, int aileronRate)
{
    using SimProfiles::parameter;
    return SimProfiles::application(
            4,
            {parameter(233, 0x0400, 0, 10, 0, 7),
             parameter(234, 0x0401, 0, 10, 1, controlBehaviour),
             parameter(235, 0x0402, 10, 125, 85, aileronRate),
             parameter(236, 0x0403, 10, 125, 85, 85),
             parameter(237, 0x0404, 0, 125, 30, 30), parameter(238, 0x0405, 0, 125, 30, 30),
             parameter(239, 0x0406, -50, 50, 5, 5), parameter(240, 0x0407, 10, 125, 80, 80),
             parameter(241, 0x0408, 0, 125, 50, 50), parameter(242, 0x0409, 0, 10, 0, 9)});
}

} // namespace

PageUnit::PageUnit(int controlBehaviour, int aileronRate)
    : sim(controlBehaviourUnit(controlBehaviour, aileronRate))
{ }

bool PageUnit::start()
{
    forgetStoredDeviceSettings();
    if (!sim.start())
        return false;
    data = new ZVData(sim.device, ZVData::CommandV4, nullptr);
    QSignalSpy finished(data, &ZVData::dataUpdateFinished);
    sim.device->setData(data, 233, 242);
    const bool read = finished.wait(5000) && data->isLoaded();
    sim.takeRequests();
    return read;
}

int PageUnit::takeWrites()
{
    const QList<SimRequest> requests = sim.takeRequests();
    return int(std::count_if(requests.cbegin(), requests.cend(), [](const SimRequest &request) {
        return request.frame.command == SimAppCommand::WriteWorking;
    }));
}
