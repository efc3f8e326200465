/*
 * Tests the offline content cache: the descriptor file format and how it is read, validated and
 * listed; the cache flags and checksum checks of DKNetData; writing and reading a descriptor
 * together with its bytes file; and what DKNetDataListModel shows. Each test function gets a new
 * temporary directory, and m_cache names an offlineContent folder inside it that does not exist
 * yet, so the tests also see whether writing creates it. Descriptor files are built by hand with
 * QDataStream so that single fields can be wrong or cut off. The tests show a descriptor lives in
 * a file named after its id, with its bytes in a file named after its filename in the same folder.
 */
#include "dknetdata.h"
#include "dknetdatalistmodel.h"
#include "testpaths.h"

#include <QColor>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// A descriptor file is named after its item's id with this suffix, for example
// "42.dkndatadescriptor" for item 42.
const char Suffix[] = ".dkndatadescriptor";

// A UTC noon time on the given day of one fixed month, so created and modified times compare
// exactly after a round trip.
QDateTime utc(int day)
{
    return QDateTime(QDate(2024, 3, day), QTime(12, 0), Qt::UTC);
}

// Fixed content whose checksum the default manual() descriptor carries, so pairing the two gives
// an up-to-date item.
QByteArray checksumBytes()
{
    return QByteArray("%PDF-1.4 a tiny manual");
}

// qChecksum returns a 16-bit value, so any checksum above 65535, such as 70000, can never match
// any bytes.
int checksumOf(const QByteArray &bytes)
{
    return qChecksum(bytes.constData(), uint(bytes.size()));
}

// A common PDF descriptor whose checksum matches checksumBytes() unless the caller passes another
// one; it is created on day 1 and modified on day 2.
DKNetDataDescriptor manual(int id, const QString &filename = QStringLiteral("manual.pdf"),
                           int checksum = checksumOf(checksumBytes()))
{
    return DKNetDataDescriptor::commonData(id, dkn::TyrlinPlus, dkn::PDFDocument, "Manual",
                                           filename, checksum, utc(1), utc(2));
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file reads as an empty array, which tests can tell from real
    // content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // True only when the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A descriptor file written field by field, so that single fields can be wrong.
QByteArray descriptorFile(const QString &tag, qint32 version, qint32 dataType, qint32 deviceType,
                          qint32 contentType)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The tag and version are written in Qt_4_0 stream format and every later field in Qt_5_2.
    // goodDescriptorFile() uses this layout and is read as valid, which is what lets each
    // rejection case stand for one bad field.
    out.setVersion(QDataStream::Qt_4_0);
    out << tag << version;
    out.setVersion(QDataStream::Qt_5_2);
    // The fields after the data type are: id 7, device type, content type, description, filename,
    // status, checksum 0, an empty error, two zero fields, created and modified.
    out << dataType << qint32(7) << deviceType << contentType << QStringLiteral("d")
        << QStringLiteral("f.pdf") << QStringLiteral("done") << qint32(0) << QString() << qint32(0)
        << qint32(0) << utc(1) << utc(2);
    return bytes;
}

QByteArray goodDescriptorFile()
{
    // Values the reader accepts; descriptorRejects changes one of them at a time.
    return descriptorFile("DKNetDataDescriptor", 0x00010000, 1, 4, 2);
}
} // namespace

class tst_Cache : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void descriptorValidity();
    void goldenDescriptorFile();
    void descriptorRoundTrip_data();
    void descriptorRoundTrip();
    void descriptorRejects_data();
    void descriptorRejects();
    void truncatedBodyIsAccepted();
    void unknownTimeZoneReadsAsNoTime_data();
    void unknownTimeZoneReadsAsNoTime();

    void cacheFlags();
    void setDataWithWrongChecksum();
    void storeAndReadBack();
    void removeKeepsDescriptor();
    void damagedBytesAreNotReadBack();
    void unusableFileNames_data();
    void unusableFileNames();
    void tamperedDescriptorStaysInFolder();
    void failedWriteKeepsOldFile();
    void listing();

    void listModelLayout();
    void listModelCells();
    void listModelColours();

