/*
 * Encodes and decodes frames of the SYS bus. A frame is a two-byte header, then the data with an
 * optional big-endian CRC-16 escaped as one block, then the header again with its trailer bit set.
 * A frame with no data is just that closing pair. The packet fields live in a record shared by
 * every copy. buildPacket writes frames, and isValidPacketData finds where a received frame ends
 * and checks its CRC. fromData parses the addresses, command and data from what isValidPacketData
 * accepted.
 */
#include "syspacket.h"

#include <zvcore.h>

namespace {

constexpr quint8 FrameStart = 0xE0;
constexpr quint8 EscapeByte = 0xE7;
// The low bit of the second header byte is clear in the opening header and set in the closing one.
constexpr quint8 TrailerBit = 0x01;
constexpr int HeaderSize = 2;
constexpr int CrcSize = 2;

bool needsEscape(quint8 byte)
{
    // Data bytes from 0xE0 to 0xE7 are escaped, so neither a frame start in that range nor the
    // escape byte appears raw inside a block.
    return byte >= FrameStart && byte <= EscapeByte;
}

bool isFrameStart(quint8 byte)
{
    // Only the high nibble is compared, so any destination nibble passes here.
    return (byte & 0xF0) == FrameStart;
}

bool isValidSubscriber(quint8 subscriber)
{
    // Valid addresses are 0, 1, 2, 3 and 6.
    return SYSPacket::subscriberByData(subscriber) != SYSPacket::NoSubscriber;
}

quint8 byteAt(const QByteArray &bytes, int index)
{
    return quint8(bytes.at(index));
}

} // namespace

class SYSPacketPrivate : public QSharedData
{
public:
    // These defaults match the packet fromData returns for bytes with no valid frame.
    quint8 subscriberTo = SYSPacket::Application;
    quint8 subscriberFrom = SYSPacket::Computer;
    quint8 command = 0;
    QByteArray data;
    bool hasCrc = true;
};

SYSPacket::SYSPacket(quint8 subscriberTo, quint8 subscriberFrom, bool hasCrc)
    : d(new SYSPacketPrivate)
{
    d->subscriberTo = subscriberTo;
    d->subscriberFrom = subscriberFrom;
    d->hasCrc = hasCrc;
}

SYSPacket::SYSPacket(const SYSPacket &other) = default;

SYSPacket &SYSPacket::operator=(const SYSPacket &other) = default;

SYSPacket::~SYSPacket() = default;

bool SYSPacket::setSubscriberTo(quint8 subscriber)
{
    if (!isValidSubscriber(subscriber))
        return false;
    d->subscriberTo = subscriber;
    return true;
}

bool SYSPacket::setSubscriberFrom(quint8 subscriber)
{
    if (!isValidSubscriber(subscriber))
        return false;
    d->subscriberFrom = subscriber;
    return true;
}

bool SYSPacket::setCommand(quint8 command)
{
    // The command fills four bits of the header, so only 0 to 15 fit.
    if (command > 15)
        return false;
    d->command = command;
    return true;
}

bool SYSPacket::setData(const QByteArray &data)
{
    d->data = data;
    return true;
}

void SYSPacket::appendCrcToData(bool append)
{
    d->hasCrc = append;
}

quint8 SYSPacket::subscriberTo() const
{
    return d->subscriberTo;
}

quint8 SYSPacket::subscriberFrom() const
{
    return d->subscriberFrom;
}

quint8 SYSPacket::command() const
{
    return d->command;
}

QByteArray SYSPacket::data() const
{
    return d->data;
}

bool SYSPacket::dataHasCrc() const
{
    return d->hasCrc;
}

QByteArray SYSPacket::buildPacket(const QByteArray &data) const
{
    // For example, command 3 to Application (1) from Computer (6) gives 0xE1 and 0x3C, and the
    // closing byte becomes 0x3D.
    const char header0 = char(FrameStart | (d->subscriberTo & 0x0F));
    const char header1 = char(((d->command & 0x0F) << 4) | ((d->subscriberFrom & 0x07) << 1));

    QByteArray frame;
    // With no data, only the closing pair is sent, two bytes in all.
    if (!data.isEmpty()) {
        QByteArray block = data;
        // The CRC (seed 0) covers the unescaped data and is escaped together with it.
        if (d->hasCrc)
            block += ZVCore::toByteArrayBigEndian(ZVCore::crc16(data, 0));
        // Reserves for the worst case, in which every block byte is escaped.
        frame.reserve(2 * block.size() + 2 * HeaderSize);
        frame += header0;
        frame += header1;
        frame += escape(block);
    }
    frame += header0;
    frame += char(header1 | TrailerBit);
    return frame;
}

QByteArray SYSPacket::dump() const
{
    return buildPacket(d->data);
}

