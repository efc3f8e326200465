/*
 * Tests RestorePoint, a value type that stores a profile, an identifier, a firmware version, a
 * creation time, a description and integer entries, and writes them to a file that ends with a
 * digest. A hand-built golden byte array pins the file format. Export must reproduce it byte for
 * byte, import must read it back, and refused() changes single bytes at known offsets and expects
 * both importFromFile and loadAll to reject the file. Other tests cover the digest text, sharing
 * between copies, folder handling, generated file names, writes that fail under a file-size limit,
 * and removal. QTEST_APPLESS_MAIN runs the tests without an application object.
 */
#include "restorepoint.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {

const QString SerialText = QStringLiteral("0A1B2C3D-4E5F6071-8293A4B5");
const qint64 GoldenSeconds = 1500000000;

// Bytes of the restore point that goldenRestorePoint() builds, written by
// hand from the file layout: they pin the format.
const QByteArray GoldenFile
        = QByteArray::fromHex("000000180052006500730074006f007200650050006f0069006e007400010001"
                              "000000030000003400300041003100420032004300330044002d003400450035"
                              "00460036003000370031002d003800320039003300410034004200350000000a"
                              "0034002e0032002e00310000000059682f00000000100048006f007600650072"
                              "002000fc2192000000030000006e000000050000006ffffffffe0000ffff7fff"
                              "ffff000000208320a869149823a679b8d151f41216060e7d6567f6d1ce542ebd"
                              "8d99f5ae4492");

// The same restore point in the earlier format, whose time is a stream
// date-time (here in UTC, so the test does not depend on the time zone).
const QByteArray GoldenFileWithDateTime
        = QByteArray::fromHex("000000180052006500730074006f007200650050006f0069006e007400010000"
                              "000000030000003400300041003100420032004300330044002d003400450035"
                              "00460036003000370031002d003800320039003300410034004200350000000a"
                              "0034002e0032002e0031000000000025815d00927c0001000000100048006f00"
                              "7600650072002000fc2192000000030000006e000000050000006ffffffffe00"
                              "00ffff7fffffff000000208320a869149823a679b8d151f41216060e7d6567f6"
                              "d1ce542ebd8d99f5ae4492");

// Offsets of fields inside GoldenFile.
enum GoldenOffset {
    VersionOffset = 28,
    ProfileOffset = 32,
    IdentifierOffset = 36,
    FirmwareOffset = 92,
    CreatedOffset = 106,
    DescriptionOffset = 114,
    CountOffset = 134,
    EntriesOffset = 138,
    DigestOffset = 162
};

// Entries include 65535 and INT_MAX, and the description mixes a Latin-1 letter with a character
// outside Latin-1.
RestorePoint goldenRestorePoint()
{
    RestorePoint restorePoint(RestorePoint::TyrlinPlus_FBL, SerialText, QStringLiteral("4.2.1"));
    restorePoint.setCreated(QDateTime::fromSecsSinceEpoch(GoldenSeconds, Qt::UTC));
    restorePoint.setDescription(QStringLiteral("Hover \u00fc\u2192"));
    restorePoint.addEntry(110, 5);
    restorePoint.addEntry(111, -2);
    restorePoint.addEntry(65535, 2147483647);
    return restorePoint;
}

