/*
 * Tests ProgData, which holds either chunk data or segment data. Chunk data is a list of chunks,
 * each starting with a two-byte length; segment data is a map from address to bytes that joins
 * touching segments and refuses overlaps. The tests cover building both kinds by hand, parsing
 * Intel HEX lines and files, splitting update output into chunks, choosing the kind from a file's
 * content, and the byte layout of serialize() and fromData(). The last group feeds in damaged
 * streams, where declared counts and lengths must not drive the work. Errors are checked through
 * the messages that MessageCapture collects.
 */
#include "exactbuffer.h"
#include "hexbytes.h"
#include "messagecapture.h"
#include "progdata.h"
#include "tyupdate.h"
#include "updateimagewriter.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

using Chunks = QList<QByteArray>;
using Segments = QMap<unsigned int, QByteArray>;
using Step = QPair<unsigned int, int>; // start address, length

// Needed so that data-driven tests can take ProgData::DataType as a column.
Q_DECLARE_METATYPE(ProgData::DataType)

class tst_ProgData : public QObject
{
    Q_OBJECT

private slots:
    void nullAndEmptyContainers();
    void addToWrongType();
    void addSegment_data();
    void addSegment();
    void copiesShareUntilDetached();
    void nullContainersStayApart();
    void intelHexData_data();
    void intelHexData();
    void intelHexFile();
    void missingIntelHexFile();
    void fromFileChoosesByContent();
    void fromUpdateOutput_data();
    void fromUpdateOutput();
    void segmentStreamLayout();
    void chunkStreamRoundTrip();
    void unsupportedSerializeVersion_data();
    void unsupportedSerializeVersion();
    void damagedStream_data();
    void damagedStream();

private:
    QTemporaryDir m_dir;
};

// One Intel HEX record line with its checksum.
static QString record(quint8 type, quint16 address, const QByteArray &data)
{
    // Record layout: byte count, big-endian address, type, data, and finally the two's complement
    // of their sum. For example 00 00 00 01 sums to 1, giving FF, which matches EndOfFile.
    QByteArray bytes;
    bytes.append(char(data.size()));
    bytes.append(char(address >> 8));
    bytes.append(char(address));
    bytes.append(char(type));
    bytes.append(data);
    quint8 sum = 0;
    for (const char byte : qAsConst(bytes))
        sum += quint8(byte);
    bytes.append(char(-sum));
    // Upper-case hex behind a colon, in the form ProgData reads.
    return QLatin1Char(':') + QString::fromLatin1(bytes.toHex().toUpper());
}

static QString dataRecord(quint16 address, const QByteArray &data)
{
    return record(0x00, address, data);
}

static QString baseRecord(const QByteArray &data)
{
    // Type 04 sets the upper address bits that apply to the data records that follow; its own
    // address field is 0.
    return record(0x04, 0, data);
}

static const QString EndOfFile = QStringLiteral(":00000001FF");

// Runs the writer on a fresh stream left at its default version and returns the bytes it produced.
static QByteArray stream(const std::function<void(QDataStream &)> &write)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    write(out);
    return bytes;
}

void tst_ProgData::nullAndEmptyContainers()
{
    // A default-constructed container is invalid yet reports ChunkData with size 0, while a
    // container given a type is valid even when empty.
    const ProgData null;
    QVERIFY(!null.isValid());
    QCOMPARE(null.dataType(), ProgData::ChunkData);
    QCOMPARE(null.dataSize(), 0u);
    QVERIFY(null.chunkData().isEmpty());
    QVERIFY(null.segmentData().isEmpty());

    const ProgData empty(ProgData::SegmentData);
    QVERIFY(empty.isValid());
    QCOMPARE(empty.dataType(), ProgData::SegmentData);
    QCOMPARE(empty.dataSize(), 0u);
}

void tst_ProgData::addToWrongType()
{
    // Adding the wrong kind fails, leaves the container empty, and logs one line per attempt in
    // call order.
    MessageCapture log;
    ProgData segments(ProgData::SegmentData);
    QVERIFY(!segments.addChunkData(hex("0001AA")));
    QVERIFY(segments.chunkData().isEmpty());

    ProgData chunks(ProgData::ChunkData);
    QVERIFY(!chunks.addSegment(0x100, hex("AA")));
    QVERIFY(chunks.segmentData().isEmpty());

    QCOMPARE(log.lines(),
             QStringList(
                     {"Error adding chunk to segment data", "Error adding segment to chunk data"}));
}

