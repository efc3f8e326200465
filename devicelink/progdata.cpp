/*
 * Keeps programming data in a shared record and fills it from three sources: a TY update image or
 * raw update output as length-prefixed chunks, and Intel HEX text as address-keyed segments that
 * addSegment() merges wherever they touch. A default-constructed container points at one
 * process-wide null record, which isValid() detects by identity, and each method that adds or
 * reads in data first detaches from it. The binary form is a magic number naming the type, a
 * layout version, a record count and the records; unserialize() picks the type from the magic and
 * then reads the body.
 */
#include "progdata.h"
#include "progdata_p.h"

#include "tyupdate.h"
#include "zvcore.h"

#include <QDataStream>
#include <QDebug>
#include <QFile>

#include <functional>

namespace {

constexpr quint32 ChunkMagic = 0xAA000055;
constexpr quint32 SegmentMagic = 0xAA000155;
constexpr int MinimumRecordLineLength = 10;
// Length, two address bytes, type and checksum around the data of a record.
constexpr int RecordOverhead = 5;

enum RecordType : quint8 { DataRecord = 0x00, EndOfFileRecord = 0x01, LinearBaseRecord = 0x04 };

// Shared by every default-constructed container, so comparing pointers against it tells such a
// container apart.
Q_GLOBAL_STATIC_WITH_ARGS(QExplicitlySharedDataPointer<ProgDataPrivate>, sharedNull,
                          (new ProgDataPrivate(ProgData::ChunkData)))

bool writeHeader(QDataStream &stream, quint32 magic, ProgData::SerializeVersion version,
                 const char *versionError)
{
    // The magic and the version are written before the version is checked, so a refused version
    // still leaves them in the stream while the caller gets false.
    stream << magic << qint32(version);
    if (version != ProgData::SerializeVersion100) {
        qDebug() << versionError << qint32(version);
        return false;
    }
    stream.setVersion(QDataStream::Qt_5_2);
    return true;
}

// Reads the layout version and the records of one half of the stream. The
// record count comes from outside: it is never used to reserve memory, and
// reading stops at the first stream error.
bool readBody(QDataStream &stream, const char *versionError,
              const std::function<void()> &readRecord)
{
    qint32 version = 0;
    stream >> version;
    if (version != ProgData::SerializeVersion100) {
        qDebug() << versionError << version;
        return false;
    }
    stream.setVersion(QDataStream::Qt_5_2);
    quint32 count = 0;
    stream >> count;
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i)
        readRecord();
    return stream.status() == QDataStream::Ok;
}

// The Intel HEX checksum: the last byte is the two's complement of the sum of
// the others.
bool hasValidChecksum(const QByteArray &record)
{
    if (record.isEmpty())
        return false;
    // For the bytes 01 02 03 the sum is 6, so the checksum byte must be 0xFA.
    quint8 sum = 0;
    for (int i = 0; i < record.size() - 1; ++i)
        sum += quint8(record.at(i));
    return quint8(-sum) == quint8(record.at(record.size() - 1));
}

// A short base record counts its missing data bytes as 0.
quint8 byteOrZero(const QByteArray &bytes, int index)
{
    return index < bytes.size() ? quint8(bytes.at(index)) : 0;
}

// Reads records until the end-of-file record; the end of the input reads as an
// empty line.
ProgData readIntelHex(const std::function<QString()> &nextLine, bool logLineErrors)
{
    ProgData data(ProgData::SegmentData);
    quint32 base = 0;
    for (int lineNumber = 1;; ++lineNumber) {
        const QString line = nextLine();
        // A file without an end-of-file record reaches the empty line at the end of input and
        // fails here, giving the null container.
        if (line.size() < MinimumRecordLineLength || !line.startsWith(QLatin1Char(':'))) {
            if (logLineErrors)
                qDebug() << "Error interpreting Intel Hex-File: Line" << lineNumber;
            return ProgData();
        }
        // The hex digits after the colon become the length byte, two address bytes, the type, the
        // data and the checksum.
        const QByteArray record = QByteArray::fromHex(line.mid(1).toLatin1());
        if (!hasValidChecksum(record)) {
            qDebug() << "Error interpreting Intel Hex-File: CRC-Error. Line" << lineNumber;
            return ProgData();
        }
        const int length = quint8(record.at(0));
        // A record that announces 16 data bytes must decode to exactly 21 bytes.
        if (length + RecordOverhead != record.size()) {
            qDebug() << "Error interpreting Intel Hex-File: Invalid data. Line" << lineNumber;
            return ProgData();
        }
        // The 16-bit address is relative to the base set by the latest linear base record, which
        // starts at 0.
        const quint32 address = ZVCore::toUint16BigEndian(record.mid(1, 2));
        const QByteArray payload = record.mid(4, length);
        switch (quint8(record.at(3))) {
        case DataRecord:
            // A segment that collides with earlier data makes the whole parse fail.
            if (!data.addSegment(base + address, payload))
                return ProgData();
            break;
        case EndOfFileRecord:
            return data;
        case LinearBaseRecord:
            // A payload of 08 00 sets the base to 0x08000000, so a later data record at 0x0100
            // lands at 0x08000100.
            base = quint32(byteOrZero(payload, 0)) << 24 | quint32(byteOrZero(payload, 1)) << 16;
            break;
        // Other record types leave both the data and the base unchanged.
        default:
            break;
        }
    }
}