QByteArray fileContents(const QString &filePath)
{
    QFile file(filePath);
    // An unreadable file gives an empty array, so a comparison fails instead of the test crashing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeContents(const QString &filePath, const QByteArray &bytes)
{
    QFile file(filePath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

QByteArray exportedBytes(const RestorePoint &restorePoint)
{
    // The temporary folder is deleted on return, but the bytes are read before that.
    QTemporaryDir dir;
    const QString filePath = dir.filePath(QStringLiteral("exported.rsp"));
    return restorePoint.exportToFile(filePath) ? fileContents(filePath) : QByteArray();
}

QByteArray withByte(QByteArray bytes, int offset, char value)
{
    bytes[offset] = value;
    return bytes;
}

QByteArray flipped(const QByteArray &bytes, int offset)
{
    // Toggles the lowest bit, so the byte changes by exactly one: 0x03 becomes 0x02.
    return withByte(bytes, offset, char(bytes.at(offset) ^ 0x01));
}

QByteArray sha256(const QByteArray &text)
{
    return QCryptographicHash::hash(text, QCryptographicHash::Sha256);
}

void compareFields(const RestorePoint &actual, const RestorePoint &expected)
{
    QVERIFY(actual.isValid());
    QCOMPARE(actual.profile(), expected.profile());
    QCOMPARE(actual.uniqueIdentifier(), expected.uniqueIdentifier());
    QCOMPARE(actual.firmwareVersion(), expected.firmwareVersion());
    // Creation times are compared in whole seconds.
    QCOMPARE(actual.created().toSecsSinceEpoch(), expected.created().toSecsSinceEpoch());
    QCOMPARE(actual.description(), expected.description());
    QCOMPARE(actual.entries(), expected.entries());
}

// Limits the size of files this process may write, for as long as it lives.
class FileSizeLimit
{
public:
    // Installs the limit for this process and undoes it in the destructor, so the test that uses
    // it must keep the object in a scope.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
        // process.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        // Only the soft limit changes; the hard limit stays as it was.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the old limit first, then the old signal handler.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

class tst_RestorePoint : public QObject
{
    Q_OBJECT

private slots:
    void nullRestorePoint_data();
    void nullRestorePoint();
    void copiesShareUntilWritten();
    void digest_data();
    void digest();
    void goldenFile();
    void readsEarlierFormat();
    void roundTrip_data();
    void roundTrip();
    void refused_data();
    void refused();
    void ignoresBytesAfterDigest();
    void writeToFileFolders();
    void writeToFileDrawsRandomName();
    void loadAllSkipsOtherFiles();
    void failedWriteKeepsOldFile();
    void exportFailsWhenFileCannotBeOpened();
    void removeFromFilesystem();
};

void tst_RestorePoint::nullRestorePoint_data()
{
    QTest::addColumn<RestorePoint>("restorePoint");
    QTest::newRow("default") << RestorePoint();
    // An empty identifier must make the point invalid, just as a null firmware version does.
    QTest::newRow("empty identifier")
            << RestorePoint(RestorePoint::KM5x0, QLatin1String(""), QStringLiteral("3.1"));
    QTest::newRow("null firmware version")
            << RestorePoint(RestorePoint::KM5x0, SerialText, QString());
}

void tst_RestorePoint::nullRestorePoint()
{
    QFETCH(RestorePoint, restorePoint);
    // On an invalid point, these setters must leave no trace.
    restorePoint.setDescription(QStringLiteral("text"));
    restorePoint.addEntry(110, 1);
    restorePoint.addEntries({{111, 2}});

    QVERIFY(!restorePoint.isValid());
    QCOMPARE(int(restorePoint.profile()), 0);
    QVERIFY(restorePoint.description().isEmpty());
    QVERIFY(restorePoint.entries().isEmpty());

    QTemporaryDir dir;
    // The refused write must also leave the folder empty.
    QVERIFY(!restorePoint.writeToFile(dir.path(), QStringLiteral("null.rsp")));
    QVERIFY(QDir(dir.path()).isEmpty());
    QVERIFY(!RestorePoint().isValid());
}

void tst_RestorePoint::copiesShareUntilWritten()
{
    const RestorePoint original = goldenRestorePoint();
    RestorePoint copy = original;
    copy.setObjectName(QStringLiteral("kept"));
    // Writing to the copy must not reach the original.
    copy.addEntry(110, 99);
    copy.setDescription(QStringLiteral("changed"));

    QCOMPARE(original.entries().value(110), 5);
    QCOMPARE(original.description(), goldenRestorePoint().description());
    QCOMPARE(copy.entries().value(110), 99);

    // Assignment brings back the original's data but keeps the copy's own objectName.
    copy = original;
    QCOMPARE(copy.objectName(), QStringLiteral("kept"));
    QCOMPARE(copy.description(), original.description());
}

void tst_RestorePoint::digest_data()
{
    QTest::addColumn<RestorePoint>("restorePoint");
    QTest::addColumn<QByteArray>("text");

    RestorePoint example(RestorePoint::TyrlinPlus_FBL, QStringLiteral("ABC"),
                         QStringLiteral("4.2.1"));
    example.setCreated(QDateTime::fromSecsSinceEpoch(GoldenSeconds));
    example.setDescription(QLatin1String(""));
    example.addEntry(110, 5);
    example.addEntry(111, -2);
    // The hashed text joins profile number, identifier, firmware version, seconds, description and
    // each id and value, with no separators.
    QTest::newRow("fields in order") << example << QByteArray("3ABC4.2.115000000001105111-2");

    RestorePoint unset(RestorePoint::Tyrlin_FBL, QStringLiteral("ID"), QStringLiteral("1.0"));
    unset.setCreated(QDateTime());
    // An unset time is hashed as 4294967295, which is 2^32 - 1.
    QTest::newRow("unset time") << unset << QByteArray("1ID1.04294967295");

    RestorePoint early = unset;
    early.setCreated(QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59), Qt::UTC));
    // A time before 1970 is hashed the same way as an unset one.
    QTest::newRow("time before 1970") << early << QByteArray("1ID1.04294967295");

    RestorePoint wide = unset;
    wide.setCreated(QDateTime::fromSecsSinceEpoch(0));
    wide.setDescription(QStringLiteral("\u00e4\u0100\U0001F681"));
    QTest::newRow("texts as Latin-1") << wide << QByteArray("1ID1.00\xe4???");
}

void tst_RestorePoint::digest()
{
    QFETCH(RestorePoint, restorePoint);
    QFETCH(QByteArray, text);
    // calcHash returns the raw SHA-256 of that text.
    QCOMPARE(restorePoint.calcHash(), sha256(text));
}

void tst_RestorePoint::goldenFile()
{
    QCOMPARE(exportedBytes(goldenRestorePoint()), GoldenFile);

    QTemporaryDir dir;
    const QString filePath = dir.filePath(QStringLiteral("golden.rsp"));
    writeContents(filePath, GoldenFile);
    // Reading the golden bytes back gives the same fields.
    compareFields(RestorePoint::importFromFile(filePath), goldenRestorePoint());
}

void tst_RestorePoint::readsEarlierFormat()
{
    QTemporaryDir dir;
    const QString filePath = dir.filePath(QStringLiteral("earlier.rsp"));
    // The earlier format differs in its time field; the import still gives the same UTC instant.
    writeContents(filePath, GoldenFileWithDateTime);
    const RestorePoint restorePoint = RestorePoint::importFromFile(filePath);
    compareFields(restorePoint, goldenRestorePoint());
    QCOMPARE(restorePoint.created(), QDateTime::fromSecsSinceEpoch(GoldenSeconds, Qt::UTC));
}

void tst_RestorePoint::roundTrip_data()
{
    QTest::addColumn<RestorePoint>("restorePoint");

    QTest::newRow("golden") << goldenRestorePoint();
    QTest::newRow("created now, no description, no entries")
            << RestorePoint(RestorePoint::KM5x1_FBL, SerialText, QStringLiteral("4.1"));

    RestorePoint wide = goldenRestorePoint();
    wide.setDescription(QStringLiteral("Heck \u00fc \u2192 \U0001F681"));
    // INT_MIN is written as -2147483647 - 1 because the literal 2147483648 does not fit in an int.
    wide.addEntry(0, -2147483647 - 1);
    QTest::newRow("text above Latin-1, extreme values") << wide;
}

void tst_RestorePoint::roundTrip()
{
    QFETCH(RestorePoint, restorePoint);
    QTemporaryDir dir;
    QVERIFY(restorePoint.writeToFile(dir.path(), QStringLiteral("point.rsp")));

    // writeToFile and loadFromFile both take a folder and a file name.
    const RestorePoint loaded = RestorePoint::loadFromFile(dir.path(), QStringLiteral("point.rsp"));
    compareFields(loaded, restorePoint);
    QCOMPARE(loaded.calcHash(), restorePoint.calcHash());
    // The folder holds exactly the one written point.
    QCOMPARE(RestorePoint::loadAll(dir.path()).size(), 1);
}

void tst_RestorePoint::refused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("debugMessage");

    const QString none;
    // +3 is the low byte of a four-byte big-endian field; the version row below reads 0x00010002
    // this way.
    QTest::newRow("profile") << flipped(GoldenFile, ProfileOffset + 3) << none;
    QTest::newRow("identifier length") << flipped(GoldenFile, IdentifierOffset + 3) << none;
    QTest::newRow("identifier") << flipped(GoldenFile, IdentifierOffset + 5) << none;
    QTest::newRow("firmware version") << flipped(GoldenFile, FirmwareOffset + 5) << none;
    QTest::newRow("created") << flipped(GoldenFile, CreatedOffset + 7) << none;
    // The time field is eight bytes; byte 3 belongs to the upper half, so the value no longer fits
    // in 32 bits.
    QTest::newRow("created high word") << withByte(GoldenFile, CreatedOffset + 3, '\x01') << none;
    QTest::newRow("description") << flipped(GoldenFile, DescriptionOffset + 5) << none;
    QTest::newRow("entry count smaller") << flipped(GoldenFile, CountOffset + 3) << none;
    // The count becomes 0x7fffffff while only three entries follow.
    QTest::newRow("entry count huge") << GoldenFile.left(CountOffset)
                    + QByteArray::fromHex("7fffffff") + GoldenFile.mid(EntriesOffset)
                                      << none;
    QTest::newRow("entry id") << flipped(GoldenFile, EntriesOffset + 3) << none;
    QTest::newRow("entry value") << flipped(GoldenFile, EntriesOffset + 7) << none;
    QTest::newRow("digest length") << flipped(GoldenFile, DigestOffset + 3) << none;
    // The last byte belongs to the digest itself.
    QTest::newRow("digest") << flipped(GoldenFile, GoldenFile.size() - 1) << none;
    // The leading text is compared with letter case.
    QTest::newRow("magic letter case") << withByte(GoldenFile, 5, 'r') << none;
    // A text's byte length made odd cannot hold whole UTF-16 units.
    QTest::newRow("odd text length") << flipped(GoldenFile, FirmwareOffset + 3) << none;
    // The only row whose refusal logs a debug message.
    QTest::newRow("version 0x00010002") << withByte(GoldenFile, VersionOffset + 3, '\x02')
                                        << QStringLiteral("Unknown RestorePoint version: 65538");
    // The cuts fall one byte short, at the digest, after the first entry's id, at the time, inside
    // the header and after three bytes.
    for (int length :
         {GoldenFile.size() - 1, int(DigestOffset), EntriesOffset + 4, int(CreatedOffset), 30, 3})
        QTest::newRow(qPrintable(QStringLiteral("cut to %1 bytes").arg(length)))
                << GoldenFile.left(length) << none;
    QTest::newRow("empty") << QByteArray() << none;
    QTest::newRow("not a restore point") << QByteArray("profile=3\nvalues=1,2,3\n") << none;

    // Files whose digest matches what they hold.
    for (int profile : {0, 6}) {
        QTest::newRow(qPrintable(QStringLiteral("profile %1").arg(profile))) << exportedBytes(
                RestorePoint(RestorePoint::Profile(profile), SerialText, QStringLiteral("4.2.1")))
                                                                             << none;
    }
    RestorePoint epoch = goldenRestorePoint();
    epoch.setCreated(QDateTime::fromSecsSinceEpoch(0));
    // A stored time of 0 is refused too.
    QTest::newRow("stored time 0") << exportedBytes(epoch) << none;
    // If the export of a null point fails, exportedBytes gives an empty array, which is refused as
    // well.
    QTest::newRow("exported null restore point") << exportedBytes(RestorePoint()) << none;
}

void tst_RestorePoint::refused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, debugMessage);

    QTemporaryDir dir;
    const QString filePath = dir.filePath(QStringLiteral("damaged.rsp"));
    writeContents(filePath, bytes);

    // Each reader logs the message once, so it must be ignored before each call.
    if (!debugMessage.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(debugMessage));
    QVERIFY(!RestorePoint::importFromFile(filePath).isValid());

    if (!debugMessage.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(debugMessage));
    // With only the damaged file in the folder, loadAll returns nothing.
    QVERIFY(RestorePoint::loadAll(dir.path()).isEmpty());
}

