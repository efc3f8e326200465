#ifndef UPDATEIMAGEWRITER_H
#define UPDATEIMAGEWRITER_H

#include <QByteArray>
#include <QList>
#include <QString>

// Writes firmware update images and ".upd" files for tests and simulated
// units: a header of version 1 or 2 with its CRC, then length-prefixed chunks.
// Every field can be set to a wrong value on purpose to craft broken images.
class UpdateImageWriter
{
public:
    UpdateImageWriter &setHeaderVersion(quint16 version);
    UpdateImageWriter &setTargetHardware(quint8 major, quint8 minor);
    UpdateImageWriter &setTargetFirmware(quint16 major, quint16 minor, quint16 patch);
    UpdateImageWriter &setTargetData(quint16 version, quint16 revision);
    // Version 2 only; the info length follows the text unless overridden.
    UpdateImageWriter &setInfo(const QByteArray &info);

    // Appends a chunk; its 2-byte length prefix is added here.
    UpdateImageWriter &addChunk(const QByteArray &contents);
    // Replaces everything behind the header with these bytes as they are.
    UpdateImageWriter &setChunkArea(const QByteArray &area);

    // Faults on request.
    UpdateImageWriter &overrideHeaderLength(quint32 length);
    UpdateImageWriter &overrideInfoLength(quint32 length);
    UpdateImageWriter &breakHeaderCrc();

    QByteArray header() const;
    QByteArray image() const;
    // The image as ".upd" text: upper-case hex digits, 32 bytes to a line.
    QByteArray updText() const;
    bool writeUpdFile(const QString &path) const;

    QList<QByteArray> chunks() const { return m_chunks; }

    // The bytes of one chunk as it travels: length prefix, then the contents.
    static QByteArray prefixedChunk(const QByteArray &contents);
    static QByteArray toUpdText(const QByteArray &bytes);
    static bool writeFile(const QString &path, const QByteArray &contents);

private:
    quint16 m_version = 1;
    quint8 m_hwMajor = 2;
    quint8 m_hwMinor = 0xFF;
    quint16 m_fw[3] = {5, 0, 0};
    quint16 m_data[2] = {1, 0};
    QByteArray m_info;
    QList<QByteArray> m_chunks;
    QByteArray m_area;
    bool m_rawArea = false;
    qint64 m_headerLength = -1;
    qint64 m_infoLength = -1;
    bool m_breakCrc = false;
};

#endif // UPDATEIMAGEWRITER_H