void tst_ProgData::addSegment_data()
{
    // Each row gives the steps as (start, length), whether each add is accepted, and the resulting
    // (start, size) layout.
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<QList<bool>>("accepted");
    QTest::addColumn<QList<Step>>("result");

    // 0x100 + 16 = 0x110, so the second segment touches the first and the two become one segment
    // of 32 bytes at 0x100.
    QTest::newRow("touching behind joins") << QList<Step>{{0x100, 16}, {0x110, 16}}
                                           << QList<bool>{true, true} << QList<Step>{{0x100, 32}};
    QTest::newRow("touching in front joins") << QList<Step>{{0x110, 16}, {0x100, 16}}
                                             << QList<bool>{true, true} << QList<Step>{{0x100, 32}};
    // 0x118 with 8 bytes lies inside 0x100..0x12F, so it is refused and the joined 48 bytes stay.
    QTest::newRow("extended, then an overlap refused")
            << QList<Step>{{0x100, 16}, {0x110, 16}, {0x120, 16}, {0x118, 8}}
            << QList<bool>{true, true, true, false} << QList<Step>{{0x100, 48}};
    QTest::newRow("gap stays") << QList<Step>{{0x100, 16}, {0x120, 16}} << QList<bool>{true, true}
                               << QList<Step>{{0x100, 16}, {0x120, 16}};
    // 0x110..0x11F closes the gap between the two stored segments, and all three become one
    // segment of 48 bytes.
    QTest::newRow("gap filled joins three")
            << QList<Step>{{0x100, 16}, {0x120, 16}, {0x110, 16}} << QList<bool>{true, true, true}
            << QList<Step>{{0x100, 48}};
    // 0xF8 + 16 = 0x108 runs past 0x100 into the stored segment.
    QTest::newRow("overlap at the front") << QList<Step>{{0x100, 16}, {0xF8, 16}}
                                          << QList<bool>{true, false} << QList<Step>{{0x100, 16}};
    QTest::newRow("new one contains old one")
            << QList<Step>{{0x100, 16}, {0xF0, 64}} << QList<bool>{true, false}
            << QList<Step>{{0x100, 16}};
    // A zero-length segment is stored under its own address.
    QTest::newRow("empty segment stored")
            << QList<Step>{{0x200, 0}} << QList<bool>{true} << QList<Step>{{0x200, 0}};
    // A new segment starting at the same address as an empty one collides with it.
    QTest::newRow("start at empty segment collides")
            << QList<Step>{{0x200, 0}, {0x200, 4}} << QList<bool>{true, false}
            << QList<Step>{{0x200, 0}};
    // 0x1FC + 4 = 0x200 ends at the empty segment, which is absorbed; the result is 4 bytes at
    // 0x1FC.
    QTest::newRow("end at empty segment joins")
            << QList<Step>{{0x200, 0}, {0x1FC, 4}} << QList<bool>{true, true}
            << QList<Step>{{0x1FC, 4}};
    // The rows at 0x80000000 and above pin down joining there: a stored segment at 0x80000000 is
    // joined by neither touching neighbour, a stored 0x7FFFFFF0 still takes in the segment after
    // it, and overlaps are still refused.
    QTest::newRow("high neighbour in front not joined")
            << QList<Step>{{0x80000000, 16}, {0x80000010, 16}} << QList<bool>{true, true}
            << QList<Step>{{0x80000000, 16}, {0x80000010, 16}};
    QTest::newRow("high neighbour behind not joined")
            << QList<Step>{{0x80000000, 16}, {0x7FFFFFF0, 16}} << QList<bool>{true, true}
            << QList<Step>{{0x7FFFFFF0, 16}, {0x80000000, 16}};
    QTest::newRow("low neighbour of a high segment joined")
            << QList<Step>{{0x7FFFFFF0, 16}, {0x80000000, 16}} << QList<bool>{true, true}
            << QList<Step>{{0x7FFFFFF0, 32}};
    QTest::newRow("high segments still collide")
            << QList<Step>{{0x80000000, 16}, {0x80000008, 4}} << QList<bool>{true, false}
            << QList<Step>{{0x80000000, 16}};
}