void tst_RestorePoint::ignoresBytesAfterDigest()
{
    QTemporaryDir dir;
    const QString filePath = dir.filePath(QStringLiteral("longer.rsp"));
    // Bytes after the digest do not affect the import.
    writeContents(filePath, GoldenFile + QByteArray("trailing"));
    compareFields(RestorePoint::importFromFile(filePath), goldenRestorePoint());
}

void tst_RestorePoint::writeToFileFolders()
{
    QTemporaryDir dir;
    RestorePoint restorePoint = goldenRestorePoint();

    const QString deep = dir.filePath(QStringLiteral("missing/RestorePoints"));
    // A folder whose parent is missing is not created.
    QVERIFY(!restorePoint.writeToFile(deep, QStringLiteral("point.rsp")));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("missing"))));

    const QString folder = dir.filePath(QStringLiteral("RestorePoints"));
    // A single missing folder level is created.
    QVERIFY(restorePoint.writeToFile(folder, QStringLiteral("point.rsp")));
    QCOMPARE(fileContents(QDir(folder).filePath(QStringLiteral("point.rsp"))), GoldenFile);
}

void tst_RestorePoint::writeToFileDrawsRandomName()
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    RestorePoint first = goldenRestorePoint();
    // A null name makes writeToFile pick a name of 15 digits plus .rsp.
    QVERIFY(first.writeToFile(dir.path(), QString()));

    const QStringList names = folder.entryList(QDir::Files);
    QCOMPARE(names.size(), 1);
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9]{15}\\.rsp$"))
                    .match(names.first())
                    .hasMatch());

    first.setDescription(QStringLiteral("second write"));
    // Writing again reuses the name picked before, so the file is rewritten in place.
    QVERIFY(first.writeToFile(dir.path(), QString()));
    QCOMPARE(folder.entryList(QDir::Files), names);
    QCOMPARE(RestorePoint::loadFromFile(dir.path(), names.first()).description(),
             QStringLiteral("second write"));

    RestorePoint second = goldenRestorePoint();
    // A different object picks a new name.
    QVERIFY(second.writeToFile(dir.path(), QString()));
    QCOMPARE(folder.entryList(QDir::Files).size(), 2);
}

