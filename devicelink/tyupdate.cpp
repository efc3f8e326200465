/*
 * Parses a firmware update image: a big-endian header whose length depends on its version, checked
 * by CRC, followed by length-prefixed chunks. fromData checks the header, fills the target strings
 * through the setters and then calls readChunks, which alone sets the ready flag. Any failed check
 * returns a default object, which isReady() reports as false. fromFile and checkFile first turn
 * hexadecimal text into bytes through readFile, and checkData copies the parsed strings into its
 * outputs.
 */
#include "tyupdate.h"

#include "zvcore.h"

#include <QFile>
#include <QtEndian>

namespace {

// Byte offsets into the header. Version 2 adds its info length to HeaderV2BaseLength, and the info
// text starting at 24 ends two bytes before the header's end.
enum : int {
    VersionOffset = 0,
    LengthOffset = 2,
    HardwareOffset = 6,
    FirmwareOffset = 8,
    DataOffset = 14,
    InfoLengthOffset = 20,
    InfoOffset = 24,
    HeaderV1Length = 22,
    HeaderV2BaseLength = 26,
    ChunkPrefixLength = 2,
};

// Callers check that the bytes are inside the image.
quint16 uint16At(const QByteArray &bytes, int offset)
{
    return qFromBigEndian<quint16>(bytes.constData() + offset);
}

quint32 uint32At(const QByteArray &bytes, int offset)
{
    return qFromBigEndian<quint32>(bytes.constData() + offset);
}

// The header length that the version's layout requires, or 0 for an unknown
// version. Computed in 64 bits: a crafted info length must not wrap around.
quint64 expectedHeaderLength(const QByteArray &image, quint16 version)
{
    switch (version) {
    case 1:
        return HeaderV1Length;
    // Example: an info length of 10 gives 26 + 10 = 36 header bytes.
    case 2: {
        // An image too short for the info length field expects only the base length, which
        // fromData then rejects because the header would not fit inside the image.
        const quint32 infoLength
                = image.size() >= HeaderV2BaseLength ? uint32At(image, InfoLengthOffset) : 0;
        return quint64(HeaderV2BaseLength) + infoLength;
    }
    default:
        return 0;
    }
}

} // namespace

class TYUpdatePrivate
{
public:
    QString targetHW;
    QString targetFW;
    QString targetData;
    QString infoText;
    bool ready = false;
    QList<QByteArray> chunks;
};

TYUpdate::TYUpdate()
    : d_ptr(new TYUpdatePrivate)
{ }

// Each copy gets its own private record, so changing one copy never affects another.
TYUpdate::TYUpdate(const TYUpdate &other)
    : d_ptr(new TYUpdatePrivate(*other.d_ptr))
{ }

TYUpdate &TYUpdate::operator=(const TYUpdate &other)
{
    *d_ptr = *other.d_ptr;
    return *this;
}

TYUpdate::~TYUpdate() = default;

TYUpdate TYUpdate::fromFile(const QString &path)
{
    return fromData(readFile(path));
}

TYUpdate TYUpdate::fromData(const QByteArray &image)
{
    TYUpdate update;
    // Fewer than 6 bytes cannot hold the version and length fields.
    if (image.size() < HardwareOffset)
        return update;

    const quint16 version = uint16At(image, VersionOffset);
    const quint64 headerLength = uint32At(image, LengthOffset);
    const quint64 expectedLength = expectedHeaderLength(image, version);
    // The length stored at offset 2 must match the layout exactly. Unknown versions give 0 and
    // fail here.
    if (expectedLength == 0 || headerLength != expectedLength)
        return update;
    // The header must lie inside the image and be followed by at least one
    // byte; checked before anything of the header is read.
    if (headerLength >= quint64(image.size()))
        return update;
    // Narrowing is safe here: headerLength is below image.size(), which is an int.
    const int headerSize = int(headerLength);
    // The header passes only when the CRC over all its bytes, started from 0, comes out as 0.
    if (ZVCore::crc16(image.left(headerSize), 0) != 0)
        return update;

    // The major is signed. A minor of 0xFF prints as "x", so bytes 2, 0xFF give "2.x" and bytes 2,
    // 3 give "2.3".
    const qint8 hwMajor = qint8(image.at(HardwareOffset));
    const quint8 hwMinor = quint8(image.at(HardwareOffset + 1));
    update.setTargetHW(hwMinor == 0xFF
                               ? QString::fromLatin1("%1.x").arg(hwMajor)
                               : QString::fromLatin1("%1.%2").arg(hwMajor).arg(qint8(hwMinor)));
    // Three 16-bit numbers at offsets 8, 10 and 12, for example "1.4.20".
    update.setTargetFW(QString::fromLatin1("%1.%2.%3")
                               .arg(uint16At(image, FirmwareOffset))
                               .arg(uint16At(image, FirmwareOffset + 2))
                               .arg(uint16At(image, FirmwareOffset + 4)));
    update.setTargetData(QString::fromLatin1("%1.%2")
                                 .arg(uint16At(image, DataOffset))
                                 .arg(uint16At(image, DataOffset + 2)));
    if (version == 2) {
        // The info text is read as Latin-1 and stops at the first NUL, if there is one.
        QByteArray info = image.mid(InfoOffset, headerSize - HeaderV2BaseLength);
        const int end = info.indexOf('\0');
        if (end >= 0)
            info.truncate(end);
        update.setInfoText(QString::fromLatin1(info));
    }
    // The chunk area is never empty here, because the header check requires at least one byte
    // after the header.
    update.readChunks(image.mid(headerSize));
    return update;
}