// Each segment is filled with its step number, so a join shows its byte order.
static QByteArray fill(const QList<Step> &steps, int index)
{
    // Step 0 is filled with 'a', step 1 with 'b' and so on, so a joined segment shows which step
    // supplied each byte.
    return QByteArray(steps.at(index).second, char('a' + index));
}

void tst_ProgData::addSegment()
{
    QFETCH(QList<Step>, steps);
    QFETCH(QList<bool>, accepted);
    QFETCH(QList<Step>, result);

    MessageCapture log;
    ProgData data(ProgData::SegmentData);
    QByteArray all;
    for (int i = 0; i < steps.size(); ++i) {
        // After a refused add, the first captured line must name the refused start address in
        // decimal; value(0) gives an empty string if nothing was logged, which fails the check.
        QCOMPARE(data.addSegment(steps.at(i).first, fill(steps, i)), accepted.at(i));
        if (!accepted.at(i)) {
            QCOMPARE(log.lines().value(0),
                     QStringLiteral("Error adding segment. Data collision address: %1")
                             .arg(steps.at(i).first));
        }
    }

    const Segments segments = data.segmentData();
    QList<Step> layout;
    // The map iterates in ascending address order, so the layout can be compared directly with the
    // expected list.
    for (auto it = segments.cbegin(); it != segments.cend(); ++it)
        layout.append({it.key(), it.value().size()});
    QCOMPARE(layout, result);

    // Joined bytes stand in address order.
    QMap<unsigned int, char> byteAt;
    // Expected byte per address, built from the accepted steps only. In "touching in front joins",
    // 0x100..0x10F hold 'b' and 0x110..0x11F hold 'a'.
    for (int i = 0; i < steps.size(); ++i) {
        if (accepted.at(i)) {
            for (int k = 0; k < steps.at(i).second; ++k)
                byteAt.insert(steps.at(i).first + k, char('a' + i));
        }
    }
    for (auto it = segments.cbegin(); it != segments.cend(); ++it) {
        for (int k = 0; k < it.value().size(); ++k)
            QCOMPARE(it.value().at(k), byteAt.value(it.key() + k));
    }
}

void tst_ProgData::copiesShareUntilDetached()
{
    ProgData original(ProgData::ChunkData);
    // A plain copy shares the storage, so a chunk added through the copy also shows in the
    // original.
    ProgData copy = original;
    QVERIFY(copy.addChunkData(hex("0001AA")));
    QCOMPARE(original.chunkData(), Chunks{hex("0001AA")});

    // After detach the copy has its own storage; the later chunk appears only in the copy.
    copy.detach();
    QVERIFY(copy.addChunkData(hex("0001BB")));
    QCOMPARE(original.chunkData(), Chunks{hex("0001AA")});
    QCOMPARE(copy.chunkData(), Chunks({hex("0001AA"), hex("0001BB")}));
}

void tst_ProgData::nullContainersStayApart()
{
    // A null container accepts chunk data as its default kind, and a second null container stays
    // empty, so null containers do not share storage.
    ProgData first;
    QVERIFY(first.addChunkData(hex("0001AA")));
    QCOMPARE(first.chunkData(), Chunks{hex("0001AA")});

    const ProgData other;
    QVERIFY(!other.isValid());
    QVERIFY(other.chunkData().isEmpty());
}