QString withoutLineEnd(QByteArray line)
{
    // Strips any mix of trailing CR and LF characters.
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return QString::fromLatin1(line);
}

} // namespace

// Shares the null record; ProgData(type) creates a record of its own.
ProgData::ProgData()
    : d(*sharedNull())
{ }

ProgData::ProgData(DataType type)
    : d(new ProgDataPrivate(type))
{ }

ProgData::ProgData(const ProgData &other) = default;

ProgData &ProgData::operator=(const ProgData &other) = default;

ProgData::~ProgData() = default;

bool ProgData::isValid() const
{
    // Compares record pointers, not contents: an empty container with its own record is valid.
    return d != *sharedNull();
}

ProgData::DataType ProgData::dataType() const
{
    return d->type;
}

quint32 ProgData::dataSize() const
{
    // Adds up the byte counts of the chunks or the segments, whichever the type holds; an unknown
    // type is logged and counts as 0.
    quint32 size = 0;
    switch (d->type) {
    case ChunkData:
        for (const QByteArray &chunk : qAsConst(d->chunks))
            size += quint32(chunk.size());
        return size;
    case SegmentData:
        for (const QByteArray &segment : qAsConst(d->segments))
            size += quint32(segment.size());
        return size;
    }
    qDebug() << "Error counting unknonw type:" << qint32(d->type);
    return 0;
}

QList<QByteArray> ProgData::chunkData() const
{
    return d->chunks;
}

QMap<unsigned int, QByteArray> ProgData::segmentData() const
{
    return d->segments;
}

bool ProgData::addChunkData(const QByteArray &chunk)
{
    if (d->type != ChunkData) {
        qDebug() << "Error adding chunk to segment data";
        return false;
    }
    // The null record is of chunk type and so passes the check above; the container gets its own
    // record before anything is appended.
    detachFromNull();
    d->chunks.append(chunk);
    return true;
}

bool ProgData::addSegment(unsigned int address, const QByteArray &data)
{
    if (d->type != SegmentData) {
        qDebug() << "Error adding segment to chunk data";
        return false;
    }
    QMultiMap<unsigned int, QByteArray> &segments = d->segments;
    // The first segment is stored as it is, with no neighbour or collision to test.
    if (segments.isEmpty()) {
        segments.insert(address, data);
        return true;
    }

    // end is one past the last byte: 256 bytes at 0x100 give end 0x200.
    const quint32 end = address + quint32(data.size());
    // Start addresses with the top bit set do not fit and count as no neighbour.
    qint32 earlier = -1;
    qint32 later = -1;
    for (auto it = segments.cbegin(); it != segments.cend(); ++it) {
        const quint32 start = it.key();
        const quint32 segmentEnd = start + quint32(it.value().size());
        // A segment that ends exactly at the new address comes before it; one that starts exactly
        // at end comes after it.
        if (segmentEnd == address)
            earlier = qint32(start);
        else if (start == end)
            later = qint32(start);
        // Two ranges collide when either start lies inside the other range; for example,
        // 0x100–0x1FF and 0x20 new bytes at 0x180 collide.
        if ((start <= address && address < segmentEnd) || (address <= start && start < end)) {
            qDebug() << "Error adding segment. Data collision address:" << address;
            return false;
        }
        // Once both neighbours are found the search stops.
        if (earlier >= 0 && later >= 0)
            break;
    }

    // For example, with 16 bytes at 0x100 and 16 at 0x120, adding 16 bytes at 0x110 removes both
    // and stores one 48-byte segment at 0x100.
    QByteArray joined = data;
    quint32 key = address;
    if (earlier >= 0) {
        key = quint32(earlier);
        joined.prepend(segments.take(key));
    }
    if (later >= 0)
        joined.append(segments.take(quint32(later)));
    segments.insert(key, joined);
    return true;
}

void ProgData::detach()
{
    // Gives this container its own copy of the record, so later additions leave other copies
    // unchanged.
    d.detach();
}

void ProgData::detachFromNull()
{
    // The null record is shared by every default-constructed container in the
    // process; data added to one of them must not show in the others.
    if (!isValid())
        d.detach();
}

bool ProgData::serialize(QDataStream &stream, SerializeVersion version) const
{
    switch (d->type) {
    case SegmentData:
        return serializeSegmentData(stream, version);
    case ChunkData:
        return serializeChunkData(stream, version);
    }
    qDebug() << "Error serializing unknonw type:" << qint32(d->type);
    return false;
}