QByteArray TYUpdate::readFile(const QString &path)
{
    QFile file(path);
    // Text mode converts line endings, and fromHex skips characters that are not hex digits, so
    // line breaks do not disturb decoding. A failed open gives an empty array, which fromData
    // rejects.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QByteArray();
    return QByteArray::fromHex(file.readAll());
}

bool TYUpdate::checkFile(const QString &path, QString &targetHW, QString &targetFW,
                         QString &targetData, QString &infoText)
{
    return checkData(readFile(path), targetHW, targetFW, targetData, infoText);
}

bool TYUpdate::checkData(const QByteArray &image, QString &targetHW, QString &targetFW,
                         QString &targetData, QString &infoText)
{
    // The outputs are cleared first, so a failed check leaves them empty.
    targetHW = QString();
    targetFW = QString();
    targetData = QString();
    infoText = QString();

    const TYUpdate update = fromData(image);
    if (!update.isReady())
        return false;
    targetHW = update.targetHW();
    targetFW = update.targetFW();
    targetData = update.targetData();
    infoText = update.infoText();
    return true;
}

bool TYUpdate::isReady() const
{
    return d_ptr->ready;
}

QString TYUpdate::targetHW() const
{
    return d_ptr->targetHW;
}

QString TYUpdate::targetFW() const
{
    return d_ptr->targetFW;
}

QString TYUpdate::targetData() const
{
    return d_ptr->targetData;
}

QString TYUpdate::infoText() const
{
    return d_ptr->infoText;
}

QList<QByteArray> TYUpdate::getChunks() const
{
    return d_ptr->chunks;
}

void TYUpdate::setTargetHW(const QString &text)
{
    d_ptr->targetHW = text;
}

void TYUpdate::setTargetFW(const QString &text)
{
    d_ptr->targetFW = text;
}

void TYUpdate::setTargetData(const QString &text)
{
    d_ptr->targetData = text;
}

void TYUpdate::setInfoText(const QString &text)
{
    d_ptr->infoText = text;
}

void TYUpdate::readChunks(const QByteArray &area)
{
    Q_D(TYUpdate);
    d->chunks.clear();
    qint64 offset = 0;
    // Each chunk spans its 16-bit big-endian length plus the 2-byte prefix. Example: the area 00
    // 03 AA BB CC 00 01 DD gives chunks of 5 and 3 bytes.
    while (offset < area.size()) {
        const qint64 remaining = area.size() - offset;
        // A lone last byte has no length of its own and becomes a chunk as it is.
        const qint64 span = remaining >= ChunkPrefixLength
                ? qint64(uint16At(area, int(offset))) + ChunkPrefixLength
                : remaining;
        // A length that runs past the end is cut to what remains, and offset then passes the size,
        // which ends the loop.
        d->chunks.append(area.mid(int(offset), int(qMin(span, remaining))));
        offset += span;
    }
    // Readiness depends only on the area having bytes, not on the chunk lengths fitting it
    // exactly.
    d->ready = !area.isEmpty();
}
