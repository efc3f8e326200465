// Writes the seed corpus of every fuzz target, made with the project's own writers:
//   rotavis-fuzz-seeds FOLDER    one folder per target, FOLDER/<target>/<seed>

#include "fuzzformats.h"

#include <dknetdatadescriptor.h>
#include <netsimservice.h>
#include <progdata.h>
#include <restorepoint.h>
#include <rotavisdeviceconfig.h>
#include <syspacket.h>
#include <tyupdate.h>
#include <updateimagewriter.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <cstdio>

using namespace FuzzFormat;

namespace {

// Writes every seed under one root and remembers whether any write failed; once m_ok is false,
// later add calls stop early and write nothing.
class SeedFolder
{
public:
    explicit SeedFolder(const QString &root)
        : m_root(root)
    { }

    // The folder is created before the file is opened, which the order of the conditions ensures;
    // a short write counts as a failure. Example: add("fuzz_syspacket", "flags0-0", bytes) writes
    // ROOT/fuzz_syspacket/flags0-0.
    void add(const char *target, const QString &name, const QByteArray &bytes)
    {
        const QDir folder(QDir(m_root).filePath(QLatin1String(target)));
        QFile file(folder.filePath(name));
        m_ok = m_ok && QDir().mkpath(folder.path())
                && file.open(QIODevice::WriteOnly | QIODevice::Truncate)
                && file.write(bytes) == bytes.size();
    }

    // Lets callers record failures of the project's writers, which add cannot see.
    void fail() { m_ok = false; }
    bool ok() const { return m_ok; }

private:
    QString m_root;
    bool m_ok = true;
};

// Fills count bytes with i * 37 cut to a byte, so the values spread over the whole byte range; i =
// 7 gives 259, stored as 3. A count of 0 gives an empty array.
QByteArray bytesUpTo(int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += char(i * 37);
    return bytes;
}

QList<SYSPacket> packets(bool hasCrc)
{
    struct Example
    {
        quint8 to;
        quint8 from;
        quint8 command;
        QByteArray data;
    };
    // The four examples cover both directions, an empty payload and a 40-byte payload; the same
    // list is built for either CRC setting.
    const Example examples[] = {
            {SYSPacket::Application, SYSPacket::Computer, 1, QByteArray("\x01\x02", 2)},
            {SYSPacket::Computer, SYSPacket::Application, 5, QByteArray("\xE0\xE3\xE7\x10\xE1", 5)},
            {SYSPacket::Computer, SYSPacket::Bootloader, 3, QByteArray()},
            {SYSPacket::Bootloader, SYSPacket::Computer, 15, bytesUpTo(40)},
    };
    QList<SYSPacket> list;
    for (const Example &example : examples) {
        // The CRC setting is fixed when the packet is built and shapes what dump writes.
        SYSPacket packet(example.to, example.from, hasCrc);
        packet.setCommand(example.command);
        packet.setData(example.data);
        list.append(packet);
    }
    return list;
}

void addFrames(SeedFolder &seeds)
{
    // All four combinations of FrameWithCrc and FrameEscaped; the flags byte leads each seed, as
    // the target reads it.
    for (const quint8 flags : {0, 1, 2, 3}) {
        const bool escaped = flags & FrameEscaped;
        int n = 0;
        for (const SYSPacket &packet : packets(flags & FrameWithCrc)) {
            // dump gives the escaped frame, so the unescaped seeds pass it through unescape. The
            // target reads a re-sent packet's dump as escaped in the same way.
            const QByteArray frame = escaped ? packet.dump() : SYSPacket::unescape(packet.dump());
            // Example: flags3-2 is the third packet, with both CRC and escaping set.
            seeds.add("fuzz_syspacket", QStringLiteral("flags%1-%2").arg(flags).arg(n++),
                      char(flags) + frame);
        }
    }
}

void addReplies(SeedFolder &seeds)
{
    const QByteArray intermediate("\x11\x22\x33\x44", 4);
    // Only the CRC flag varies here; every reply header has escaping set because the frames come
    // from dump.
    for (const quint8 flags : {0, 1}) {
        int n = 0;
        for (const SYSPacket &packet : packets(flags & FrameWithCrc)) {
            // The header stores each piece size less one, so 256 is stored as 255 (the largest
            // byte value) and the target adds the one back.
            for (const int piece : {1, 7, 256}) {
                // A zeroed header means no intermediate bytes for the first seed of each pair.
                QByteArray header(ReplyHeaderSize, '\0');
                header[ReplyFlags] = char(flags | FrameEscaped);
                header[ReplyPiece] = char(piece - 1);
                seeds.add("fuzz_sysreply", QStringLiteral("reply%1-%2").arg(flags).arg(n++),
                          header + packet.dump());
                // The second seed of each pair declares four intermediate bytes and puts them
                // before the frame. There are 2 seeds × 3 pieces × 4 packets = 24 per flag value,
                // reply0-0 to reply0-23.
                header[ReplyIntermediate] = char(intermediate.size());
                seeds.add("fuzz_sysreply", QStringLiteral("reply%1-%2").arg(flags).arg(n++),
                          header + intermediate + packet.dump());
            }
        }
    }
}

// Three images: three chunks with the default header, a version-2 header with target versions and
// info text, and a chunk area made of one prefixed chunk and one more byte.
QList<UpdateImageWriter> updateImages()
{
    UpdateImageWriter plain;
    // addChunk returns the writer, so the calls chain.
    plain.addChunk(bytesUpTo(16)).addChunk(bytesUpTo(3)).addChunk(bytesUpTo(64));

    UpdateImageWriter withInfo;
    withInfo.setHeaderVersion(2)
            .setTargetHardware(3, 1)
            .setTargetFirmware(5, 2, 7)
            .setTargetData(4, 1)
            .setInfo(QByteArray("Improved tail hold\0", 19))
            .addChunk(bytesUpTo(32));

    UpdateImageWriter loneByte;
    loneByte.setChunkArea(UpdateImageWriter::prefixedChunk(bytesUpTo(5)) + '\x7F');

    return {plain, withInfo, loneByte};
}

// Each image feeds four targets: the raw image, its .upd text for two readers, and the chunk area
// alone (the image without its header) for the stream reader. The names run image0 to image2.
void addUpdates(SeedFolder &seeds)
{
    int n = 0;
    for (const UpdateImageWriter &writer : updateImages()) {
        const QString name = QStringLiteral("image%1").arg(n++);
        seeds.add("fuzz_tyupdate_image", name, writer.image());
        seeds.add("fuzz_tyupdate_text", name + QLatin1String(".upd"), writer.updText());
        seeds.add("fuzz_progdata_hex", name + QLatin1String(".upd"), writer.updText());
        seeds.add("fuzz_progdata_stream", name + QLatin1String("-area"),
                  writer.image().mid(writer.header().size()));
    }
}

// Uses ProgData's own serialization and leaves the stream at its default version.
QByteArray streamed(const ProgData &data)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    data.serialize(out);
    return bytes;
}