void tst_ProgData::intelHexData_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<Segments>("segments");
    QTest::addColumn<QStringList>("log");

    const QByteArray classic = hex("214601360121470136007EFE09D21901");
    // The classic line is the 16 bytes above at address 0x100, with checksum 40.
    const QString classicLine = QStringLiteral(":10010000214601360121470136007EFE09D2190140");
    const QStringList none;

    QTest::newRow("one record") << QStringList{classicLine, EndOfFile} << true
                                << Segments{{0x100, classic}} << none;
    QTest::newRow("lower case") << QStringList{classicLine.toLower(), EndOfFile} << true
                                << Segments{{0x100, classic}} << none;
    QTest::newRow("only the end record") << QStringList{EndOfFile} << true << Segments() << none;
    // Reading stops at the end record, so the garbage line after it is never parsed.
    QTest::newRow("lines after the end are not read")
            << QStringList{EndOfFile, ":garbage", classicLine} << true << Segments() << none;
    QTest::newRow("no end record") << QStringList{classicLine} << false << Segments()
                                   << QStringList{"Error interpreting Intel Hex-File: Line 2"};
    QTest::newRow("empty list") << QStringList() << false << Segments()
                                << QStringList{"Error interpreting Intel Hex-File: Line 1"};
    QTest::newRow("line cut short")
            << QStringList{":0300000001", ":020000", EndOfFile} << false << Segments()
            << QStringList{"Error interpreting Intel Hex-File: CRC-Error. Line 1"};
    // A line too short to hold a checksum, or one without the leading colon, gives the plain line
    // error.
    QTest::newRow("short line") << QStringList{":00000001"} << false << Segments()
                                << QStringList{"Error interpreting Intel Hex-File: Line 1"};
    QTest::newRow("no colon") << QStringList{EndOfFile.mid(1) + "0"} << false << Segments()
                              << QStringList{"Error interpreting Intel Hex-File: Line 1"};
    // Characters that are not hex digits are reported as a CRC error rather than as invalid data.
    QTest::newRow("no hex digits")
            << QStringList{":zzzzzzzzzz"} << false << Segments()
            << QStringList{"Error interpreting Intel Hex-File: CRC-Error. Line 1"};
    QTest::newRow("wrong checksum")
            << QStringList{dataRecord(0, "ab"), ":10010000214601360121470136007EFE09D2190141"}
            << false << Segments()
            << QStringList{"Error interpreting Intel Hex-File: CRC-Error. Line 2"};
    QTest::newRow("wrong checksum and length")
            << QStringList{":11010000214601360121470136007EFE09D2190140"} << false << Segments()
            << QStringList{"Error interpreting Intel Hex-File: CRC-Error. Line 1"};
    // The checksum here is correct (01+AA+BB = 0x166, and −0x66 = 9A), so the declared count of 1
    // against two data bytes is reported as invalid data.
    QTest::newRow("wrong length")
            << QStringList{":01000000AABB9A"} << false << Segments()
            << QStringList{"Error interpreting Intel Hex-File: Invalid data. Line 1"};
    // Eleven hex digits cannot be split into whole bytes.
    QTest::newRow("odd number of digits")
            << QStringList{":000000001FF"} << false << Segments()
            << QStringList{"Error interpreting Intel Hex-File: Invalid data. Line 1"};
    // A base record sets the upper 16 bits for the records that follow: 0x0800 with offset 0x10
    // gives 0x08000010, and a record before any base uses 0.
    QTest::newRow("linear base for later records")
            << QStringList{dataRecord(0x10, "a"),   baseRecord(hex("0800")), dataRecord(0x10, "b"),
                           baseRecord(hex("0801")), dataRecord(0x10, "c"),   EndOfFile}
            << true << Segments{{0x10, "a"}, {0x08000010, "b"}, {0x08010010, "c"}} << none;
    // A one-byte base 08 gives 0x08000000 for the data record at offset 0.
    QTest::newRow("short base record")
            << QStringList{baseRecord(hex("08")), dataRecord(0, "a"), EndOfFile} << true
            << Segments{{0x08000000, "a"}} << none;
    // Record types 02, 03, 05 and 0A are skipped, while the 04 base still applies to the data
    // record at 0x20.
    QTest::newRow("other record types ignored") << QStringList{baseRecord(hex("0800")),
                                                               record(0x02, 0, hex("1000")),
                                                               record(0x03, 0, hex("00001000")),
                                                               record(0x05, 0, hex("08000101")),
                                                               record(0x0A, 0x1234, "x"),
                                                               dataRecord(0x20, "a"),
                                                               EndOfFile}
                                                << true << Segments{{0x08000020, "a"}} << none;
    QTest::newRow("touching records join")
            << QStringList{dataRecord(0x100, "ab"), dataRecord(0x102, "cd"), EndOfFile} << true
            << Segments{{0x100, "abcd"}} << none;
    QTest::newRow("records out of order join")
            << QStringList{dataRecord(0x102, "cd"), dataRecord(0x100, "ab"), EndOfFile} << true
            << Segments{{0x100, "abcd"}} << none;
    // 0x103 lies inside 0x100..0x103, so the file is invalid; the log names the refused record's
    // address in decimal, 259 in this order and 256 in the reverse order.
    QTest::newRow("overlapping records")
            << QStringList{dataRecord(0x100, "abcd"), dataRecord(0x103, "ef"), EndOfFile} << false
            << Segments() << QStringList{"Error adding segment. Data collision address: 259"};
    QTest::newRow("overlapping records out of order")
            << QStringList{dataRecord(0x103, "ef"), dataRecord(0x100, "abcd"), EndOfFile} << false
            << Segments() << QStringList{"Error adding segment. Data collision address: 256"};
}

