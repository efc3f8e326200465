#include "hexbytes.h"
#include "plexoimage.h"
#include "rawline.h"
#include "simulatedplexo.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

const QByteArray Serial = hex("50584F0011223344556677AB");
const QByteArray Identity = hex("01000E0703") + Serial;

SimPlexoProfile testProfile(int rebootMs = 1000)
{
    SimPlexoProfile profile;
    profile.hardware = 7;
    profile.bootloader = 3;
    profile.serial = Serial;
    profile.rebootMs = rebootMs;
    return profile;
}

} // namespace

Q_DECLARE_METATYPE(SimFault)

// The simulated Plexo adapter as the computer's raw end of its line sees it.
class tst_SimPlexo : public QObject
{
    Q_OBJECT

private slots:
    void profileLoads();
    void answers_data();
    void answers();
    void quietLineEndsARequest();
    void resetThenSilentWhileRebooting();
    void uploadIsLoggedWithItsPieces();
    void serialSwapsAfterReads();
    void unplugClosesTheLine();
};

void tst_SimPlexo::profileLoads()
{
    QString error;
    const SimPlexoProfile profile = SimPlexoProfile::load(&error);
    QVERIFY2(profile.isValid(), qPrintable(error));
    QCOMPARE(profile.serial.size(), 12);
    QCOMPARE(profile.requestGapMs, 50);

    QVERIFY(!SimPlexoProfile::fromJson(R"({"serial": "0011"})", &error).isValid());
    QVERIFY(error.contains(QLatin1String("serial")));
    QVERIFY(!SimPlexoProfile::fromJson(R"({"serial": "000102030405060708090A0B", "hardware": 256})",
                                       &error)
                     .isValid());
    QVERIFY(error.contains(QLatin1String("hardware")));
}

void tst_SimPlexo::answers_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QList<SimFault>>("faults");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("recognised");

    const QByteArray whole = plexoTestImage(plexoTestPayload(100));
    QByteArray broken = whole;
    broken[50] = char(broken.at(50) ^ 0x01);

    QTest::newRow("identity") << hex("C10000") << QList<SimFault>() << Identity << true;
    QTest::newRow("reset") << hex("C20000") << QList<SimFault>() << hex("020000") << true;
    QTest::newRow("whole image") << hex("CA0000") + whole << QList<SimFault>() << hex("0A0000")
                                 << true;
    QTest::newRow("corrupted image")
            << hex("CA0000") + broken << QList<SimFault>() << hex("0A0001") << true;
    QTest::newRow("truncated image")
            << hex("CA0000") + whole.left(60) << QList<SimFault>() << hex("0A0001") << true;
    QTest::newRow("empty upload") << hex("CA0000") << QList<SimFault>() << hex("0A0001") << true;
    QTest::newRow("unknown command") << hex("C30000") << QList<SimFault>() << QByteArray() << false;
    QTest::newRow("header not zero") << hex("C10001") << QList<SimFault>() << QByteArray() << false;
    QTest::newRow("short header") << hex("C100") << QList<SimFault>() << QByteArray() << false;
    QTest::newRow("system port frame") << hex("E11D") << QList<SimFault>() << QByteArray() << false;
    QTest::newRow("silence") << hex("C10000") << QList<SimFault>{SimFault(SimFault::NoAnswer)}
                             << QByteArray() << true;
    QTest::newRow("upload refused")
            << hex("CA0000") + whole
            << QList<SimFault>{SimFault::replyData(hex("0A0001")).onCommand(0xCA)} << hex("0A0001")
            << true;
    QTest::newRow("replaced identity")
            << hex("C10000") << QList<SimFault>{SimFault::replyData(hex("02000E0703") + Serial)}
            << hex("02000E0703") + Serial << true;
    QTest::newRow("silent reset") << hex("C20000")
                                  << QList<SimFault>{SimFault(SimFault::NoAnswer).onCommand(0xC2)}
                                  << QByteArray() << true;
    QTest::newRow("fault on another command")
            << hex("C10000") << QList<SimFault>{SimFault(SimFault::NoAnswer).onCommand(0xC2)}
            << Identity << true;
}

void tst_SimPlexo::answers()
{
    QFETCH(QByteArray, request);
    QFETCH(QList<SimFault>, faults);
    QFETCH(QByteArray, reply);
    QFETCH(bool, recognised);

    SimulatedPlexo adapter(testProfile());
    QVERIFY2(adapter.start(), qPrintable(adapter.errorString()));
    for (const SimFault &fault : faults)
        adapter.addFault(fault);
    RawLine line(adapter.portPath());
    QVERIFY(line.write(request));
    QCOMPARE(line.read(reply.size() + 1, 300), reply);

    const QList<SimPlexoRequest> log = adapter.requests();
    QCOMPARE(log.size(), 1);
    QCOMPARE(log.first().bytes, request);
    QCOMPARE(log.first().recognised, recognised);
    QCOMPARE(log.first().reply, reply);
}