void addProgDataStreams(SeedFolder &seeds)
{
    // The first, plain image gives the chunk form of programming data.
    const ProgData chunks
            = ProgData::fromTYUpdate(TYUpdate::fromData(updateImages().first().image()));
    seeds.add("fuzz_progdata_stream", QStringLiteral("chunks"), streamed(chunks));

    // The segment form: 24 bytes at 0x08000000 and 8 bytes at 0x08000100, with a gap between them.
    ProgData segments(ProgData::SegmentData);
    segments.addSegment(0x08000000, bytesUpTo(24));
    segments.addSegment(0x08000100, bytesUpTo(8));
    seeds.add("fuzz_progdata_stream", QStringLiteral("segments"), streamed(segments));
}

// One Intel HEX record line, checksum included.
QByteArray hexRecord(quint8 type, quint16 address, const QByteArray &data)
{
    // Count, address high then low byte, type and data, followed by a checksum that brings the sum
    // of all bytes to zero modulo 256, then written as uppercase hex after a colon. Example: type
    // 0x01, address 0 and no data sum to 1, so the checksum is 0xFF and the record is
    // ":00000001FF".
    QByteArray record;
    record += char(data.size());
    record += char(address >> 8);
    record += char(address);
    record += char(type);
    record += data;
    quint8 sum = 0;
    for (const char byte : qAsConst(record))
        sum += quint8(byte);
    // The quint8 sum is promoted to int and negated, and the cast to char keeps 256 minus the sum,
    // modulo 256.
    record += char(-sum);
    return ':' + record.toHex().toUpper();
}