void tst_ProgData::intelHexData()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, valid);
    QFETCH(Segments, segments);
    QFETCH(QStringList, log);

    MessageCapture capture;
    const ProgData data = ProgData::fromIntelHexData(lines);
    QCOMPARE(data.isValid(), valid);
    // A failed parse leaves the null default, which reports ChunkData.
    QCOMPARE(data.dataType(), valid ? ProgData::SegmentData : ProgData::ChunkData);
    QCOMPARE(data.segmentData(), segments);
    QCOMPARE(capture.lines(), log);
}

void tst_ProgData::intelHexFile()
{
    const QString path = m_dir.filePath(QStringLiteral("image.hex"));
    const QByteArray text = (baseRecord(hex("0800")) + "\r\n" + dataRecord(0, "abc") + "\r\n"
                             + EndOfFile + "\r\n")
                                    .toLatin1();
    QVERIFY(UpdateImageWriter::writeFile(path, text));
    const ProgData data = ProgData::fromIntelHexFile(path);
    QCOMPARE(data.segmentData(), Segments({{0x08000000, "abc"}}));

    // A file without an end record ends in an empty line; the file reader
    // logs no line error for it.
    QVERIFY(UpdateImageWriter::writeFile(path, dataRecord(0, "abc").toLatin1() + "\n"));
    MessageCapture log;
    // The file without an end record is still rejected, even though no message is logged for it.
    QVERIFY(!ProgData::fromIntelHexFile(path).isValid());
    QVERIFY(log.lines().isEmpty());
}

void tst_ProgData::missingIntelHexFile()
{
    const QString path = m_dir.filePath(QStringLiteral("missing.hex"));
    MessageCapture log;
    QVERIFY(!ProgData::fromIntelHexFile(path).isValid());
    // A file that cannot be opened is logged with its full path.
    QCOMPARE(log.lines(), QStringList{"Error opening Intel Hex-File: " + path});
}

void tst_ProgData::fromFileChoosesByContent()
{
    const QString upd = m_dir.filePath(QStringLiteral("firmware.upd"));
    UpdateImageWriter writer;
    // dataSize counts each chunk's two length bytes together with its data: 2+3 and 2+300 give
    // 307.
    writer.addChunk("abc").addChunk(QByteArray(300, 'x'));
    QVERIFY(writer.writeUpdFile(upd));
    const ProgData chunks = ProgData::fromFile(upd);
    QCOMPARE(chunks.dataType(), ProgData::ChunkData);
    QCOMPARE(chunks.chunkData(), writer.chunks());
    QCOMPARE(chunks.dataSize(), 2u + 3u + 2u + 300u);

    const QString hexFile = m_dir.filePath(QStringLiteral("image.hex"));
    QVERIFY(UpdateImageWriter::writeFile(hexFile,
                                         (dataRecord(0x40, "ab") + "\n" + EndOfFile).toLatin1()));
    const ProgData segments = ProgData::fromFile(hexFile);
    QCOMPARE(segments.dataType(), ProgData::SegmentData);
    QCOMPARE(segments.segmentData(), Segments({{0x40, "ab"}}));

    const QString other = m_dir.filePath(QStringLiteral("notes.txt"));
    QVERIFY(UpdateImageWriter::writeFile(other, "neither\n"));
    // Content that is neither kind, and a file that does not exist, both give an invalid
    // container.
    QVERIFY(!ProgData::fromFile(other).isValid());
    QVERIFY(!ProgData::fromFile(m_dir.filePath(QStringLiteral("missing"))).isValid());
}