private:
    // Replaced in init(), which deletes the previous directory and its contents, so no test sees
    // files from another.
    QScopedPointer<QTemporaryDir> m_dir;
    // Ends in a slash, because tests append file names to it directly.
    QString m_cache;
};

void tst_Cache::initTestCase()
{
    // Keeps any standard path the cache code asks for inside the test locations.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_Cache::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_cache = m_dir->path() + QLatin1String("/offlineContent/");
}

void tst_Cache::descriptorValidity()
{
    QVERIFY(!DKNetDataDescriptor().isValid());
    QCOMPARE(DKNetDataDescriptor().id(), 0);
    // Validity does not depend on content: an id of 0, empty strings and null times still give a
    // valid descriptor once built through the full constructor.
    QVERIFY(DKNetDataDescriptor(dkn::CommonData, 0, dkn::Tyrlin, dkn::Firmware, QString(),
                                QString(), 0, QString(), QString(), QDateTime(), QDateTime())
                    .isValid());
    // customData takes no filename or checksum, so they read as empty and 0; its last text
    // argument becomes error().
    const DKNetDataDescriptor custom = DKNetDataDescriptor::customData(
            5, dkn::KM5x1, dkn::Firmware, "fw", "queued", "late", utc(1), utc(2));
    QCOMPARE(custom.dataType(), dkn::CustomData);
    QCOMPARE(custom.filename(), QString());
    QCOMPARE(custom.checksum(), 0);
    QCOMPARE(custom.error(), QStringLiteral("late"));
    QCOMPARE(manual(1).status(), QStringLiteral("done"));
}

void tst_Cache::goldenDescriptorFile()
{
    const DKNetDataDescriptor descriptor(dkn::CommonData, 42, dkn::TyrlinPlus, dkn::PDFDocument,
                                         "Manual", "m.pdf", 0x1234, "done", QString(), utc(1),
                                         QDateTime());
    // The folder does not exist yet, so this also checks that writeToFile creates it and names the
    // file "42" plus the suffix.
    QVERIFY(descriptor.writeToFile(m_cache));
    // The file's exact bytes are fixed here, so any change to field order, stream version or the
    // encoding of a null time fails this test. They are compared as hex so that a failure shows
    // where the two differ.
    const QByteArray expected
            = QByteArray::fromHex("000000260044004b004e00650074004400610074006100440065007300630072"
                                  "006900700074006f007200010000000000010000002a00000004000000020000"
                                  "000c004d0061006e00750061006c0000000a006d002e00700064006600000008"
                                  "0064006f006e006500001234ffffffff00000000000000000000000000258ad3"
                                  "02932e00018000000000000000ffffffff00");
    QCOMPARE(readAll(m_cache + "42.dkndatadescriptor").toHex(), expected.toHex());
}

void tst_Cache::descriptorRoundTrip_data()
{
    QTest::addColumn<int>("deviceType");
    // One row for each enum value from dkn::Tyrlin to dkn::Aerlo inclusive.
    for (int type = dkn::Tyrlin; type <= dkn::Aerlo; ++type)
        QTest::addRow("device type %d", type) << type;
}

void tst_Cache::descriptorRoundTrip()
{
    QFETCH(int, deviceType);
    // The checksum is negative and the modified time has no time spec while created is UTC; all of
    // them must come back equal.
    const DKNetDataDescriptor written(
            dkn::CustomData, 7, dkn::DeviceType(deviceType), dkn::Firmware, "Description", "fw.bin",
            -3, "queued", "an error", utc(3), QDateTime(QDate(2024, 3, 4), QTime(9, 5)));
    QVERIFY(written.writeToFile(m_cache));
    const DKNetDataDescriptor read = DKNetDataDescriptor::fromFile(m_cache + "7" + Suffix);
    QVERIFY(read.isValid());
    QCOMPARE(int(read.deviceType()), deviceType);
    QCOMPARE(read.dataType(), dkn::CustomData);
    QCOMPARE(read.contentType(), dkn::Firmware);
    QCOMPARE(read.id(), 7);
    QCOMPARE(read.description(), written.description());
    QCOMPARE(read.filename(), written.filename());
    QCOMPARE(read.status(), written.status());
    QCOMPARE(read.checksum(), -3);
    QCOMPARE(read.error(), written.error());
    QCOMPARE(read.created(), written.created());
    QCOMPARE(read.modified(), written.modified());
}

