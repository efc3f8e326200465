/*
 * Turns one cut frame back into addresses, command and data, undoing the escaping and checking the
 * CRC where the addresses call for one.
 */
#include "simframereader.h"

#include "simbytes.h"
#include "simcrc.h"

SimFrameReader::Result SimFrameReader::decode(const QByteArray &raw)
{
    Result result;
    // Under two bytes there is no header; the result stays invalid with zero addresses.
    if (raw.size() < 2)
        return result;
    const quint8 h0 = quint8(raw.at(0));
    const quint8 h1 = quint8(raw.at(1));
    result.frame.to = h0 & 0x0F;
    result.frame.from = (h1 >> 1) & 0x07;
    result.frame.command = h1 >> 4;

    // Bit 0 of the second byte marks a trailer; a frame that begins with one has no data and is
    // valid only as those two bytes alone.
    if (h1 & 0x01) {
        result.valid = raw.size() == 2;
        return result;
    }
    // The last two bytes must repeat the header with bit 0 set; to 1, from 6, command 3 is 0xE1
    // 0x3C, then the block, then 0xE1 0x3D.
    if (raw.size() < 4 || quint8(raw.at(raw.size() - 2)) != h0
        || quint8(raw.at(raw.size() - 1)) != (h1 | 0x01))
        return result;

    QByteArray block;
    if (!unescape(raw.mid(2, raw.size() - 4), &block))
        return result;
    if (!SimBus::carriesCrc(result.frame.to, result.frame.from)) {
        result.frame.data = block;
        result.valid = true;
        return result;
    }
    if (block.size() < SimCrc::Size)
        return result;
    const int dataSize = block.size() - SimCrc::Size;
    result.frame.data = block.left(dataSize);
    result.valid = SimCrc::compute(result.frame.data) == SimBytes::u16(block, dataSize);
    return result;
}

bool SimFrameReader::unescape(const QByteArray &block, QByteArray *out)
{
    out->clear();
    for (int i = 0; i < block.size(); ++i) {
        const quint8 value = quint8(block.at(i));
        if (value != SimBus::EscapeByte) {
            out->append(char(value));
            continue;
        }
        // An escape byte must be followed by 0..7; 0xE7 0x05 gives 0xE5.
        if (i + 1 >= block.size() || quint8(block.at(i + 1)) > 0x07)
            return false;
        out->append(char(0xE0 | quint8(block.at(++i))));
    }
    return true;
}
