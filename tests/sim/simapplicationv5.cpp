/*
 * Adds the generation-5 application commands on top of generation 4. handle catches menu,
 * spectrum, log and data-less live-data requests and passes everything else down. It also replaces
 * discovery with records that carry the id and current value. Menu requests are dispatched on
 * their first byte; bytes 1 and 2, when present, name a menu point. Menu, stick, preset and
 * spectrum state all live in m_state, so successive requests see each other's effects.
 */
#include "simapplicationv5.h"

#include "simbytes.h"
#include "simunitstate.h"

using namespace SimAppCommand;

namespace {

enum MenuCode : quint8 {
    EnterMenuPoint = 0,
    Status = 1,
    Stick = 2,
    GetPreset = 3,
    SetPreset = 4,
    ResetMenuPoint = 5,
};

// Five two-byte fields per parameter: id, min, max, default, value.
constexpr int RecordSize = 10;
// Points can be entered only in menus 1 to 3.
constexpr quint8 ReceiverMenu = 1;
constexpr quint8 ParameterMenu = 3;

} // namespace

SimOutcome SimApplicationV5::handle(quint8 command, const QByteArray &data)
{
    switch (command) {
    case Menu:
        return menu(data);
    case Spectrum:
        return spectrum(data);
    case Log:
        return data.isEmpty() ? reply(m_state.application().log) : std::nullopt;
    case LiveData:
        // Without data, LiveData is the debug query; with data it stays the generation-4 live-data
        // request.
        return data.isEmpty() ? debug() : SimApplicationV4::handle(command, data);
    default:
        return SimApplicationV4::handle(command, data);
    }
}

// Up to count parameters from the first id on, with their values; a single
// filler byte when none is left, since an empty reply counts as a failure.
SimOutcome SimApplicationV5::discovery(const QByteArray &data)
{
    if (data.size() != 3)
        return std::nullopt;
    // Unlike generation 1, parameters are walked from the first id onward rather than id by id, so
    // absent ids produce no records.
    const QList<SimParameter> parameters
            = m_state.parameters().fromId(SimBytes::u16(data, 0), quint8(data.at(2)));
    if (parameters.isEmpty())
        return status(0);
    QByteArray records;
    records.reserve(parameters.size() * RecordSize);
    for (const SimParameter &parameter : parameters) {
        SimBytes::appendU16(records, parameter.id);
        SimBytes::appendU16(records, quint16(parameter.min));
        SimBytes::appendU16(records, quint16(parameter.max));
        SimBytes::appendU16(records, quint16(parameter.def));
        SimBytes::appendU16(records, quint16(parameter.value));
    }
    return reply(records);
}

SimOutcome SimApplicationV5::menu(const QByteArray &data)
{
    if (data.isEmpty())
        return std::nullopt;
    const quint8 code = quint8(data.at(0));
    // A point is read only when the request is long enough; shorter requests get a default point,
    // which only matters to codes that then reject the size anyway.
    const SimMenuPoint point = data.size() >= 3
            ? SimMenuPoint{quint8(data.at(1)), quint8(data.at(2))}
            : SimMenuPoint();
    switch (code) {
    case EnterMenuPoint:
        return data.size() == 3 ? enterMenuPoint(point.menu, point.point) : std::nullopt;
    case Status:
        return data.size() == 1 ? reply(statusPacket()) : std::nullopt;
    case Stick:
        if (data.size() != 4)
            return std::nullopt;
        // Byte 1 selects the stick and bytes 2 and 3 carry a signed 16-bit position.
        m_state.setStick(quint8(data.at(1)), qint16(SimBytes::u16(data, 2)));
        return status(0);
    case GetPreset: {
        // The preset's value comes back as the status byte; an unknown point gets silence rather
        // than an error status.
        const std::optional<quint8> value = data.size() == 3 ? m_state.preset(point) : std::nullopt;
        return value ? status(*value) : std::nullopt;
    }
    case SetPreset:
        if (data.size() != 4)
            return std::nullopt;
        // Bytes 1 and 2 name the point and byte 3 is the new value; a refused preset answers
        // status 1.
        return status(m_state.setPreset(point, quint8(data.at(3))) ? 0 : 1);
    case ResetMenuPoint:
        if (data.size() != 3)
            return std::nullopt;
        return status(m_state.resetMenuPoint(point) ? 0 : 1);
    default:
        return std::nullopt;
    }
}

// Point (0, 0) leaves the menu.
SimOutcome SimApplicationV5::enterMenuPoint(quint8 menu, quint8 point)
{
    if (menu == 0 && point == 0) {
        m_state.leaveMenu();
        return status(0);
    }
    // Menus outside 1 to 3 answer status 1 rather than silence.
    if (menu < ReceiverMenu || menu > ParameterMenu)
        return status(1);
    return status(m_state.enterMenuPoint(SimMenuPoint{menu, point}) ? 0 : 1);
}

QByteArray SimApplicationV5::statusPacket()
{
    const SimApplicationImage &app = m_state.application();
    const SimUnitState::StatusState state = m_state.statusState();
    // The first byte is always the state; Ready adds gain and attitude, MenuOpen adds the point
    // and the next menu packet, and other states send that byte alone.
    QByteArray packet(1, char(state));
    if (state == SimUnitState::Ready) {
        SimBytes::appendU16(packet, quint16(app.gain));
        SimBytes::appendU16(packet, quint16(app.attitude));
    } else if (state == SimUnitState::MenuOpen) {
        // Dereferenced without a check: the MenuOpen state is taken to mean a point is open.
        const SimMenuPoint point = *m_state.openMenuPoint();
        packet.append(char(point.menu));
        packet.append(char(point.point));
        packet.append(m_state.nextMenuPacket());
    }
    return packet;
}

SimOutcome SimApplicationV5::spectrum(const QByteArray &data)
{
    if (data.size() != 1)
        return std::nullopt;
    return reply(m_state.spectrum().next(quint8(data.at(0))));
}

SimOutcome SimApplicationV5::debug()
{
    QByteArray bytes;
    // One 32-bit big-endian word.
    SimBytes::appendU32(bytes, m_state.application().debug);
    return reply(bytes);
}
