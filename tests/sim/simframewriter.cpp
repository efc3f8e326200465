/*
 * Builds frame bytes: data and optional CRC, escaped together, between a header pair and a trailer
 * pair.
 */
#include "simframewriter.h"

#include "simbytes.h"
#include "simcrc.h"

QByteArray SimFrameWriter::build(const SimFrame &frame, Crc crc)
{
    const char h0 = char(frame.header0());
    const char h1 = char(frame.header1());
    QByteArray bytes;
    if (!frame.data.isEmpty()) {
        QByteArray block = frame.data;
        if (crc != Crc::None) {
            quint16 value = SimCrc::compute(frame.data);
            // Flipping the low bit of both CRC bytes always makes the value differ from the right
            // one.
            if (crc == Crc::Wrong)
                value ^= 0x0101;
            // The CRC goes through the escaping with the data, as its bytes can also fall in
            // 0xE0..0xE7.
            SimBytes::appendU16(block, value);
        }
        bytes.append(h0);
        bytes.append(h1);
        bytes.append(escape(block));
    }
    bytes.append(h0);
    bytes.append(char(h1 | 0x01));
    return bytes;
}

QByteArray SimFrameWriter::request(quint8 to, quint8 command, const QByteArray &data)
{
    return build(SimFrame{to, SimBus::Computer, command, data},
                 SimBus::carriesCrc(to, SimBus::Computer) ? Crc::Right : Crc::None);
}

QByteArray SimFrameWriter::escape(const QByteArray &bytes)
{
    QByteArray escaped;
    escaped.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        const quint8 value = quint8(byte);
        // 0xE5 goes out as 0xE7 0x05 and 0xE7 itself as 0xE7 0x07; reserving twice the size covers
        // a block made only of such bytes.
        if (value >= 0xE0 && value <= SimBus::EscapeByte) {
            escaped.append(char(SimBus::EscapeByte));
            escaped.append(char(value & 0x0F));
        } else {
            escaped.append(byte);
        }
    }
    return escaped;
}
