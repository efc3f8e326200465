/*
 * Builds the payload a simulated bootloader is flashed with, cuts it into length-prefixed chunks,
 * wraps those in a full update image, and reads the kind back out of a payload; SimUpdateReceiver
 * joins received chunks back into one payload.
 */
#include "simfirmwareimage.h"

#include "simbytes.h"
#include "simcrc.h"
#include "simprofileloader.h"
#include "updateimagewriter.h"

namespace {

const QByteArray Mark = QByteArrayLiteral("RVFW");
constexpr int LengthSize = 2; // of a chunk
constexpr int MaxChunkSize = 0xFFFF;

} // namespace

QByteArray SimFirmwareImage::payload(const QString &kind, int fillerSize)
{
    // Names over 255 Latin-1 bytes are cut so their length fits the single length byte.
    const QByteArray name = kind.toLatin1().left(0xFF);
    QByteArray bytes = Mark;
    bytes.append(char(name.size()));
    bytes.append(name);
    // Filler is i*7 kept to its low byte, repeating every 256 bytes; kind "ab" with filler 2 gives
    // the mark, 0x02, "ab", 0x00, 0x07 and two CRC bytes, 11 in all.
    for (int i = 0; i < fillerSize; ++i)
        bytes.append(char(i * 7));
    SimBytes::appendU16(bytes, SimCrc::compute(bytes));
    return bytes;
}

QString SimFirmwareImage::kindOf(const QByteArray &payload)
{
    const int nameOffset = Mark.size() + 1;
    if (payload.size() < nameOffset + SimCrc::Size || !payload.startsWith(Mark))
        return QString();
    const int nameSize = quint8(payload.at(Mark.size()));
    const int bodySize = payload.size() - SimCrc::Size;
    // An empty name, or one that would run into the CRC, marks the payload broken.
    if (nameSize == 0 || nameOffset + nameSize > bodySize)
        return QString();
    if (SimCrc::compute(payload.left(bodySize)) != SimBytes::u16(payload, bodySize))
        return QString();
    return QString::fromLatin1(payload.mid(nameOffset, nameSize));
}

QList<QByteArray> SimFirmwareImage::chunks(const QString &kind, int chunkSize, int fillerSize)
{
    QList<QByteArray> chunks;
    // Outside 1..0xFFFF no chunks are made, so updateImage returns empty as well.
    if (chunkSize <= 0 || chunkSize > MaxChunkSize)
        return chunks;
    const QByteArray bytes = payload(kind, fillerSize);
    // The last chunk holds what is left; 600 bytes in 256-byte chunks give 256, 256 and 88.
    for (int offset = 0; offset < bytes.size(); offset += chunkSize)
        chunks.append(UpdateImageWriter::prefixedChunk(bytes.mid(offset, chunkSize)));
    return chunks;
}

QByteArray SimFirmwareImage::updateImage(const QString &kind, int chunkSize, int fillerSize)
{
    const SimProfile profile = SimProfileLoader::load(kind);
    const QList<QByteArray> parts = chunks(kind, chunkSize, fillerSize);
    if (!profile.application || parts.isEmpty())
        return QByteArray();
    const SimApplicationImage &app = *profile.application;
    UpdateImageWriter writer;
    // Version parts are cut to the widths the header takes: hardware to one byte, firmware and
    // data to two.
    writer.setTargetHardware(quint8(app.hardware.major), quint8(app.hardware.minor))
            .setTargetFirmware(quint16(app.firmware.major), quint16(app.firmware.minor),
                               quint16(app.firmware.patch))
            .setTargetData(quint16(app.data.major), quint16(app.data.minor));
    QByteArray area;
    for (const QByteArray &chunk : parts)
        area.append(chunk);
    return writer.setChunkArea(area).image();
}

bool SimUpdateReceiver::accept(const QByteArray &chunk)
{
    // The prefix must equal the count of bytes after it; a 258-byte chunk must begin with 256, and
    // only those 256 bytes are kept.
    if (chunk.size() < LengthSize || SimBytes::u16(chunk, 0) != chunk.size() - LengthSize)
        return false;
    m_payload.append(chunk.mid(LengthSize));
    ++m_chunks;
    return true;
}

void SimUpdateReceiver::clear()
{
    m_payload.clear();
    m_chunks = 0;
}