void tst_SimPlexo::quietLineEndsARequest()
{
    // Gaps far above a loaded machine's delays: the second burst comes well inside the
    // request's gap, and the reply's pieces stay apart for the reader.
    SimPlexoProfile profile = testProfile();
    profile.requestGapMs = 1000;
    SimulatedPlexo adapter(profile);
    QVERIFY(adapter.start());
    adapter.addFault(SimFault::splitReply(6, 100));
    RawLine line(adapter.portPath());

    // Two bursts closer than the gap are one request; the reply comes in pieces.
    QVERIFY(line.write(hex("C1")));
    QTRY_COMPARE(adapter.pendingBytes(), hex("C1"));
    QVERIFY(line.write(hex("0000")));
    QCOMPARE(line.read(Identity.size(), 2000), Identity);
    QCOMPARE(line.pieces(), 3);
    QCOMPARE(adapter.requests().size(), 1);
    QCOMPARE(adapter.requests().first().pieceSizes, (QList<int>{1, 2}));
}

void tst_SimPlexo::resetThenSilentWhileRebooting()
{
    SimulatedPlexo adapter(testProfile(400));
    QVERIFY(adapter.start());
    RawLine line(adapter.portPath());
    QVERIFY(line.write(hex("C20000")));
    QCOMPARE(line.read(3), hex("020000"));
    QVERIFY(line.write(hex("C10000")));
    QCOMPARE(line.readAll(150), QByteArray());
    const auto answersIdentity = [&line] {
        return line.write(hex("C10000")) && line.read(Identity.size(), 150) == Identity;
    };
    QTRY_VERIFY_WITH_TIMEOUT(answersIdentity(), 2000);
    QVERIFY(!adapter.requests(0xC1).isEmpty());
}

void tst_SimPlexo::uploadIsLoggedWithItsPieces()
{
    SimPlexoProfile profile = testProfile();
    // Long enough that a loaded machine still logs the pieces well apart.
    profile.requestGapMs = 500;
    SimulatedPlexo adapter(profile);
    QVERIFY(adapter.start());
    RawLine line(adapter.portPath());
    const QByteArray image = plexoTestImage(plexoTestPayload(37));
    const QByteArray request = hex("CA0000") + image;
    QVERIFY(line.write(request.left(20)));
    QTest::qWait(150);
    QVERIFY(line.write(request.mid(20)));
    QCOMPARE(line.read(3, 2000), hex("0A0000"));

    const QList<SimPlexoRequest> uploads = adapter.requests(0xCA);
    QCOMPARE(uploads.size(), 1);
    QCOMPARE(uploads.first().payload(), image);
    QCOMPARE(uploads.first().pieceSizes, (QList<int>{20, request.size() - 20}));
    QVERIFY(uploads.first().pieceTimesMs.at(1) - uploads.first().pieceTimesMs.at(0) >= 75);
}

void tst_SimPlexo::serialSwapsAfterReads()
{
    SimulatedPlexo adapter(testProfile());
    QVERIFY(adapter.start());
    const QByteArray other = hex("0102030405060708090A0B0C");
    adapter.swapSerialAfter(2, other);
    RawLine line(adapter.portPath());
    for (const QByteArray &serial : {Serial, Serial, other, other}) {
        QVERIFY(line.write(hex("C10000")));
        QCOMPARE(line.read(Identity.size()), hex("01000E0703") + serial);
    }
}

void tst_SimPlexo::unplugClosesTheLine()
{
    QTemporaryDir folder;
    SimulatedPlexo adapter(testProfile());
    QVERIFY(adapter.start(folder.path()));
    QCOMPARE(adapter.portPath(), folder.filePath(QStringLiteral("cu.rvsim-plexo")));
    adapter.addFault(SimFault(SimFault::Unplug).atRequest(2));
    RawLine line(adapter.portPath());
    QVERIFY(line.write(hex("C10000")));
    QCOMPARE(line.read(Identity.size()), Identity);
    QVERIFY(line.write(hex("C10000")));
    QTRY_VERIFY(!adapter.isPluggedIn());
    QCOMPARE(line.readAll(), QByteArray());
    QVERIFY(line.isHungUp());
    QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("cu.rvsim-plexo"))));
}

QTEST_GUILESS_MAIN(tst_SimPlexo)
#include "tst_simplexo.moc"
