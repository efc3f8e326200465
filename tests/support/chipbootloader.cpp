/*
 * Plays the chip's side of the bootloader exchange. receive() gathers host bytes in m_pending and
 * cuts off one request of the length the current stage expects, then logs it. answer() dispatches
 * on m_stage to a handler that checks the request, changes flash or protection, moves the stage
 * and returns acknowledge or refuse bytes. Every public method takes m_mutex; the private helpers
 * expect it to be held already. Any refusal drops back to waiting for a command, and a protection
 * change drops back to waiting for synchronisation.
 */
#include "chipbootloader.h"

#include <QMutexLocker>

namespace {

constexpr char SyncByte = char(0x7F);
constexpr int UniqueIdLength = 12;

enum : quint8 {
    ReadMemory = 0x11,
    WriteMemory = 0x31,
    EraseMemory = 0x43,
    ReadoutProtect = 0x82,
    ReadoutUnprotect = 0x92,
};

char xorOf(const QByteArray &bytes)
{
    char check = 0;
    for (const char byte : bytes)
        check ^= byte;
    return check;
}

// A command or count byte is valid only when followed by its bitwise complement, for example 0x11
// then 0xEE.
bool isComplementPair(const QByteArray &pair)
{
    return quint8(pair.at(0)) == quint8(~quint8(pair.at(1)));
}

bool contains(quint64 start, quint64 length, quint32 address, int size)
{
    // Sums are done in 64 bits so that an address near 0xFFFFFFFF plus a size cannot wrap and pass
    // the check.
    return address >= start && quint64(address) + quint64(size) <= start + length;
}

} // namespace

ChipBootloader::ChipBootloader(int flashSize)
    : m_flash(flashSize, char(0xFF))
    , m_uniqueId(UniqueIdLength, '\0')
{ }

QByteArray ChipBootloader::receive(const QByteArray &bytes)
{
    QMutexLocker locker(&m_mutex);
    m_pending += bytes;
    QByteArray out;
    // requestLength() is asked again on every round, since the stage changes after each answer and
    // a data frame's length depends on its first byte.
    while (!m_pending.isEmpty() && m_pending.size() >= requestLength()) {
        const QByteArray request = m_pending.left(requestLength());
        m_pending.remove(0, request.size());
        // The index is the request's position in the log, so overrides count from the last
        // clearLog(), which clears both.
        const int index = m_requests.size();
        m_requests.append(request);
        const QByteArray reply = answer(request);
        // The state has already moved as for the chip's own reply; only the bytes sent out are
        // replaced.
        out += m_overrides.contains(index) ? m_overrides.value(index) : reply;
    }
    return out;
}

void ChipBootloader::powerOff()
{
    QMutexLocker locker(&m_mutex);
    m_stage = Stage::Sync;
    // Flash, protection and the request log survive a power cycle; only the half-received request
    // and the stage are reset.
    m_pending.clear();
}

void ChipBootloader::setUniqueId(const QByteArray &bytes)
{
    QMutexLocker locker(&m_mutex);
    // Truncated or padded with zero bytes to exactly 12.
    m_uniqueId = bytes.left(UniqueIdLength).leftJustified(UniqueIdLength, '\0');
}

void ChipBootloader::setFlash(quint32 address, const QByteArray &bytes)
{
    QMutexLocker locker(&m_mutex);
    // Writes that do not fit wholly inside flash are silently ignored. flash() likewise returns an
    // empty array out of range, and cannot read the unique identifier.
    if (isWritable(address, bytes.size()))
        m_flash.replace(int(address - FlashStart), bytes.size(), bytes);
}

QByteArray ChipBootloader::flash(quint32 address, int size) const
{
    QMutexLocker locker(&m_mutex);
    return isWritable(address, size) ? m_flash.mid(int(address - FlashStart), size) : QByteArray();
}

bool ChipBootloader::isReadoutProtected() const
{
    QMutexLocker locker(&m_mutex);
    return m_protected;
}

QList<QByteArray> ChipBootloader::requests() const
{
    QMutexLocker locker(&m_mutex);
    return m_requests;
}

void ChipBootloader::clearLog()
{
    QMutexLocker locker(&m_mutex);
    m_requests.clear();
    m_overrides.clear();
}

void ChipBootloader::overrideReply(int requestIndex, const QByteArray &reply)
{
    QMutexLocker locker(&m_mutex);
    m_overrides.insert(requestIndex, reply);
}

// The length of the request that the bootloader waits for now; a data frame announces its own.
int ChipBootloader::requestLength() const
{
    switch (m_stage) {
    case Stage::Sync:
        return 1;
    case Stage::ReadAddress:
    case Stage::WriteAddress:
        return 5;
    case Stage::WriteData:
        // A data frame is its count byte N, then N + 1 data bytes, then a checksum, so N + 3 bytes
        // in all. For N = 3 that is 6 bytes. Until the count byte arrives, 1 is asked so that it
        // can be seen.
        return m_pending.isEmpty() ? 1 : quint8(m_pending.at(0)) + 3;
    case Stage::Command:
    case Stage::ReadCount:
    case Stage::EraseCode:
        break;
    }
    return 2;
}