void tst_ProgData::fromUpdateOutput_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Chunks>("chunks");
    QTest::addColumn<bool>("mismatch");

    // Output is split by a two-byte big-endian length: 0002 AABB, then 0001 CC. Empty input yields
    // one empty chunk, a cut-short last chunk or a lone trailing byte is kept as it is, and each
    // of these logs the mismatch.
    QTest::newRow("empty") << QByteArray() << Chunks{QByteArray()} << true;
    QTest::newRow("two chunks") << hex("0002AABB0001CC") << Chunks{hex("0002AABB"), hex("0001CC")}
                                << false;
    QTest::newRow("empty chunk") << hex("00000001CC") << Chunks{hex("0000"), hex("0001CC")}
                                 << false;
    QTest::newRow("last chunk cut short")
            << hex("0001AA0005BBCC") << Chunks{hex("0001AA"), hex("0005BBCC")} << true;
    QTest::newRow("length past the end") << hex("FFFFAA") << Chunks{hex("FFFFAA")} << true;
    QTest::newRow("lone last byte") << hex("0001AABB") << Chunks{hex("0001AA"), hex("BB")} << true;
}

void tst_ProgData::fromUpdateOutput()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Chunks, chunks);
    QFETCH(bool, mismatch);

    MessageCapture log;
    const ExactBuffer buffer(bytes);
    const ProgData data = ProgData::fromUpdateOutput(buffer.bytes());
    // The result is valid in every row, even when the lengths did not fit.
    QVERIFY(data.isValid());
    QCOMPARE(data.chunkData(), chunks);
    QCOMPARE(log.lines(),
             mismatch ? QStringList{"ProgData::fromUpdateOutput: Error, data length missmatch."}
                      : QStringList());
}

void tst_ProgData::segmentStreamLayout()
{
    ProgData data(ProgData::SegmentData);
    QVERIFY(data.addSegment(0x1000, "ab"));
    QVERIFY(data.addSegment(0x2000, "cde"));

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_0);
    // serialize raises the stream version to Qt_5_2, although the stream was set to Qt_4_0
    // beforehand.
    QVERIFY(data.serialize(out));
    QCOMPARE(out.version(), int(QDataStream::Qt_5_2));
    // Layout: the magic, version 100 (0x64), the count, then each segment as address, length and
    // bytes, written from the highest address down; fromData rebuilds the same map.
    QCOMPARE(bytes,
             hex("AA000155"
                 "00000064"
                 "00000002"
                 "00002000"
                 "00000003636465"
                 "00001000"
                 "000000026162"));

    const ProgData read = ProgData::fromData(bytes);
    QCOMPARE(read.dataType(), ProgData::SegmentData);
    QCOMPARE(read.segmentData(), data.segmentData());
}

void tst_ProgData::chunkStreamRoundTrip()
{
    ProgData data(ProgData::ChunkData);
    QVERIFY(data.addChunkData(hex("0001AA")));
    QVERIFY(data.addChunkData(QByteArray()));
    QVERIFY(data.addChunkData(hex("0002BBCC")));

    // Chunks are written as length and bytes after the magic, version and count; the empty chunk
    // is written as FFFFFFFF, the QDataStream marker for a null byte array, and reads back as
    // null.
    const QByteArray bytes = stream([&](QDataStream &out) { QVERIFY(data.serialize(out)); });
    QCOMPARE(bytes,
             hex("AA000055"
                 "00000064"
                 "00000003"
                 "000000030001AA"
                 "FFFFFFFF"
                 "000000040002BBCC"));

    const ProgData read = ProgData::fromData(bytes);
    QCOMPARE(read.dataType(), ProgData::ChunkData);
    QCOMPARE(read.chunkData(), data.chunkData());
    QVERIFY(read.chunkData().at(1).isNull());
}

void tst_ProgData::unsupportedSerializeVersion_data()
{
    QTest::addColumn<ProgData::DataType>("type");
    QTest::addColumn<QByteArray>("magic");
    QTest::addColumn<QString>("kind");

    QTest::newRow("chunks") << ProgData::ChunkData << hex("AA000055") << "chunk";
    QTest::newRow("segments") << ProgData::SegmentData << hex("AA000155") << "segment";
}

