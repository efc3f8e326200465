/*
 * Frames the adapter's requests and checks its replies. Each request is a command byte, two zero
 * bytes and an optional payload. A reply begins with the command's low four bits. The identity
 * reply goes on with a big-endian length, the two versions and the serial.
 */
#include "plexocommand.h"

#include <zvcore.h>

namespace {

enum Command : quint8 { Identity = 0xC1, Reset = 0xC2, Upload = 0xCA };

constexpr int IdentityReplySize = 17;
constexpr int IdentityPayloadSize = 14;
constexpr int IdentityTimeoutMs = 5000;
constexpr int UploadReplySize = 3;

QByteArray request(Command command, const QByteArray &payload = QByteArray())
{
    QByteArray bytes;
    bytes.reserve(3 + payload.size());
    // For example, Reset with no payload is the three bytes C2 00 00.
    bytes.append(char(command)).append('\0').append('\0').append(payload);
    return bytes;
}

// A reply names its request by the command's low four bits.
bool answers(const QByteArray &reply, Command command)
{
    // Identity 0xC1 is answered by 0x01, and Upload 0xCA by 0x0A.
    return !reply.isEmpty() && quint8(reply.at(0)) == (command & 0x0F);
}

} // namespace

PlexoCommand::PlexoCommand(const QString &portName)
    : PlexoPort(portName, 3)
{ }

PlexoCommand::PlexoCommand(const PlexoPort &port)
    : PlexoPort(port)
{ }

bool PlexoCommand::reset()
{
    QByteArray reply;
    return transmit(request(Reset), reply, -1);
}

bool PlexoCommand::getInfo(quint8 &hardwareVersion, quint8 &bootloaderVersion, CortexSerial &serial)
{
    QByteArray reply;
    if (!transmit(request(Identity), reply, IdentityReplySize, IdentityTimeoutMs))
        return false;
    // Layout: byte 0 is the echo, bytes 1 and 2 the length 14, byte 3 the hardware version, byte 4
    // the bootloader version, then the serial.
    if (!answers(reply, Identity)
        || ZVCore::toUint16BigEndian(reply.mid(1, 2)) != IdentityPayloadSize)
        return false;
    hardwareVersion = quint8(reply.at(3));
    bootloaderVersion = quint8(reply.at(4));
    serial = CortexSerial::fromData(reply.mid(5, CortexSerial::ByteCount), CortexSerial::AsGiven);
    return true;
}

bool PlexoCommand::transferUpdateData(const QByteArray &image, int timeout)
{
    QByteArray reply;
    return transmit(request(Upload, image), reply, UploadReplySize, timeout)
            && reply == QByteArray::fromHex("0A0000");
}