void tst_Cache::descriptorRejects_data()
{
    QTest::addColumn<QByteArray>("contents");
    // The tag differs only in letter case and must still be rejected; the other rows change one
    // number each, to 0 or to a value above the accepted ones.
    QTest::newRow("tag case") << descriptorFile("DKNetDatadescriptor", 0x00010000, 1, 4, 2);
    QTest::newRow("version") << descriptorFile("DKNetDataDescriptor", 0x00010001, 1, 4, 2);
    QTest::newRow("data type 0") << descriptorFile("DKNetDataDescriptor", 0x00010000, 0, 4, 2);
    QTest::newRow("data type 7") << descriptorFile("DKNetDataDescriptor", 0x00010000, 7, 4, 2);
    QTest::newRow("device type 0") << descriptorFile("DKNetDataDescriptor", 0x00010000, 1, 0, 2);
    QTest::newRow("device type 7") << descriptorFile("DKNetDataDescriptor", 0x00010000, 1, 7, 2);
    QTest::newRow("content type 0") << descriptorFile("DKNetDataDescriptor", 0x00010000, 1, 4, 0);
    QTest::newRow("content type 3") << descriptorFile("DKNetDataDescriptor", 0x00010000, 1, 4, 3);
    QTest::newRow("empty") << QByteArray();
    // The tag takes 4 + 19 × 2 = 42 bytes and the version 4 more. Cutting at 20 ends inside the
    // tag, and cutting at 50 keeps only the data type after the header.
    QTest::newRow("cut in the tag") << goodDescriptorFile().left(20);
    QTest::newRow("cut before the codes") << goodDescriptorFile().left(50);
    // The length field claims a tag of almost 2 GiB, but only 4 bytes follow it.
    QTest::newRow("huge tag length") << QByteArray::fromHex("7ffffffe0044004b");
    QTest::newRow("garbage") << QByteArray(300, '\xA5');
}

void tst_Cache::descriptorRejects()
{
    QFETCH(QByteArray, contents);
    QVERIFY(QDir().mkpath(m_cache));
    QVERIFY(writeAll(m_cache + "1.dkndatadescriptor", contents));
    // Each bad file must fail both the descriptor reader and DKNetData::fromFile, which takes the
    // folder and the file name separately.
    QVERIFY(!DKNetDataDescriptor::fromFile(m_cache + "1.dkndatadescriptor").isValid());
    QVERIFY(!DKNetData::fromFile(m_cache, "1.dkndatadescriptor").isValid());
    // A path that does not exist gives an invalid descriptor as well.
    QVERIFY(!DKNetDataDescriptor::fromFile(m_cache + "missing.dkndatadescriptor").isValid());
}

void tst_Cache::truncatedBodyIsAccepted()
{
    QVERIFY(QDir().mkpath(m_cache));
    // 62 bytes is the 46-byte header plus 4 bytes each for the data type, id, device type and
    // content type, so the file ends right before the description.
    QVERIFY(writeAll(m_cache + "7.dkndatadescriptor", goodDescriptorFile().left(62)));
    const DKNetDataDescriptor read = DKNetDataDescriptor::fromFile(m_cache + "7.dkndatadescriptor");
    // The descriptor reads as valid without its text fields, but DKNetData::fromFile still rejects
    // it.
    QVERIFY(read.isValid());
    QCOMPARE(read.id(), 7);
    QVERIFY(read.filename().isEmpty());
    QVERIFY(!DKNetData::fromFile(m_cache, "7.dkndatadescriptor").isValid());
}

// Found by fuzzing: creation times naming a zone that nobody knows. Qt reads
// them, even calls one of them valid, but writing the descriptor back crashed.
void tst_Cache::unknownTimeZoneReadsAsNoTime_data()
{
    QTest::addColumn<QString>("fixture");
    const QDir fixtures(sourcePath(QStringLiteral(FIXTURES)));
    QTest::newRow("invalid time")
            << fixtures.filePath(QStringLiteral("unknown-time-zone.dkndatadescriptor"));
    QTest::newRow("valid time")
            << fixtures.filePath(QStringLiteral("valid-time-unknown-zone.dkndatadescriptor"));
}

