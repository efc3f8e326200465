/*
 * Builds an FBL 4.x simulated unit, either from a fixed ten-parameter table or from a loaded
 * profile, starts it, and reads ids first to last into a ZVData set. It then turns the requests
 * the unit received back into written values or ids. start() must come before reread(), which
 * reloads the data set that start() creates. takeWrites and takeWrittenIds both take the unit's
 * request log, so each sees only what arrived since the previous take. address and idAt map ids to
 * addresses and back by scanning the parameter list copied at construction.
 */
#include "pageunit.h"
#include "simapplication.h"

#include <simbytes.h>
#include <simprofileloader.h>

#include <QSignalSpy>

#include <algorithm>

namespace {

// A set top bit in a write's first byte marks a batch of address-value pairs; without it the frame
// holds a single address and value.
constexpr quint8 BatchMark = 0x80;

// Ids 233-242 sit at consecutive addresses 0x0400-0x0409; only 234 and 235 take their last
// argument from the caller.
SimProfile controlBehaviourUnit(int controlBehaviour, int aileronRate)
{
    using SimProfiles::parameter;
    return SimProfiles::application(
            4,
            {parameter(233, 0x0400, 0, 10, 0, 7),
             parameter(234, 0x0401, 0, 10, 1, controlBehaviour),
             parameter(235, 0x0402, 10, 125, 85, aileronRate),
             parameter(236, 0x0403, 10, 125, 85, 85), parameter(237, 0x0404, 0, 125, 30, 30),
             parameter(238, 0x0405, 0, 125, 30, 30), parameter(239, 0x0406, -50, 50, 5, 5),
             parameter(240, 0x0407, 10, 125, 80, 80), parameter(241, 0x0408, 0, 125, 50, 50),
             parameter(242, 0x0409, 0, 10, 0, 9)});
}

// An empty UnitChange leaves the loaded profile as it is.
SimProfile changed(SimProfile profile, const UnitChange &change)
{
    if (change)
        change(*profile.application);
    return profile;
}

} // namespace

// Requests that are not working-value writes are skipped.
QList<QMap<quint16, qint16>> writtenValues(const QList<SimRequest> &requests)
{
    QList<QMap<quint16, qint16>> written;
    for (const SimRequest &request : requests) {
        if (request.frame.command != SimAppCommand::WriteWorking)
            continue;
        const QByteArray &bytes = request.frame.data;
        QMap<quint16, qint16> values;
        if (!bytes.isEmpty() && (quint8(bytes.at(0)) & BatchMark)) {
            // Pairs start at byte 1, four bytes each, and a trailing partial pair is dropped: 10
            // bytes give pairs at 1-4 and 5-8, and byte 9 is ignored.
            for (int at = 1; at + 4 <= bytes.size(); at += 4)
                values.insert(SimBytes::u16(bytes, at), qint16(SimBytes::u16(bytes, at + 2)));
        } else if (bytes.size() >= 2) {
            // A single write of two or three bytes carries only an address, so its value is
            // recorded as 0.
            const quint16 value = bytes.size() >= 4 ? SimBytes::u16(bytes, 2) : 0;
            values.insert(SimBytes::u16(bytes, 0), qint16(value));
        }
        // Even a write too short to decode adds an empty map, so positions in the result match the
        // write requests.
        written << values;
    }
    return written;
}

QList<QList<int>> writtenIds(const QList<SimRequest> &requests,
                             const std::function<int(quint16 address)> &idAt)
{
    QList<QList<int>> written;
    for (const QMap<quint16, qint16> &values : writtenValues(requests)) {
        QList<int> ids;
        for (const quint16 address : values.keys())
            ids << idAt(address);
        // A QMap's keys come out in address order, not id order; ids are sorted here, and an
        // address without a parameter (-1) sorts first.
        std::sort(ids.begin(), ids.end());
        written << ids;
    }
    return written;
}

PageUnit::PageUnit(int controlBehaviour, int aileronRate)
    : PageUnit(controlBehaviourUnit(controlBehaviour, aileronRate), 233, 242)
{ }

PageUnit::PageUnit(const QString &profile, quint16 first, quint16 last, const UnitChange &change)
    : PageUnit(changed(SimProfileLoader::load(profile), change), first, last)
{ }

PageUnit::PageUnit(const SimProfile &profile, quint16 first, quint16 last)
    : sim(profile)
    , first(first)
    , last(last)
    , m_parameters(profile.application ? profile.application->parameters : QList<SimParameter>())
{ }

bool PageUnit::start()
{
    // Stored device settings are cleared before the simulated unit starts.
    forgetStoredDeviceSettings();
    if (!sim.start())
        return false;
    data = new ZVData(sim.device, ZVData::CommandV4, nullptr);
    // The spy exists before setData, so a finish signalled during setData is still counted.
    QSignalSpy finished(data, &ZVData::dataUpdateFinished);
    sim.device->setData(data, first, last);
    // Success needs both the signal within 5 s and a loaded data set.
    const bool read = finished.wait(5000) && data->isLoaded();
    // The first read's requests are dropped, so later takes count only what the pages send.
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

QList<QList<int>> PageUnit::takeWrittenIds()
{
    return writtenIds(sim.takeRequests(), [this](quint16 address) { return idAt(address); });
}

qint16 PageUnit::unitValue(quint16 id)
{
    qint16 value = 0;
    // An unknown id reads the value at address 0, because address() falls back to 0.
    sim.unit.withState(
            [&](SimUnitState &state) { value = qint16(state.parameters().value(address(id))); });
    return value;
}

bool PageUnit::reread(const QList<QPair<quint16, qint32>> &values)
{
    sim.unit.withState([&](SimUnitState &state) {
        for (const auto &value : values)
            state.parameters().setValue(address(value.first), quint16(value.second));
    });
    QSignalSpy finished(data, &ZVData::dataUpdateFinished);
    data->reload(first, last, 16, false);
    // The finish may already have been signalled during reload; only when the spy is still empty
    // does this wait, for up to 5 s.
    return !finished.isEmpty() || finished.wait(5000);
}

quint16 PageUnit::address(quint16 id) const
{
    // When ids repeat, the first match wins; an id not in the table gives 0.
    for (const SimParameter &parameter : m_parameters) {
        if (parameter.id == id)
            return parameter.address;
    }
    return 0;
}

// -1 for an address that holds no parameter of the unit.
int PageUnit::idAt(quint16 address) const
{
    // When addresses repeat, the first parameter holding the address wins.
    for (const SimParameter &parameter : m_parameters) {
        if (parameter.address == address)
            return parameter.id;
    }
    return -1;
}
