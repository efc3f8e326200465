/*
 * Builds the bootloader's request frames and runs each command as a chain of exchanges over the
 * inherited port's transmit(). Each exchange sends one frame and expects either a single
 * acknowledgement byte or a fixed-length reply that starts with the acknowledgement. A chain stops
 * at the first failed step, so no later frame is sent after a refusal. Memory reads and writes
 * first send the command with its complement and then the address frame, each acknowledged, and
 * move data in blocks of at most 256 bytes, emitting a signal after each block.
 */
#include "armcommand.h"

#include "zvcore.h"

#include <QDebug>

namespace {

constexpr char Ack = char(0x79);
constexpr char Sync = char(0x7F);
constexpr quint8 ReadMemory = 0x11;
constexpr quint8 WriteMemory = 0x31;
constexpr quint8 EraseMemory = 0x43;
constexpr quint8 ReadoutProtect = 0x82;
constexpr quint8 ReadoutUnprotect = 0x92;
constexpr quint8 GlobalErase = 0xFF;
constexpr quint32 UniqueIdAddress = 0x1FFFF7E8;
constexpr int UniqueIdLength = 12;
// The most data bytes that one read or write command moves.
constexpr int MaxBlock = 256;

// A byte followed by its complement, as commands and read counts are sent.
QByteArray withComplement(quint8 value)
{
    // For example 0x11 becomes the two bytes 0x11 0xEE.
    return QByteArray(1, char(value)) + char(~value);
}

// The bytes followed by the XOR of all of them (0x00 for none).
QByteArray appendCRC(const QByteArray &bytes)
{
    char check = 0;
    for (const char byte : bytes)
        check ^= byte;
    return bytes + check;
}

QByteArray addressFrame(quint32 address)
{
    // The address goes most significant byte first, so 0x08000100 becomes 08 00 01 00 followed by
    // the check byte 09.
    return appendCRC(ZVCore::toByteArrayBigEndian(static_cast<unsigned int>(address)));
}

// The count of the data bytes less one, the data and the checksum over both.
QByteArray prepareData(const QByteArray &data)
{
    // writeData() cuts its data into MaxBlock pieces, so this branch is not reached from there.
    if (data.size() > MaxBlock) {
        qCritical("FPInit Error: Data segment exceeded 256 bytes");
        return QByteArray();
    }
    // The count byte is the size less one: a full 256-byte block is sent as 0xFF, then the data,
    // then the XOR of the count byte and every data byte.
    return appendCRC(char(data.size() - 1) + data);
}

} // namespace

ARMCommand::ARMCommand(const QString &portName)
    : ARMPort(portName)
{ }

ARMCommand::ARMCommand(const ARMPort &port)
    : ARMPort(port)
{ }

bool ARMCommand::connectDevice(int timeoutMs, int powerOffMs)
{
    // The supply is cycled before the sync byte so that the exchange starts on a freshly restarted
    // device; the sync byte must be answered with one acknowledgement.
    cyclePower(powerOffMs);
    return acknowledged(QByteArray(1, Sync), timeoutMs);
}

bool ARMCommand::readoutProtect(int timeoutMs, int powerOffMs)
{
    return changeProtection(ReadoutProtect, timeoutMs, powerOffMs);
}

bool ARMCommand::readoutUnprotect(int timeoutMs, int powerOffMs)
{
    return changeProtection(ReadoutUnprotect, timeoutMs, powerOffMs);
}

bool ARMCommand::eraseGlobal(int timeoutMs)
{
    // The second acknowledgement arrives only after the erase has finished, so the time-out given
    // here must cover the whole erase.
    return acknowledged(withComplement(EraseMemory), timeoutMs)
            && acknowledged(withComplement(GlobalErase), timeoutMs);
}

bool ARMCommand::readSerial(QByteArray &identifier, int timeoutMs)
{
    if (!startMemoryAccess(ReadMemory, UniqueIdAddress, timeoutMs))
        return false;
    QByteArray reply;
    // For the 12 identifier bytes the count 11 is sent with its complement; the reply must be the
    // acknowledgement plus the 12 bytes, 13 in all.
    if (!transmit(withComplement(UniqueIdLength - 1), reply, UniqueIdLength + 1, timeoutMs)
        || reply.at(0) != Ack)
        return false;

    QByteArray highestFirst;
    // Walks reply bytes 12 down to 1, so the byte at the highest address leads; byte 0 is the
    // acknowledgement and is left out.
    for (int i = UniqueIdLength; i >= 1; --i)
        highestFirst.append(reply.at(i));
    identifier = highestFirst.toHex().toUpper();
    return true;
}

bool ARMCommand::writeData(quint32 address, const QByteArray &data, int timeoutMs)
{
    // A 600-byte image goes out as blocks of 256, 256 and 88 bytes at address, address + 256 and
    // address + 512, and each block restarts the write command. Empty data sends nothing and
    // succeeds.
    for (int offset = 0; offset < data.size(); offset += MaxBlock) {
        const QByteArray block = data.mid(offset, MaxBlock);
        if (!startMemoryAccess(WriteMemory, address, timeoutMs)
            || !acknowledged(prepareData(block), timeoutMs))
            return false;
        emit dataWritten(block.size());
        address += quint32(block.size());
    }
    return true;
}

bool ARMCommand::verifyData(quint32 address, const QByteArray &data, int timeoutMs)
{
    for (int offset = 0; offset < data.size(); offset += MaxBlock) {
        const QByteArray block = data.mid(offset, MaxBlock);
        if (!startMemoryAccess(ReadMemory, address, timeoutMs))
            return false;
        QByteArray reply;
        // The reply must be the acknowledgement followed by exactly the written bytes, so one
        // differing byte fails the check.
        if (!transmit(withComplement(quint8(block.size() - 1)), reply, block.size() + 1, timeoutMs)
            || reply.at(0) != Ack || reply.mid(1) != block)
            return false;
        emit dataVerified(block.size());
        address += quint32(block.size());
    }
    return true;
}

// One exchange that the bootloader answers with a single acknowledgement.
bool ARMCommand::acknowledged(const QByteArray &request, int timeoutMs)
{
    QByteArray reply;
    // transmit() is true only for exactly one byte, so at(0) exists whenever it is read.
    return transmit(request, reply, 1, timeoutMs) && reply.at(0) == Ack;
}

// The bootloader acknowledges the command and then the completed change, after which the chip
// restarts.
bool ARMCommand::changeProtection(quint8 command, int timeoutMs, int powerOffMs)
{
    QByteArray reply;
    // Both acknowledgements must arrive as one two-byte reply. The chip then restarts, so the link
    // is rebuilt through connectDevice().
    if (!transmit(withComplement(command), reply, 2, timeoutMs) || reply != QByteArray(2, Ack))
        return false;
    return connectDevice(timeoutMs, powerOffMs);
}

bool ARMCommand::startMemoryAccess(quint8 command, quint32 address, int timeoutMs)
{
    // The address frame is sent only after the command itself was acknowledged.
    return acknowledged(withComplement(command), timeoutMs)
            && acknowledged(addressFrame(address), timeoutMs);
}