void tst_Cache::unknownTimeZoneReadsAsNoTime()
{
    QFETCH(QString, fixture);
    // An empty path here would mean the row was never filled in.
    QVERIFY(!fixture.isEmpty());
    const DKNetDataDescriptor read = DKNetDataDescriptor::fromFile(fixture);
    QVERIFY(read.isValid());
    // Both fixtures' creation times come back as Qt::LocalTime rather than as their unknown zone.
    QCOMPARE(read.created().timeSpec(), Qt::LocalTime);
    // The descriptor is written back and read again, and must keep its id.
    QVERIFY(read.writeToFile(m_cache));
    const QString written = m_cache + QString::number(read.id()) + Suffix;
    QCOMPARE(DKNetDataDescriptor::fromFile(written).id(), read.id());
}

void tst_Cache::cacheFlags()
{
    const QByteArray bytes = checksumBytes();
    // A firmware item that is given bytes still has no cache flags, and the bytes are not kept.
    const DKNetData firmware(DKNetDataDescriptor::commonData(1, dkn::Tyrlin, dkn::Firmware, "fw",
                                                             "fw.bin", checksumOf(bytes), utc(1),
                                                             utc(1)),
                             bytes);
    QCOMPARE(int(firmware.cacheState()), 0);
    QVERIFY(firmware.data().isEmpty());

    // A PDF descriptor without bytes can be cached but is not cached yet.
    const DKNetData listed(manual(2));
    QCOMPARE(listed.cacheState(), DKNetData::CacheState(DKNetData::CanCache));

    const DKNetData held(manual(2), bytes);
    QCOMPARE(held.cacheState(), DKNetData::CanCache | DKNetData::IsCached | DKNetData::IsUpToDate);
    QVERIFY(held.isValid());
    QCOMPARE(held.data(), bytes);

    // With checksum 70000, which no 16-bit qChecksum can reach, the bytes are held but never up to
    // date.
    QCOMPARE(int(DKNetData(manual(3, "m.pdf", 70000), bytes).cacheState()),
             int(DKNetData::CanCache | DKNetData::IsCached));
}

void tst_Cache::setDataWithWrongChecksum()
{
    // XOR with 1 flips the lowest bit, so the checksum always differs from the real one.
    DKNetData item(manual(2, "m.pdf", checksumOf(checksumBytes()) ^ 1));
    // setData reports the mismatch but keeps the bytes, so the state is IsCached without
    // IsUpToDate.
    QVERIFY(!item.setData(checksumBytes()));
    QCOMPARE(item.cacheState(), DKNetData::CanCache | DKNetData::IsCached);
    QCOMPARE(item.data(), checksumBytes());

    DKNetData firmware(DKNetDataDescriptor::commonData(1, dkn::Tyrlin, dkn::Firmware, "fw",
                                                       "fw.bin", 0, utc(1), utc(1)));
    // For firmware, setData fails and keeps nothing.
    QVERIFY(!firmware.setData(checksumBytes()));
    QVERIFY(firmware.data().isEmpty());
}

void tst_Cache::storeAndReadBack()
{
    const DKNetData item(manual(42), checksumBytes());
    QVERIFY(!QDir(m_cache).exists());
    // This creates the missing folder and writes two files: "42.dkndatadescriptor" and the bytes
    // under the descriptor's filename.
    QVERIFY(item.writeToFile(m_cache));
    QVERIFY(QFile::exists(m_cache + "42.dkndatadescriptor"));
    QCOMPARE(readAll(m_cache + "manual.pdf"), checksumBytes());

    const DKNetData read = DKNetData::fromFile(m_cache, "42.dkndatadescriptor");
    // An item read from the folder also has LocallyCachedOnly, which the item built in memory did
    // not have.
    QCOMPARE(read.cacheState(),
             DKNetData::CanCache | DKNetData::LocallyCachedOnly | DKNetData::IsCached
                     | DKNetData::IsUpToDate);
    QCOMPARE(read.data(), checksumBytes());
    QCOMPARE(read.created(), utc(1));
}

