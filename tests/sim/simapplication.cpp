/*
 * Answers application-firmware commands for protocol generations 1 to 4 from the shared unit state
 * m_state. handle dispatches on the command number. Each later generation overrides handle to
 * catch its new commands first and passes the rest to its base. Generations change behaviour by
 * overriding the virtual information and write methods. Every field goes out big-endian through
 * SimBytes. Returning std::nullopt means the unit stays silent, since SimDevice::answer turns an
 * empty outcome into no reply.
 */
#include "simapplication.h"

#include "simbytes.h"
#include "simframe.h"
#include "simguards.h"
#include "simunitstate.h"

using namespace SimAppCommand;

namespace {

constexpr quint8 AbsentRecord = 0xFF;
constexpr quint8 PresentRecord = 0x00;
constexpr quint8 SingleWriteMark = 0x01;
constexpr quint8 BatchMark = 0x80;
// The batch count sits in the low seven bits of the first data byte, but no more than 15 values
// are accepted.
constexpr int MaxBatch = 15;
constexpr quint8 SpareToWorking = 0xA9;
constexpr quint8 WorkingToSpare = 0xAA;
constexpr quint8 FeaturesItem = 9;
constexpr quint8 RevisionItem = 10;

} // namespace

quint8 SimApplicationV1::subscriber() const
{
    return SimBus::Application;
}

// Commands not listed, Menu, Spectrum, Log, LiveData and Connect among them, get no answer at this
// generation.
SimOutcome SimApplicationV1::handle(quint8 command, const QByteArray &data)
{
    switch (command) {
    case Reset:
        return reset(data);
    case Information:
        return information(data);
    case Discovery:
        return discovery(data);
    case ReadValue:
        return readValue(data);
    case WriteWorking:
    case WriteSpare:
        return write(command, data);
    case CopyStores:
        return copy(data);
    default:
        return std::nullopt;
    }
}

// 'B' hands the unit to its bootloader; 'F' (generation 3 on) restores the
// factory defaults before the application runs again.
void SimApplicationV1::restart(char code)
{
    if (code == 'B') {
        m_state.enterBootloader();
        return;
    }
    // Any other accepted code just restarts the application without touching parameters.
    if (code == 'F')
        m_state.parameters().restoreDefaults();
    m_state.startApplication();
}

SimOutcome SimApplicationV1::information(const QByteArray &data)
{
    if (!data.isEmpty())
        return std::nullopt;
    return reply(identity());
}

// Layout: data major, data minor (low byte only), then firmware major, minor and patch, each as
// two bytes. Hardware follows in two bytes: first the high nibble of major, then the low nibble of
// major above the low nibble of minor. The serial comes last, reversed. Hardware 0x12.3 gives 0x01
// 0x23.
QByteArray SimApplicationV1::identity() const
{
    const SimApplicationImage &app = m_state.application();
    QByteArray bytes;
    SimBytes::appendU16(bytes, quint16(app.data.major));
    SimBytes::appendU16(bytes, quint16(app.data.minor & 0xFF));
    SimBytes::appendU16(bytes, quint16(app.firmware.major));
    SimBytes::appendU16(bytes, quint16(app.firmware.minor));
    SimBytes::appendU16(bytes, quint16(app.firmware.patch));
    bytes.append(char(app.hardware.major >> 4));
    bytes.append(char(((app.hardware.major & 0x0F) << 4) | (app.hardware.minor & 0x0F)));
    bytes.append(SimBytes::reversed(m_state.serial()));
    return bytes;
}

// One record per requested id: absent, or present with address and range.
SimOutcome SimApplicationV1::discovery(const QByteArray &data)
{
    // Data is the first id (two bytes) followed by a one-byte count.
    if (data.size() != 3)
        return std::nullopt;
    const int first = SimBytes::u16(data, 0);
    const int count = quint8(data.at(2));
    QByteArray records;
    // Stopping at 0xFFFF keeps the ids from wrapping: first 0xFFFE with count 5 yields only two
    // records. A count of 0 replies with no records.
    for (int id = first; id < first + count && id <= 0xFFFF; ++id) {
        const SimParameter *parameter = m_state.parameters().byId(quint16(id));
        if (!parameter) {
            records.append(char(AbsentRecord));
            continue;
        }
        records.append(char(PresentRecord));
        SimBytes::appendU16(records, parameter->address);
        // Signed limits travel as their 16-bit two's complement.
        SimBytes::appendU16(records, quint16(parameter->min));
        SimBytes::appendU16(records, quint16(parameter->max));
        SimBytes::appendU16(records, quint16(parameter->def));
    }
    return reply(records);
}

SimOutcome SimApplicationV1::readValue(const QByteArray &data)
{
    // Data is the two-byte address; an unknown address gets silence, and a known one gets its
    // value followed by a zero byte.
    if (data.size() != 2)
        return std::nullopt;
    const quint16 address = SimBytes::u16(data, 0);
    if (!m_state.parameters().contains(address))
        return std::nullopt;
    QByteArray bytes;
    SimBytes::appendU16(bytes, m_state.parameters().value(address));
    bytes.append(char(0));
    return reply(bytes);
}