void addIntelHex(SeedFolder &seeds)
{
    // An extended linear address record (type 04) sets the upper address half to 0x0800. It is
    // followed by data records at 0x0000, 0x0010 and 0x0100 (leaving a gap), a start linear
    // address record (type 05) and the end-of-file record (type 01).
    const QByteArrayList lines = {
            hexRecord(0x04, 0, QByteArray("\x08\x00", 2)),
            hexRecord(0x00, 0x0000, bytesUpTo(16)),
            hexRecord(0x00, 0x0010, bytesUpTo(16)),
            hexRecord(0x00, 0x0100, bytesUpTo(4)),
            hexRecord(0x05, 0, QByteArray("\x08\x00\x01\x01", 4)),
            hexRecord(0x01, 0, QByteArray()),
    };
    // Every line ends with a line break, the last one included; the second seed uses CRLF.
    seeds.add("fuzz_progdata_hex", QStringLiteral("program.hex"), lines.join('\n') + '\n');
    seeds.add("fuzz_progdata_hex", QStringLiteral("program-crlf.hex"), lines.join("\r\n") + "\r\n");
}

// The fixed creation time gives the same seed bytes on every run. The 12 entries use ids 0 to 11
// with values from -3000 to 8000 in steps of 1000; ushort is promoted to int, so the negative
// values are kept.
RestorePoint exampleRestorePoint(RestorePoint::Profile profile)
{
    RestorePoint restorePoint(profile, QStringLiteral("0123456789ABCDEF01234567"),
                              QStringLiteral("5.2.7"));
    restorePoint.setCreated(QDateTime::fromSecsSinceEpoch(1700000000));
    restorePoint.setDescription(QStringLiteral("Before the field day"));
    for (ushort id = 0; id < 12; ++id)
        restorePoint.addEntry(id, id * 1000 - 3000);
    return restorePoint;
}

// The older layout, which the program reads but no longer writes: the time as a QDateTime.
QByteArray olderRestorePointFile(const RestorePoint &restorePoint)
{
    // Writes the same fields in the same order as the profile, identifier, firmware, time,
    // description, entry count, the pairs and then the hash, with each key widened to qint32.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_0);
    // The name and format number are written under the Qt_4_0 stream version, and the body that
    // follows under Qt_5_2.
    out << QStringLiteral("RestorePoint") << qint32(0x00010000);
    out.setVersion(QDataStream::Qt_5_2);
    out << qint32(restorePoint.profile()) << restorePoint.uniqueIdentifier()
        << restorePoint.firmwareVersion() << restorePoint.created() << restorePoint.description();
    const QMap<quint16, qint32> entries = restorePoint.entries();
    out << qint32(entries.size());
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        out << qint32(it.key()) << it.value();
    out << restorePoint.calcHash();
    return bytes;
}

// Gives an empty array when the file cannot be opened; add then writes an empty seed.
QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void addRestorePoints(SeedFolder &seeds)
{
    // The temporary folder is removed when the function returns. One path is reused for both
    // profiles, and each export overwrites it.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("seed.rsp"));
    for (const RestorePoint::Profile profile :
         {RestorePoint::Tyrlin_FBL, RestorePoint::KM5x1_FBL}) {
        const RestorePoint restorePoint = exampleRestorePoint(profile);
        // A failed export is recorded, but the seed is still added from whatever the file holds.
        if (!restorePoint.exportToFile(path))
            seeds.fail();
        // The name uses the profile's integer value.
        seeds.add("fuzz_restorepoint", QStringLiteral("profile%1.rsp").arg(profile),
                  fileContents(path));
        seeds.add("fuzz_restorepoint", QStringLiteral("older-profile%1.rsp").arg(profile),
                  olderRestorePointFile(restorePoint));
    }
}

// Device stores as the devices write them, from one entry to every value type in use.
void addSettingsStores(SeedFolder &seeds)
{
    // The same store is saved twice, so the second file holds the first entry and the five added
    // later, including an invalid QVariant.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("seed.rvdata"));
    RotavisDeviceConfig config(QStringLiteral("0123456789ABCDEF01234567"), path);
    config.setValue(QStringLiteral("autostore"), true);
    if (!config.save())
        seeds.fail();
    seeds.add("fuzz_rotavisdeviceconfig", QStringLiteral("one.rvdata"), fileContents(path));

    config.setValue(QStringLiteral("deviceName"), QStringLiteral("Tyrlin Plus"));
    config.setValue(QStringLiteral("keepAlive"), 500);
    config.setValue(QStringLiteral("portList"), QStringList{"cu.usbserial-A", "cu.rvsim-gen4"});
    config.setValue(QStringLiteral("customDeviceImageData"), bytesUpTo(24));
    config.setValue(QStringLiteral("connectAllPorts"), QVariant());
    if (!config.save())
        seeds.fail();
    seeds.add("fuzz_rotavisdeviceconfig", QStringLiteral("every-type.rvdata"), fileContents(path));
}