void tst_RestorePoint::loadAllSkipsOtherFiles()
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    writeContents(folder.filePath(QStringLiteral("B.RSP")), GoldenFile);
    writeContents(folder.filePath(QStringLiteral("c.txt")), GoldenFile);
    writeContents(folder.filePath(QStringLiteral(".hidden.rsp")), GoldenFile);
    writeContents(folder.filePath(QStringLiteral("d.rsp")), flipped(GoldenFile, DigestOffset + 9));
    QVERIFY(folder.mkdir(QStringLiteral("e.rsp")));
    RestorePoint other(RestorePoint::KM5x0, SerialText, QStringLiteral("3.1"));
    QVERIFY(other.writeToFile(dir.path(), QStringLiteral("a.rsp")));

    const QList<RestorePoint> loaded = RestorePoint::loadAll(dir.path());
    // Only a.rsp and one of the three golden copies load; the damaged d.rsp and the folder e.rsp
    // are skipped.
    QCOMPARE(loaded.size(), 2);
    QCOMPARE(loaded.at(0).profile(), RestorePoint::KM5x0);
    QCOMPARE(loaded.at(1).profile(), RestorePoint::TyrlinPlus_FBL);

    // A missing folder gives an empty list.
    QVERIFY(RestorePoint::loadAll(folder.filePath(QStringLiteral("missing"))).isEmpty());
}