void tst_Cache::removeKeepsDescriptor()
{
    DKNetData item(manual(42), checksumBytes());
    QVERIFY(item.writeToFile(m_cache));
    // Deletes only the bytes file; the descriptor stays, and the item drops back to CanCache
    // alone.
    QVERIFY(item.removeCachedData(m_cache));
    QCOMPARE(item.cacheState(), DKNetData::CacheState(DKNetData::CanCache));
    QVERIFY(QFile::exists(m_cache + "42.dkndatadescriptor"));
    QVERIFY(!QFile::exists(m_cache + "manual.pdf"));
    QVERIFY(!DKNetData::fromFile(m_cache, "42.dkndatadescriptor").isValid());
    // A second call finds no bytes file and returns false.
    QVERIFY(!item.removeCachedData(m_cache));
}

void tst_Cache::damagedBytesAreNotReadBack()
{
    const DKNetData item(manual(42), checksumBytes());
    QVERIFY(item.writeToFile(m_cache));
    QByteArray bytes = checksumBytes();
    // Flips one bit of the fourth byte ('F' becomes 'G'); a CRC detects every single-bit change,
    // so the checksum no longer matches.
    bytes[3] = bytes.at(3) ^ 0x01;
    QVERIFY(writeAll(m_cache + "manual.pdf", bytes));
    const DKNetData read = DKNetData::fromFile(m_cache, "42.dkndatadescriptor");
    // Damaged bytes make the whole item invalid, with no flags at all.
    QVERIFY(!read.isValid());
    QCOMPARE(int(read.cacheState()), 0);
}

void tst_Cache::unusableFileNames_data()
{
    QTest::addColumn<QString>("filename");
    // Names with path parts, dot entries, an empty name or an embedded NUL, and names ending in
    // the descriptor suffix, are all refused.
    QTest::newRow("parent") << QStringLiteral("../x");
    QTest::newRow("deeper") << QStringLiteral("../../escape.pdf");
    QTest::newRow("sub-folder") << QStringLiteral("sub/x.pdf");
    QTest::newRow("absolute") << QStringLiteral("/tmp/x.pdf");
    QTest::newRow("backslash") << QStringLiteral("..\\x.pdf");
    QTest::newRow("dot") << QStringLiteral(".");
    QTest::newRow("dot dot") << QStringLiteral("..");
    QTest::newRow("empty") << QString();
    // The explicit length of 10 keeps the NUL and the ".txt" after it in the string.
    QTest::newRow("nul") << QString::fromLatin1("x.pdf\0.txt", 10);
    // Would replace the descriptor file of item 201.
    QTest::newRow("descriptor") << QStringLiteral("201.dkndatadescriptor");
    QTest::newRow("descriptor, upper case") << QStringLiteral("201.DKNDATADESCRIPTOR");
    // The suffix is refused in any letter case.
    QTest::newRow("descriptor, mixed case") << QStringLiteral("manual.DknDataDescriptor");
}

void tst_Cache::unusableFileNames()
{
    QFETCH(QString, filename);
    DKNetData item(manual(9, filename), checksumBytes());
    // Such an item has no cache flags, and every call that would touch the disk or take bytes
    // fails.
    QCOMPARE(int(item.cacheState()), 0);
    QVERIFY(!item.writeToFile(m_cache));
    QVERIFY(!item.removeCachedData(m_cache));
    QVERIFY(!item.setData(checksumBytes()));
    // Nothing was written anywhere, not even the cache folder.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void tst_Cache::tamperedDescriptorStaysInFolder()
{
    // A descriptor on disk that names a file outside the cache folder.
    const QString outside = m_dir->path() + "/victim.pdf";
    QVERIFY(writeAll(outside, checksumBytes()));
    QVERIFY(QDir().mkpath(m_cache));
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_0);
    out << QStringLiteral("DKNetDataDescriptor") << qint32(0x00010000);
    out.setVersion(QDataStream::Qt_5_2);
    // The checksum matches the outside file's real bytes, so the only thing wrong with this
    // descriptor is its filename.
    out << qint32(1) << qint32(8) << qint32(4) << qint32(2) << QStringLiteral("d")
        << QStringLiteral("../victim.pdf") << QStringLiteral("done")
        << qint32(checksumOf(checksumBytes())) << QString() << qint32(0) << qint32(0) << utc(1)
        << utc(1);
    QVERIFY(writeAll(m_cache + "8.dkndatadescriptor", file));

    DKNetData read = DKNetData::fromFile(m_cache, "8.dkndatadescriptor");
    // The item is refused on reading, and a removal through the same descriptor deletes nothing
    // outside the folder.
    QVERIFY(!read.isValid());
    DKNetData listed(DKNetDataDescriptor::fromFile(m_cache + "8.dkndatadescriptor"));
    QVERIFY(!listed.removeCachedData(m_cache));
    QVERIFY(QFile::exists(outside));
}

