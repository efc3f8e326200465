/*
 * Builds firmware update images for tests. Setters record header fields, chunks and overrides that
 * make malformed headers, and return the writer for chaining. `image()` lays the header out first,
 * then either the length-prefixed chunks or a raw area. `updText()` renders those bytes as
 * uppercase hex lines, and `writeUpdFile()` writes that text to a file.
 */
#include "updateimagewriter.h"

#include "zvcore.h"

#include <QDataStream>
#include <QFile>

namespace {

constexpr int BytesPerLine = 32;
// Version 1 header bytes: version 2, length 4, hardware 1+1, firmware 6, data 4, reserved 2, CRC
// 2.
constexpr int HeaderV1Length = 22;
// Version 2 adds a 4-byte info length; the info bytes themselves are added on top.
constexpr int HeaderV2BaseLength = 26;
// Carried restore images hold these bytes in the reserved field.
constexpr quint16 Reserved = 0x0100;

} // namespace

UpdateImageWriter &UpdateImageWriter::setHeaderVersion(quint16 version)
{
    m_version = version;
    return *this;
}

UpdateImageWriter &UpdateImageWriter::setTargetHardware(quint8 major, quint8 minor)
{
    m_hwMajor = major;
    m_hwMinor = minor;
    return *this;
}

UpdateImageWriter &UpdateImageWriter::setTargetFirmware(quint16 major, quint16 minor, quint16 patch)
{
    m_fw[0] = major;
    m_fw[1] = minor;
    m_fw[2] = patch;
    return *this;
}

UpdateImageWriter &UpdateImageWriter::setTargetData(quint16 version, quint16 revision)
{
    m_data[0] = version;
    m_data[1] = revision;
    return *this;
}

UpdateImageWriter &UpdateImageWriter::setInfo(const QByteArray &info)
{
    m_info = info;
    return *this;
}

UpdateImageWriter &UpdateImageWriter::addChunk(const QByteArray &contents)
{
    m_chunks.append(prefixedChunk(contents));
    return *this;
}

// Once set, the area replaces every added chunk in `image()` and is written without length
// prefixes.
UpdateImageWriter &UpdateImageWriter::setChunkArea(const QByteArray &area)
{
    m_area = area;
    m_rawArea = true;
    return *this;
}

// `header()` uses the stored length only when it is non-negative; otherwise it writes the natural
// one.
UpdateImageWriter &UpdateImageWriter::overrideHeaderLength(quint32 length)
{
    m_headerLength = length;
    return *this;
}

UpdateImageWriter &UpdateImageWriter::overrideInfoLength(quint32 length)
{
    m_infoLength = length;
    return *this;
}

UpdateImageWriter &UpdateImageWriter::breakHeaderCrc()
{
    m_breakCrc = true;
    return *this;
}

QByteArray UpdateImageWriter::header() const
{
    // Only version 2 carries the info fields; any other version gets the version 1 layout.
    // Example: version 2 with 10 info bytes has a length field of 36 and is 36 bytes long
    // including the CRC.
    const bool withInfo = m_version == 2;
    const quint32 infoLength = m_infoLength >= 0 ? quint32(m_infoLength) : quint32(m_info.size());
    const quint32 naturalLength = withInfo ? HeaderV2BaseLength + m_info.size() : HeaderV1Length;

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    out << m_version << (m_headerLength >= 0 ? quint32(m_headerLength) : naturalLength);
    out << m_hwMajor << m_hwMinor << m_fw[0] << m_fw[1] << m_fw[2] << m_data[0] << m_data[1];
    out << Reserved;
    if (withInfo) {
        out << infoLength;
        out.writeRawData(m_info.constData(), m_info.size());
    }

    // The CRC covers every byte before it, seeded with 0. `breakHeaderCrc` flips its lowest bit,
    // so the stored value never matches.
    quint16 crc = ZVCore::crc16(bytes, 0);
    if (m_breakCrc)
        crc ^= 0x0001;
    out << crc;
    return bytes;
}

QByteArray UpdateImageWriter::image() const
{
    QByteArray bytes = header();
    if (m_rawArea) {
        bytes.append(m_area);
    } else {
        for (const QByteArray &chunk : m_chunks)
            bytes.append(chunk);
    }
    return bytes;
}

QByteArray UpdateImageWriter::updText() const
{
    return toUpdText(image());
}

bool UpdateImageWriter::writeUpdFile(const QString &path) const
{
    return writeFile(path, updText());
}

QByteArray UpdateImageWriter::prefixedChunk(const QByteArray &contents)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    // The length prefix is a big-endian 16-bit value; for example, a chunk of "abc" becomes 00 03
    // 61 62 63.
    out << quint16(contents.size());
    out.writeRawData(contents.constData(), contents.size());
    return bytes;
}

QByteArray UpdateImageWriter::toUpdText(const QByteArray &bytes)
{
    QByteArray text;
    // For example, 70 bytes give lines holding 32, 32 and 6 bytes, each line ending in a newline;
    // no bytes give empty text.
    for (int offset = 0; offset < bytes.size(); offset += BytesPerLine)
        text += bytes.mid(offset, BytesPerLine).toHex().toUpper() + '\n';
    return text;
}

bool UpdateImageWriter::writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    // False when the file cannot be opened, when fewer bytes are written than given, or when the
    // flush fails.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && file.write(contents) == contents.size() && file.flush();
}