bool ProgData::serializeChunkData(QDataStream &stream, SerializeVersion version) const
{
    if (!writeHeader(stream, ChunkMagic, version,
                     "Error serializing chunk data: unsupported version:"))
        return false;
    stream << quint32(d->chunks.size());
    for (const QByteArray &chunk : qAsConst(d->chunks))
        stream << chunk;
    return stream.status() == QDataStream::Ok;
}

bool ProgData::serializeSegmentData(QDataStream &stream, SerializeVersion version) const
{
    if (!writeHeader(stream, SegmentMagic, version,
                     "Error serializing segment data: unsupported version:"))
        return false;
    stream << quint32(d->segments.size());
    // Segments are written from the highest address down, each as its address followed by its
    // bytes.
    for (auto it = d->segments.cend(); it != d->segments.cbegin();) {
        --it;
        stream << quint32(it.key()) << it.value();
    }
    return stream.status() == QDataStream::Ok;
}

bool ProgData::unserializeChunkData(QDataStream &stream)
{
    // Without this, a default container would write into the shared null record.
    detachFromNull();
    QList<QByteArray> chunks;
    // Records go into a local list first and replace the record's chunks only when the whole body
    // was read cleanly; on failure the chunks are cleared.
    const bool ok = readBody(stream, "Error unserializing chunk data: unsupported version:", [&] {
        QByteArray chunk;
        stream >> chunk;
        chunks.append(chunk);
    });
    d->chunks = ok ? chunks : QList<QByteArray>();
    return ok;
}

bool ProgData::unserializeSegmentData(QDataStream &stream)
{
    detachFromNull();
    QMultiMap<unsigned int, QByteArray> segments;
    const bool ok = readBody(stream, "Error unserializing segment data: unsupported version:", [&] {
        quint32 address = 0;
        QByteArray segment;
        stream >> address >> segment;
        segments.insert(address, segment);
    });
    d->segments = ok ? segments : QMultiMap<unsigned int, QByteArray>();
    return ok;
}

ProgData ProgData::fromData(const QByteArray &bytes)
{
    // The magic is read with the stream's default settings; readBody() sets the stream version
    // only after the magic.
    QDataStream stream(bytes);
    return unserialize(stream);
}

ProgData ProgData::unserialize(QDataStream &stream)
{
    quint32 magic = 0;
    // An unknown magic gives the null container, while a body that fails to read still gives a
    // valid, empty container of the magic's type.
    stream >> magic;
    switch (magic) {
    case SegmentMagic: {
        ProgData data(SegmentData);
        data.unserializeSegmentData(stream);
        return data;
    }
    case ChunkMagic: {
        ProgData data(ChunkData);
        data.unserializeChunkData(stream);
        return data;
    }
    default:
        qDebug() << "Error unserializing unknonw magic:" << magic;
        return ProgData();
    }
}

ProgData ProgData::fromFile(const QString &path)
{
    // A ready TY update is taken first; otherwise the file must parse as Intel HEX. A failed parse
    // returns the null record, which is of chunk type, so the type check turns every failure into
    // the null container.
    const TYUpdate update = TYUpdate::fromFile(path);
    if (update.isReady())
        return fromTYUpdate(update);
    const ProgData hex = fromIntelHexFile(path);
    return hex.dataType() == SegmentData ? hex : ProgData();
}

ProgData ProgData::fromTYUpdate(const TYUpdate &update)
{
    ProgData data(ChunkData);
    const QList<QByteArray> chunks = update.getChunks();
    for (const QByteArray &chunk : chunks)
        data.addChunkData(chunk);
    return data;
}

ProgData ProgData::fromUpdateOutput(const QByteArray &bytes)
{
    ProgData data(ChunkData);
    qint64 position = 0;
    do {
        // Each chunk opens with a two-byte big-endian length that does not count itself; the bytes
        // 00 03 41 42 43 form one 5-byte chunk.
        const qint64 span = qint64(ZVCore::toUint16BigEndian(bytes.mid(int(position), 2))) + 2;
        data.addChunkData(bytes.mid(int(position), int(span)));
        position += span;
    } while (position < bytes.size());
    // A length that runs past the end leaves a short last chunk and a position beyond the size,
    // which is logged; the data is still returned.
    if (position != bytes.size())
        qDebug() << "ProgData::fromUpdateOutput: Error, data length missmatch.";
    return data;
}

ProgData ProgData::fromIntelHexFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug().noquote() << "Error opening Intel Hex-File:" << path;
        return ProgData();
    }
    // Line errors are not logged for a file; at the end of the file readLine() gives an empty
    // line, which ends the parse.
    return readIntelHex([&file] { return withoutLineEnd(file.readLine()); }, false);
}

ProgData ProgData::fromIntelHexData(const QStringList &lines)
{
    int next = 0;
    // lines.value() past the last index gives an empty string, which ends the parse.
    return readIntelHex([&] { return lines.value(next++); }, true);
}
