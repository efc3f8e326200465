/*
 * Answers bootloader commands from the unit state. Generation 1 handles reset, update chunks and a
 * one-byte hardware query. Generation 2 adds a longer information reply, the 'M' and 'P' reset
 * codes and filler bytes ahead of each chunk acknowledgement. Chunks are checked by
 * m_state.receiveChunk; a rejected chunk gets silence and an accepted one gets status 0x11.
 */
#include "simbootloader.h"

#include "simbytes.h"
#include "simframe.h"
#include "simunitstate.h"

namespace {

namespace BootloaderCommand {
enum : quint8 {
    Reset = 0,
    Chunk = 1,
    ShortInformation = 2,
    Information = 3,
};
} // namespace BootloaderCommand

constexpr quint8 ChunkAccepted = 0x11;
constexpr char IntermediateByte = '.';

} // namespace

quint8 SimBootloaderV1::subscriber() const
{
    return SimBus::Bootloader;
}

SimOutcome SimBootloaderV1::handle(quint8 command, const QByteArray &data)
{
    switch (command) {
    case BootloaderCommand::Reset:
        return reset(data);
    case BootloaderCommand::Chunk:
        return chunk(data);
    case BootloaderCommand::ShortInformation:
        return data.isEmpty() ? status(hardwareByte()) : std::nullopt;
    default:
        return std::nullopt;
    }
}

// 'R' runs the application, after checking an update received meanwhile;
// the other codes leave the unit in its bootloader.
void SimBootloaderV1::restart(char code)
{
    // Any code other than 'R' does nothing, which keeps the bootloader running.
    if (code == 'R')
        m_state.leaveBootloader();
}

SimOutcome SimBootloaderV1::chunk(const QByteArray &data)
{
    if (!m_state.receiveChunk(data))
        return std::nullopt;
    return status(ChunkAccepted);
}

quint8 SimBootloaderV1::hardwareByte() const
{
    const SimVersion &hardware = m_state.bootloader().hardware;
    // Major in the high nibble, minor's low nibble below: hardware 2.5 gives 0x25.
    return quint8((hardware.major << 4) | (hardware.minor & 0x0F));
}

SimOutcome SimBootloaderV2::handle(quint8 command, const QByteArray &data)
{
    if (command == BootloaderCommand::Information)
        return data.isEmpty() ? information() : std::nullopt;
    return SimBootloaderV1::handle(command, data);
}

bool SimBootloaderV2::acceptsReset(char code) const
{
    return code == 'M' || code == 'P' || SimBootloaderV1::acceptsReset(code);
}

SimOutcome SimBootloaderV2::chunk(const QByteArray &data)
{
    SimOutcome outcome = SimBootloaderV1::chunk(data);
    // Only an accepted chunk gets the filler; the bootloader image sets how many '.' bytes precede
    // the acknowledgement.
    if (outcome)
        outcome->leadingBytes
                = QByteArray(m_state.bootloader().intermediateBytes, IntermediateByte);
    return outcome;
}

SimOutcome SimBootloaderV2::information()
{
    // Layout: id, its bitwise complement, the hardware byte, a zero byte, then the reversed
    // serial.
    const quint8 id = m_state.bootloader().id;
    QByteArray bytes;
    bytes.append(char(id));
    bytes.append(char(~id));
    bytes.append(char(hardwareByte()));
    bytes.append(char(0));
    bytes.append(SimBytes::reversed(m_state.serial()));
    return reply(bytes);
}