void tst_ProgData::unsupportedSerializeVersion()
{
    QFETCH(ProgData::DataType, type);
    QFETCH(QByteArray, magic);
    QFETCH(QString, kind);

    ProgData data(type);
    MessageCapture log;
    const QByteArray bytes = stream([&](QDataStream &out) {
        // With version 101 only the magic and version are written and serialize fails; reading
        // that back gives a valid, empty container of the same kind, and both steps log an error.
        QVERIFY(!data.serialize(out, ProgData::SerializeVersion(101)));
    });
    QCOMPARE(bytes, magic + hex("00000065"));

    const ProgData read = ProgData::fromData(bytes);
    QVERIFY(read.isValid());
    QCOMPARE(read.dataType(), type);
    QCOMPARE(read.dataSize(), 0u);
    QCOMPARE(log.lines(),
             QStringList({QStringLiteral("Error serializing %1 data: unsupported version: 101")
                                  .arg(kind),
                          QStringLiteral("Error unserializing %1 data: unsupported version: 101")
                                  .arg(kind)}));
}

void tst_ProgData::damagedStream_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<ProgData::DataType>("type");
    QTest::addColumn<int>("count");

    // Magic followed by version 100, shared by the damaged-stream rows below.
    const QByteArray chunkHead = hex("AA00005500000064");
    const QByteArray segmentHead = hex("AA00015500000064");

    // Empty input or an unknown magic gives an invalid container, while the magic alone gives a
    // valid, empty one.
    QTest::newRow("empty") << QByteArray() << false << ProgData::ChunkData << 0;
    QTest::newRow("unknown magic")
            << hex("AA0002550000006400000000") << false << ProgData::ChunkData << 0;
    QTest::newRow("magic only") << hex("AA000055") << true << ProgData::ChunkData << 0;
    // A count or length of nearly 4 billion with only a few bytes behind it gives a valid but
    // empty container; entries read before the stream runs out, such as the one full chunk ahead
    // of a cut-short one, are dropped.
    QTest::newRow("huge chunk count")
            << chunkHead + hex("FFFFFFFF000000010A") << true << ProgData::ChunkData << 0;
    QTest::newRow("huge segment count") << segmentHead + hex("FFFFFFFF00001000000000010A") << true
                                        << ProgData::SegmentData << 0;
    QTest::newRow("huge chunk length")
            << chunkHead + hex("000000017FFFFFF0AABBCC") << true << ProgData::ChunkData << 0;
    QTest::newRow("second chunk cut short")
            << chunkHead + hex("00000002000000010A00000002AA") << true << ProgData::ChunkData << 0;
    QTest::newRow("segment address cut short")
            << segmentHead + hex("00000001000010") << true << ProgData::SegmentData << 0;
    // Bytes after the declared entries are ignored, and the one chunk is kept.
    QTest::newRow("trailing bytes ignored")
            << chunkHead + hex("00000001000000010AFFFF") << true << ProgData::ChunkData << 1;
    // Two records for address 0x1000 (bytes 61 and 62) produce a total of 2 entries.
    QTest::newRow("one address twice")
            << segmentHead + hex("00000002000010000000000161000010000000000162") << true
            << ProgData::SegmentData << 2;
}

void tst_ProgData::damagedStream()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QFETCH(ProgData::DataType, type);
    QFETCH(int, count);

    MessageCapture log;
    QElapsedTimer timer;
    timer.start();
    const ExactBuffer buffer(bytes);
    const ProgData data = ProgData::fromData(buffer.bytes());
    // The whole read must finish within 1000 ms, so a huge declared count or length must not
    // decide how much gets allocated or how many times the loop runs.
    QVERIFY2(timer.elapsed() < 1000, "the count or length must not drive the work");
    QCOMPARE(data.isValid(), valid);
    QCOMPARE(data.dataType(), type);
    // One of the two lists is always empty for a given kind, so their sum is the number of entries
    // that were read.
    QCOMPARE(data.chunkData().size() + data.segmentData().size(), count);
}

QTEST_GUILESS_MAIN(tst_ProgData)
#include "tst_progdata.moc"