quint8 SYSPacket::subscriberByData(quint8 value)
{
    switch (value) {
    case Bootloader:
    case Application:
    case 2:
    case 3:
    case Computer:
        return value;
    default:
        return NoSubscriber;
    }
}

QByteArray SYSPacket::escape(const QByteArray &bytes)
{
    QByteArray escaped;
    escaped.reserve(2 * bytes.size());
    for (const char byte : bytes) {
        if (needsEscape(quint8(byte))) {
            escaped += char(EscapeByte);
            // The low nibble follows the escape byte, so 0xE5 becomes E7 05.
            escaped += char(byte & 0x0F);
        } else {
            escaped += byte;
        }
    }
    return escaped;
}

QByteArray SYSPacket::unescape(const QByteArray &bytes)
{
    QByteArray plain;
    plain.reserve(bytes.size());
    for (int i = 0; i < bytes.size(); ++i) {
        if (byteAt(bytes, i) != EscapeByte)
            plain += bytes.at(i);
        else if (++i < bytes.size())
            plain += char(byteAt(bytes, i) | FrameStart);
    }
    return plain;
}

bool SYSPacket::hasValidPacketStart(const QByteArray &bytes)
{
    // Fewer than two bytes still pass, so a reply that has barely begun keeps being collected.
    return bytes.size() < HeaderSize || isFrameStart(byteAt(bytes, 0));
}

bool SYSPacket::isValidPacketData(const QByteArray &bytes, bool hasCrc, bool escaped,
                                  QByteArray *frame)
{
    const QByteArray buffer = escaped ? unescape(bytes) : bytes;
    if (buffer.size() < HeaderSize || !isFrameStart(byteAt(buffer, 0)))
        return false;

    const quint8 header0 = byteAt(buffer, 0);
    const quint8 trailer1 = byteAt(buffer, 1) | TrailerBit;
    // A trailer bit in the first header means a data-less frame of just the closing pair, which
    // has no CRC to check.
    if (byteAt(buffer, 1) & TrailerBit) {
        if (frame)
            *frame = buffer.left(HeaderSize);
        return true;
    }

    // The last occurrence of the trailer pair ends the frame.
    int trailer = buffer.size() - 2;
    // The search runs backwards and stops at index 2, so the closing pair can never overlap the
    // opening header.
    while (trailer >= HeaderSize
           && !(byteAt(buffer, trailer) == header0 && byteAt(buffer, trailer + 1) == trailer1)) {
        --trailer;
    }
    if (trailer < HeaderSize)
        return false;

    const QByteArray found = buffer.left(trailer + 2);
    if (frame)
        *frame = found;
    // A four-byte frame, an opening header straight followed by the trailer, carries no data and
    // is accepted even when a CRC is expected.
    if (!hasCrc || found.size() == 2 * HeaderSize)
        return true;

    bool valid = false;
    // At least one data byte plus the CRC is needed. For a 7-byte frame, crcAt is 3 and the data
    // is the single byte at index 2.
    if (found.size() > 2 * HeaderSize + CrcSize) {
        const int crcAt = found.size() - HeaderSize - CrcSize;
        const QByteArray data = found.mid(HeaderSize, crcAt - HeaderSize);
        valid = ZVCore::crc16(data, 0) == ZVCore::toUint16BigEndian(found.mid(crcAt, CrcSize));
    }
    // A frame whose CRC fails is not handed out, so callers never see an unchecked frame.
    if (!valid && frame)
        frame->clear();
    return valid;
}

SYSPacket SYSPacket::fromData(const QByteArray &bytes, bool hasCrc, bool escaped)
{
    SYSPacket packet(Application, Computer, true);
    if (!isValidPacketData(bytes, hasCrc, escaped))
        return packet;

    const QByteArray buffer = escaped ? unescape(bytes) : bytes;
    // An invalid address is refused by the setter, so the default stays.
    packet.setSubscriberTo(byteAt(buffer, 0) & 0x0F);
    packet.setSubscriberFrom((byteAt(buffer, 1) >> 1) & 0x07);
    packet.setCommand(byteAt(buffer, 1) >> 4);
    // Only buffers long enough for data yield data. With a CRC, a 7-byte buffer gives 7 - 4 - 2 =
    // 1 data byte, and qMax keeps short buffers from giving a negative length.
    if (buffer.size() >= 5) {
        const int dataSize = buffer.size() - 2 * HeaderSize - (hasCrc ? CrcSize : 0);
        packet.setData(buffer.mid(HeaderSize, qMax(dataSize, 0)));
    }
    // The packet reports the CRC setting it was parsed with, not the constructor's default.
    packet.appendCrcToData(hasCrc);
    return packet;
}