SimOutcome SimApplicationV1::write(quint8 command, const QByteArray &data)
{
    // Five bytes: address, the single-write mark, value.
    if (data.size() != 5 || quint8(data.at(2)) != SingleWriteMark)
        return std::nullopt;
    return store(command, {{SimBytes::u16(data, 0), SimBytes::u16(data, 3)}});
}

// All addresses are checked before any is stored, so a batch with one unknown address changes
// nothing.
SimOutcome SimApplicationV1::store(quint8 command, const QList<QPair<quint16, quint16>> &values)
{
    SimParameterStore &parameters = m_state.parameters();
    for (const auto &value : values) {
        if (!parameters.contains(value.first))
            return status(1);
    }
    for (const auto &value : values) {
        // Only WriteWorking and WriteSpare reach here, so anything but WriteWorking means the
        // spare store.
        if (command == WriteWorking)
            parameters.setValue(value.first, value.second);
        else
            parameters.setSpareValue(value.first, value.second);
    }
    return status(0);
}

SimOutcome SimApplicationV1::copy(const QByteArray &data)
{
    // Two bytes: the copy guard, then the direction code; any other code gets silence.
    if (data.size() != 2 || quint8(data.at(0)) != SimGuards::Copy)
        return std::nullopt;
    const quint8 code = quint8(data.at(1));
    if (code == SpareToWorking)
        m_state.parameters().copy(SimParameterStore::Copy::SpareToWorking);
    else if (code == WorkingToSpare)
        m_state.parameters().copy(SimParameterStore::Copy::WorkingToSpare);
    else
        return std::nullopt;
    return status(0);
}

SimOutcome SimApplicationV2::information(const QByteArray &data)
{
    if (!data.isEmpty())
        return std::nullopt;
    // Generation 2 appends the init code after the generation-1 identity.
    QByteArray bytes = identity();
    SimBytes::appendU16(bytes, m_state.initCode());
    return reply(bytes);
}

SimOutcome SimApplicationV3::handle(quint8 command, const QByteArray &data)
{
    if (command == Connect)
        return connect(data);
    return SimApplicationV2::handle(command, data);
}

bool SimApplicationV3::acceptsReset(char code) const
{
    // Adds 'F' to the codes the base accepts; V1's restart already knows what 'F' does.
    return code == 'F' || SimApplicationV2::acceptsReset(code);
}

SimOutcome SimApplicationV3::write(quint8 command, const QByteArray &data)
{
    // The first byte holds the batch mark and the count; then come count pairs of address and
    // value. 0x82 followed by 8 bytes makes two pairs, total size 9 = 1 + 4 * 2.
    if (data.isEmpty() || !(quint8(data.at(0)) & BatchMark))
        return std::nullopt;
    const int count = quint8(data.at(0)) & ~BatchMark;
    if (count < 1 || count > MaxBatch || data.size() != 1 + 4 * count)
        return std::nullopt;
    QList<QPair<quint16, quint16>> values;
    for (int offset = 1; offset < data.size(); offset += 4)
        values.append({SimBytes::u16(data, offset), SimBytes::u16(data, offset + 2)});
    return store(command, values);
}

SimOutcome SimApplicationV3::connect(const QByteArray &data)
{
    // The request must carry the connect guard and the bitwise complement of the init code. With
    // code 0x1234 it expects 0xEDCB, and the reply returns 0x1234 and a zero byte.
    const quint16 code = m_state.initCode();
    if (data.size() != 3 || quint8(data.at(0)) != SimGuards::Connect
        || SimBytes::u16(data, 1) != quint16(~code))
        return std::nullopt;
    QByteArray bytes;
    SimBytes::appendU16(bytes, code);
    bytes.append(char(0));
    return reply(bytes);
}

SimOutcome SimApplicationV4::handle(quint8 command, const QByteArray &data)
{
    if (command == LiveData)
        return liveData(data);
    return SimApplicationV3::handle(command, data);
}

SimOutcome SimApplicationV4::information(const QByteArray &data)
{
    // Only a one-byte request asks for a single item; any other size falls back to the full
    // identity and its empty-data check.
    if (data.size() != 1)
        return SimApplicationV3::information(data);
    const quint8 item = quint8(data.at(0));
    // Items 0 to 10 are answered; anything above gets silence.
    if (item > RevisionItem)
        return std::nullopt;
    const SimApplicationImage &app = m_state.application();
    quint16 value = 0; // items the simulator does not model read as 0
    if (item == FeaturesItem)
        value = app.features;
    else if (item == RevisionItem)
        value = app.revision;
    QByteArray bytes;
    SimBytes::appendU16(bytes, value);
    return reply(bytes);
}

// Echoes the query, then one made-up value per bit of the mask.
SimOutcome SimApplicationV4::liveData(const QByteArray &data)
{
    if (data.size() != 2)
        return std::nullopt;
    const quint8 first = quint8(data.at(0));
    const quint8 mask = quint8(data.at(1));
    QByteArray bytes = data;
    // With first 3 and mask 0b101, bits 0 and 2 add 300 and 500 after the echoed two bytes.
    for (int bit = 0; bit < 8; ++bit) {
        if (mask & (1 << bit))
            SimBytes::appendU16(bytes, quint16((first + bit) * 100));
    }
    return reply(bytes);
}