void tst_Cache::failedWriteKeepsOldFile()
{
    const DKNetData item(manual(42), checksumBytes());
    QVERIFY(item.writeToFile(m_cache));
    const QByteArray before = readAll(m_cache + "42.dkndatadescriptor");

    // The bytes file cannot be replaced: a folder has its name.
    QVERIFY(QFile::remove(m_cache + "manual.pdf"));
    QVERIFY(QDir().mkpath(m_cache + "manual.pdf"));
    // The write fails, and the old descriptor file keeps its bytes.
    QVERIFY(!item.writeToFile(m_cache));
    QCOMPARE(readAll(m_cache + "42.dkndatadescriptor"), before);

    // The folder cannot be made: a file has its name.
    const QString blocked = m_dir->path() + "/blocked";
    QVERIFY(writeAll(blocked, "x"));
    // The path ends in a slash, as m_cache does.
    QVERIFY(!item.writeToFile(blocked + "/"));
    QCOMPARE(readAll(blocked), QByteArray("x"));
}

void tst_Cache::listing()
{
    // A folder that does not exist lists as empty.
    QVERIFY(DKNetDataDescriptor::listDescriptorFiles(m_cache).isEmpty());
    QVERIFY(DKNetData(manual(1), checksumBytes()).writeToFile(m_cache));
    // The suffix is matched in any letter case.
    QVERIFY(writeAll(m_cache + "2.DKNDATADESCRIPTOR", goodDescriptorFile()));
    // A name with a leading dot, a file with another suffix and a folder with the suffix are not
    // listed.
    QVERIFY(writeAll(m_cache + ".3.dkndatadescriptor", goodDescriptorFile()));
    QVERIFY(writeAll(m_cache + "notes.txt", "x"));
    QVERIFY(QDir().mkpath(m_cache + "4.dkndatadescriptor"));
    QStringList names = DKNetDataDescriptor::listDescriptorFiles(m_cache);
    // Sorted before the comparison, so the order of the listing does not matter.
    names.sort();
    QCOMPARE(names, QStringList({"1.dkndatadescriptor", "2.DKNDATADESCRIPTOR"}));
}