void tst_RestorePoint::failedWriteKeepsOldFile()
{
    QTemporaryDir dir;
    QVERIFY(goldenRestorePoint().writeToFile(dir.path(), QStringLiteral("point.rsp")));
    RestorePoint loaded = RestorePoint::loadFromFile(dir.path(), QStringLiteral("point.rsp"));
    // 400 characters push the file well past the golden size used as the limit.
    loaded.setDescription(QString(400, QLatin1Char('x')));

    {
        const FileSizeLimit limit(GoldenFile.size());
        // save() rewrites the file the point was loaded from.
        QVERIFY(!loaded.save());
        QVERIFY(!loaded.writeToFile(dir.path(), QString()));
    }

    QCOMPARE(fileContents(dir.filePath(QStringLiteral("point.rsp"))), GoldenFile);
    // Failed writes leave the old file intact and no other file behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("point.rsp")});
    // With the limit gone, the same save succeeds.
    QVERIFY(loaded.save());
    QCOMPARE(RestorePoint::loadFromFile(dir.path(), QStringLiteral("point.rsp")).description(),
             loaded.description());
}

void tst_RestorePoint::exportFailsWhenFileCannotBeOpened()
{
    QTemporaryDir dir;
    // A file inside a missing folder cannot be opened.
    QVERIFY(!goldenRestorePoint().exportToFile(dir.filePath(QStringLiteral("missing/point.rsp"))));
    // The path names a folder, not a file.
    QVERIFY(!goldenRestorePoint().exportToFile(dir.path()));

    RestorePoint unsaved = goldenRestorePoint();
    // A point that was never written or loaded has no file to save to.
    QVERIFY(!unsaved.save());
}

void tst_RestorePoint::removeFromFilesystem()
{
    QTemporaryDir dir;
    QVERIFY(goldenRestorePoint().writeToFile(dir.path(), QStringLiteral("point.rsp")));
    const QString filePath = dir.filePath(QStringLiteral("point.rsp"));

    RestorePoint imported = RestorePoint::importFromFile(filePath);
    // An imported point is not tied to its file, so the file stays.
    imported.removeFromFilesystem();
    QVERIFY(QFileInfo::exists(filePath));

    RestorePoint loaded = RestorePoint::loadFromFile(dir.path(), QStringLiteral("point.rsp"));
    // A loaded point removes the file it came from.
    loaded.removeFromFilesystem();
    QVERIFY(!QFileInfo::exists(filePath));
    // A second removal after the file is gone must simply return.
    loaded.removeFromFilesystem();
}

QTEST_APPLESS_MAIN(tst_RestorePoint)
#include "tst_restorepoint.moc"