// The local service's own replies to good and refused requests of each command.
void addServiceReplies(SeedFolder &seeds)
{
    using namespace NetSimSample;
    // Reused as the successful log-on; the entries with "?" as a password are the refused
    // requests.
    const QJsonObject logOn{{"command", "authenticate"}, {"login", Login}, {"password", Password}};
    const struct
    {
        ServiceCommand command;
        QJsonObject request;
    } exchanges[] = {
            {OpenCommand, {{"command", "open"}}},
            {AuthenticateCommand, logOn},
            {AuthenticateCommand,
             {{"command", "authenticate"}, {"login", Login}, {"password", "?"}}},
            {DataListCommand,
             {{"command", "getDataList"},
              {"deviceTypeId", TyrlinPlus},
              {"filterTypes", QJsonArray{"firmware", "pdfDocument"}},
              {"requestTypes", QJsonArray{"common", "custom"}},
              {"uid", DeviceUid}}},
            {ChangePasswordCommand,
             {{"command", "changePassword"}, {"currentPassword", "?"}, {"newPassword", Password}}},
            {SignOffCommand, {{"command", "signOff"}}},
    };

    // Each seed is the command's value as one byte followed by the body the service returns; n
    // numbers them reply0 to reply5.
    NetSimService service;
    int n = 0;
    for (const auto &exchange : exchanges) {
        const QByteArray body = service.handle(exchange.request, QByteArray()).body;
        seeds.add("fuzz_dknet_reply", QStringLiteral("reply%1").arg(n++),
                  char(exchange.command) + body);
    }
}

void addDescriptors(SeedFolder &seeds)
{
    // Fixed times, with modified set 40 days after created, so the seeds do not change between
    // runs.
    const QDateTime created = QDateTime::fromSecsSinceEpoch(1650000000);
    const QDateTime modified = created.addDays(40);
    const QByteArray cached(CachedFileContents);
    // The first descriptor names CachedFileName and carries the checksum of CachedFileContents, so
    // it matches the file the target's cache holds.
    const DKNetDataDescriptor descriptors[] = {
            DKNetDataDescriptor::commonData(1, dkn::TyrlinPlus, dkn::PDFDocument,
                                            QStringLiteral("Manual"), QLatin1String(CachedFileName),
                                            qChecksum(cached.constData(), uint(cached.size())),
                                            created, modified),
            DKNetDataDescriptor::commonData(2, dkn::KM5x1, dkn::Firmware,
                                            QStringLiteral("Firmware"), QStringLiteral("km5x1.bin"),
                                            4711, created, modified),
            DKNetDataDescriptor::customData(
                    3, dkn::Tyrlin, dkn::PDFDocument, QStringLiteral("Set-up sheet"),
                    QStringLiteral("processing"), QStringLiteral("Document withdrawn"), created,
                    modified),
    };

    QTemporaryDir folder;
    // writeToFile takes the folder as a prefix ending in a slash; the seed is read back from that
    // prefix plus the id and the suffix.
    const QString cache = folder.path() + QLatin1Char('/');
    for (const DKNetDataDescriptor &descriptor : descriptors) {
        if (!descriptor.writeToFile(cache))
            seeds.fail();
        const QString name = QString::number(descriptor.id()) + QLatin1String(".dkndatadescriptor");
        seeds.add("fuzz_dknet_descriptor", name, fileContents(cache + name));
    }
}

} // namespace

// Returns 2 on wrong usage, 1 if any seed or writer failed and 0 otherwise; every group is still
// written after a failure.
int main(int argc, char *argv[])
{
    // The application object is needed for arguments to work.
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: rotavis-fuzz-seeds FOLDER\n");
        return 2;
    }

    SeedFolder seeds(arguments.at(1));
    addFrames(seeds);
    addReplies(seeds);
    addUpdates(seeds);
    addProgDataStreams(seeds);
    addIntelHex(seeds);
    addRestorePoints(seeds);
    addSettingsStores(seeds);
    addServiceReplies(seeds);
    addDescriptors(seeds);
    if (!seeds.ok()) {
        std::fprintf(stderr, "rotavis-fuzz-seeds: cannot write the seeds\n");
        return 1;
    }
    return 0;
}