void tst_Cache::listModelLayout()
{
    const DKNetDataListModel empty({});
    QCOMPARE(empty.rowCount(), 0);
    // The model has 11 columns. Only horizontal headers in the display role have text; other
    // orientations and roles give an invalid QVariant.
    QCOMPARE(empty.columnCount(), 11);
    QCOMPARE(empty.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Description"));
    QCOMPARE(empty.headerData(4, Qt::Horizontal).toString(), QStringLiteral("Data"));
    QCOMPARE(empty.headerData(10, Qt::Horizontal).toString(), QStringLiteral("Last Modified"));
    QVERIFY(!empty.headerData(0, Qt::Vertical).isValid());
    QVERIFY(!empty.headerData(0, Qt::Horizontal, Qt::DecorationRole).isValid());
}

void tst_Cache::listModelCells()
{
    DKNetData cachedOnly = DKNetData(manual(42), checksumBytes());
    QVERIFY(cachedOnly.writeToFile(m_cache));
    // Read back from disk, so this row carries LocallyCachedOnly.
    cachedOnly = DKNetData::fromFile(m_cache, "42.dkndatadescriptor");
    const DKNetData firmware(DKNetDataDescriptor(dkn::CustomData, 7, dkn::KM5x1, dkn::Firmware,
                                                 "fw", "fw.bin", 12, "queued", QString(), utc(3),
                                                 utc(4)));
    const DKNetData unknown(DKNetDataDescriptor(dkn::DataType(4), 8, dkn::KM5x1,
                                                dkn::ContentType(3), "x", "x", 0, QString(),
                                                QString(), utc(3), utc(4)));
    // The three rows are an item read from disk, a custom firmware item and an item whose data and
    // content type codes have no name.
    const DKNetDataListModel model({cachedOnly, firmware, unknown});
    auto cell = [&](int row, int column, int role = Qt::DisplayRole) {
        return model.data(model.index(row, column), role);
    };

    QCOMPARE(cell(0, 0).toString(), QStringLiteral("Manual"));
    // Column 1 holds a plain int, not text.
    QCOMPARE(cell(0, 1).type(), QVariant::Int);
    QCOMPARE(cell(0, 2).toString(), QStringLiteral("PDF Document"));
    QCOMPARE(cell(0, 3).toString(),
             QStringLiteral("Can Cache | Locally Cached Only | Is Cached | Is UpToDate"));
    QCOMPARE(cell(0, 4).toString(), QStringLiteral("Common"));
    // This item's status is "done", but the model shows "ready".
    QCOMPARE(cell(0, 6).toString(), QStringLiteral("ready"));
    QCOMPARE(cell(0, 9).toDateTime(), utc(1));
    QVERIFY(!cell(0, 2, Qt::DecorationRole).value<QIcon>().isNull());

    QCOMPARE(cell(1, 2).toString(), QStringLiteral("Firmware"));
    QVERIFY(!cell(1, 2, Qt::DecorationRole).value<QIcon>().isNull());
    // No flag text is shown for this row.
    QCOMPARE(cell(1, 3).toString(), QString());
    QCOMPARE(cell(1, 4).toString(), QStringLiteral("Custom"));
    QCOMPARE(cell(1, 6).toString(), QStringLiteral("queued"));
    QCOMPARE(cell(1, 7).toInt(), 12);
    QVERIFY(!cell(1, 0, Qt::DecorationRole).isValid());

    // A code without a name is shown as "Unknown" followed by its number, with no icon.
    QCOMPARE(cell(2, 2).toString(), QStringLiteral("Unknown (3)"));
    QCOMPARE(cell(2, 4).toString(), QStringLiteral("Unknown (4)"));
    QCOMPARE(cell(2, 6).toString(), QString());
    QVERIFY(!cell(2, 2, Qt::DecorationRole).isValid());
    // Row 3 and column 11 are past the end and give an invalid QVariant.
    QVERIFY(!cell(3, 0).isValid());
    QVERIFY(!cell(0, 11).isValid());
    // sourceData returns the item behind a row, here the firmware item with id 7.
    QCOMPARE(model.sourceData(1).id(), 7);
}

void tst_Cache::listModelColours()
{
    const int wrong = checksumOf(checksumBytes()) ^ 1;
    const DKNetData outdated(manual(1, "a.pdf", wrong), checksumBytes());
    const DKNetData failed(DKNetDataDescriptor(dkn::CommonData, 2, dkn::Tyrlin, dkn::PDFDocument,
                                               "e", "e.pdf", wrong, "done", "broken", utc(1),
                                               utc(1)),
                           checksumBytes());
    const DKNetData current(manual(3), checksumBytes());
    const DKNetDataListModel model({outdated, failed, current});
    auto background = [&](int row) {
        return model.data(model.index(row, 5), Qt::BackgroundRole);
    };
    // Column 5 is orange when the bytes do not match the checksum and red when an error text is
    // also set; an up-to-date row has no background.
    QCOMPARE(background(0).value<QColor>(), QColor(255, 158, 51));
    QCOMPARE(background(1).value<QColor>(), QColor(255, 64, 64));
    QVERIFY(!background(2).isValid());
}

QTEST_MAIN(tst_Cache)

#include "tst_cache.moc"