QByteArray ChipBootloader::answer(const QByteArray &request)
{
    switch (m_stage) {
    case Stage::Sync:
        // Any byte but the synchronisation byte gets no answer and the chip keeps waiting for
        // synchronisation.
        if (request.at(0) != SyncByte)
            return QByteArray();
        m_stage = Stage::Command;
        return QByteArray(1, Ack);
    case Stage::Command:
        return isComplementPair(request) ? answerCommand(quint8(request.at(0))) : refuse();
    case Stage::ReadAddress:
        return answerAddress(request, Stage::ReadCount);
    case Stage::WriteAddress:
        return answerAddress(request, Stage::WriteData);
    case Stage::ReadCount:
        return answerReadCount(request);
    case Stage::WriteData:
        return answerWriteData(request);
    case Stage::EraseCode:
        return answerErase(request);
    }
    return refuse();
}

QByteArray ChipBootloader::answerCommand(quint8 command)
{
    switch (command) {
    case ReadoutProtect:
        // Protection changes are accepted even while protected; read, write and erase are refused
        // then.
        return restart(true);
    case ReadoutUnprotect:
        return restart(false);
    case ReadMemory:
    case WriteMemory:
    case EraseMemory:
        break;
    default:
        return refuse();
    }
    if (m_protected)
        return refuse();
    m_stage = command == ReadMemory  ? Stage::ReadAddress
            : command == WriteMemory ? Stage::WriteAddress
                                     : Stage::EraseCode;
    return QByteArray(1, Ack);
}

QByteArray ChipBootloader::answerAddress(const QByteArray &request, Stage next)
{
    // The fifth byte must be the XOR of the four address bytes. For 08 00 00 10 that is 0x18,
    // giving address 0x08000010 (big-endian).
    if (xorOf(request.left(4)) != request.at(4))
        return refuse();
    const quint32 address = quint32(quint8(request.at(0))) << 24
            | quint32(quint8(request.at(1))) << 16 | quint32(quint8(request.at(2))) << 8
            | quint32(quint8(request.at(3)));
    // Only the first byte is checked here; the read count or data frame checks the full span.
    const bool usable = next == Stage::ReadCount ? isReadable(address, 1) : isWritable(address, 1);
    if (!usable)
        return refuse();
    m_address = address;
    m_stage = next;
    return QByteArray(1, Ack);
}

QByteArray ChipBootloader::answerReadCount(const QByteArray &request)
{
    const int size = quint8(request.at(0)) + 1;
    if (!isComplementPair(request) || !isReadable(m_address, size))
        return refuse();
    m_stage = Stage::Command;
    // A read is served from the unique identifier only if it lies wholly inside it; otherwise
    // isReadable has placed it wholly in flash.
    const QByteArray memory = contains(UniqueIdAddress, UniqueIdLength, m_address, size)
            ? m_uniqueId.mid(int(m_address - UniqueIdAddress), size)
            : m_flash.mid(int(m_address - FlashStart), size);
    return Ack + memory;
}

QByteArray ChipBootloader::answerWriteData(const QByteArray &request)
{
    const int size = quint8(request.at(0)) + 1;
    // The checksum covers the count byte and the data, and sits just after them.
    if (xorOf(request.left(size + 1)) != request.at(size + 1) || !isWritable(m_address, size))
        return refuse();
    m_stage = Stage::Command;
    m_flash.replace(int(m_address - FlashStart), size, request.mid(1, size));
    return QByteArray(1, Ack);
}

QByteArray ChipBootloader::answerErase(const QByteArray &request)
{
    // Only the two bytes FF 00 are accepted, and they erase the whole flash.
    if (request != QByteArray::fromHex("FF00"))
        return refuse();
    m_stage = Stage::Command;
    m_flash.fill(char(0xFF));
    return QByteArray(1, Ack);
}

// A change of the read-out protection is acknowledged twice, then the chip restarts; lifting
// the protection erases the flash.
QByteArray ChipBootloader::restart(bool protect)
{
    if (!protect)
        m_flash.fill(char(0xFF));
    m_protected = protect;
    m_stage = Stage::Sync;
    return QByteArray(2, Ack);
}

QByteArray ChipBootloader::refuse()
{
    // Refusing returns to waiting for a command, so a bad frame abandons the command it belonged
    // to.
    m_stage = Stage::Command;
    return QByteArray(1, Nack);
}

bool ChipBootloader::isReadable(quint32 address, int size) const
{
    return isWritable(address, size) || contains(UniqueIdAddress, UniqueIdLength, address, size);
}

bool ChipBootloader::isWritable(quint32 address, int size) const
{
    return contains(FlashStart, quint64(m_flash.size()), address, size);
}
