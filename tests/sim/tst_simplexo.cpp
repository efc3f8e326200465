/*
 * Drives the simulated Plexo adapter through a raw line on its port. Each test checks the bytes
 * the line reads back and the request log the adapter keeps. Each test builds an adapter from
 * testProfile() and starts it. Faults or a serial swap are added before the bytes they should
 * affect are written. Then a RawLine opens portPath() and writes request bytes. The answers rows
 * split requests the adapter can finish at their last byte from those it ends only after the quiet
 * gap, and timing checks hold it to that split.
 */
#include "hexbytes.h"
#include "plexoimage.h"
#include "rawline.h"
#include "simulatedplexo.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QByteArray Serial = hex("50584F0011223344556677AB");
// The identity reply the adapter gives with testProfile(): a fixed five-byte prefix followed by
// the profile's serial, 17 bytes in all.
const QByteArray Identity = hex("01000E0703") + Serial;

// Only rebootMs varies between tests; resetThenSilentWhileRebooting shortens it to 400 ms so the
// reboot ends well inside its 2 s retry window.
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

// Needed so that QList<SimFault> can be a QTest data column and be fetched with QFETCH in
// answers().
Q_DECLARE_METATYPE(SimFault)

// The simulated Plexo adapter as the computer's raw end of its line sees it.
class tst_SimPlexo : public QObject
{
    Q_OBJECT

private slots:
    void profileLoads();
    void answers_data();
    void answers();
    void requestInBurstsReplyInPieces();
    void requestsInOneWriteAnsweredInTurn();
    void resetThenSilentWhileRebooting();
    void uploadHeldUpBetweenPiecesIsOneRequest();
    void serialSwapsAfterReads();
    void unplugClosesTheLine();
};

void tst_SimPlexo::profileLoads()
{
    QString error;
    // Loads the profile with no argument besides the error, and expects a 12-byte serial and a
    // 1000 ms request gap from it.
    const SimPlexoProfile profile = SimPlexoProfile::load(&error);
    QVERIFY2(profile.isValid(), qPrintable(error));
    QCOMPARE(profile.serial.size(), 12);
    QCOMPARE(profile.requestGapMs, 1000);

    // A two-byte serial and a hardware value of 256 must both be refused, and each error must name
    // the field at fault.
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
    // The "whole" column decides the request gap in answers(), so a wrong value here shows up as a
    // timing failure rather than a wrong reply.
    QTest::addColumn<bool>("whole"); // ends with its last byte, else after the quiet gap

    const QByteArray whole = plexoTestImage(plexoTestPayload(100));
    QByteArray broken = whole;
    // Flipping the lowest bit of byte 50 keeps the image's length intact, so the upload still ends
    // at its last byte but is answered "0A0001" instead of "0A0000".
    broken[50] = char(broken.at(50) ^ 0x01);
    QByteArray longer = whole; // the header names one byte more than follows
    // Raising the header's byte 3 by one makes the adapter wait for a byte that never comes, so
    // this request ends only after the gap, like a truncated one.
    longer[3] = char(longer.at(3) + 1);

    QTest::newRow("identity") << hex("C10000") << QList<SimFault>() << Identity << true << true;
    QTest::newRow("reset") << hex("C20000") << QList<SimFault>() << hex("020000") << true << true;
    QTest::newRow("whole image") << hex("CA0000") + whole << QList<SimFault>() << hex("0A0000")
                                 << true << true;
    QTest::newRow("corrupted image")
            << hex("CA0000") + broken << QList<SimFault>() << hex("0A0001") << true << true;
    QTest::newRow("truncated image") << hex("CA0000") + whole.left(60) << QList<SimFault>()
                                     << hex("0A0001") << true << false;
    QTest::newRow("length names more")
            << hex("CA0000") + longer << QList<SimFault>() << hex("0A0001") << true << false;
    QTest::newRow("image header cut")
            << hex("CA0000") + whole.left(5) << QList<SimFault>() << hex("0A0001") << true << false;
    // An upload command with no image at all is still recognised, but it can only end after the
    // gap and is refused.
    QTest::newRow("empty upload") << hex("CA0000") << QList<SimFault>() << hex("0A0001") << true
                                  << false;
    QTest::newRow("unknown command")
            << hex("C30000") << QList<SimFault>() << QByteArray() << false << false;
    QTest::newRow("header not zero")
            << hex("C10001") << QList<SimFault>() << QByteArray() << false << false;
    QTest::newRow("short header") << hex("C100") << QList<SimFault>() << QByteArray() << false
                                  << false;
    QTest::newRow("system port frame")
            << hex("E11D") << QList<SimFault>() << QByteArray() << false << false;
    // The NoAnswer fault gives silence, yet the request is still logged as recognised and whole.
    QTest::newRow("silence") << hex("C10000") << QList<SimFault>{SimFault(SimFault::NoAnswer)}
                             << QByteArray() << true << true;
    QTest::newRow("upload refused")
            << hex("CA0000") + whole
            << QList<SimFault>{SimFault::replyData(hex("0A0001")).onCommand(0xCA)} << hex("0A0001")
            << true << true;
    QTest::newRow("replaced identity")
            << hex("C10000") << QList<SimFault>{SimFault::replyData(hex("02000E0703") + Serial)}
            << hex("02000E0703") + Serial << true << true;
    // onCommand limits a fault to requests with that command byte; the last row checks that a
    // fault on C2 leaves an identity request answered normally.
    QTest::newRow("silent reset") << hex("C20000")
                                  << QList<SimFault>{SimFault(SimFault::NoAnswer).onCommand(0xC2)}
                                  << QByteArray() << true << true;
    QTest::newRow("fault on another command")
            << hex("C10000") << QList<SimFault>{SimFault(SimFault::NoAnswer).onCommand(0xC2)}
            << Identity << true << true;
}

void tst_SimPlexo::answers()
{
    QFETCH(QByteArray, request);
    QFETCH(QList<SimFault>, faults);
    QFETCH(QByteArray, reply);
    QFETCH(bool, recognised);
    QFETCH(bool, whole);

    // A whole request must not wait for the gap; the others end only after it.
    SimPlexoProfile profile = testProfile();
    // With a 10 s gap, a reply read within the 5 s limit proves a whole request was answered at
    // its last byte. With a 200 ms gap, the other rows must take at least 190 ms from the write.
    profile.requestGapMs = whole ? 10000 : 200;
    SimulatedPlexo adapter(profile);
    QVERIFY2(adapter.start(), qPrintable(adapter.errorString()));
    for (const SimFault &fault : faults)
        adapter.addFault(fault);
    RawLine line(adapter.portPath());
    QElapsedTimer sinceWrite;
    sinceWrite.start();
    QVERIFY(line.write(request));
    // For rows that expect no reply, this reads zero bytes and returns at once. The wait for the
    // request to be logged below then covers the gap.
    QCOMPARE(line.read(reply.size(), 5000), reply);
    QTRY_COMPARE_WITH_TIMEOUT(adapter.requests().size(), 1, 5000);
    if (!whole)
        QVERIFY2(sinceWrite.elapsed() >= 190, qPrintable(QString::number(sinceWrite.elapsed())));
    // Nothing may follow the expected reply, such as a second answer to the same bytes.
    QCOMPARE(line.readAll(100), QByteArray());

    const QList<SimPlexoRequest> log = adapter.requests();
    QCOMPARE(log.size(), 1);
    QCOMPARE(log.first().bytes, request);
    QCOMPARE(log.first().recognised, recognised);
    QCOMPARE(log.first().reply, reply);
}

void tst_SimPlexo::requestInBurstsReplyInPieces()
{
    // The reply's pieces far apart, so that a loaded machine's reader still sees them apart.
    SimulatedPlexo adapter(testProfile());
    QVERIFY(adapter.start());
    // Cuts the reply into pieces far enough apart for the line to read them as 3 separate pieces.
    adapter.addFault(SimFault::splitReply(6, 100));
    RawLine line(adapter.portPath());

    // Two bursts are one request once it is whole; the reply comes in pieces.
    QVERIFY(line.write(hex("C1")));
    // Waiting until the first byte is held as pending keeps the two writes apart. That is why the
    // request's pieces come out as {1, 2} and not as one piece of 3.
    QTRY_COMPARE(adapter.pendingBytes(), hex("C1"));
    QVERIFY(line.write(hex("0000")));
    QCOMPARE(line.read(Identity.size(), 2000), Identity);
    QCOMPARE(line.pieces(), 3);
    QCOMPARE(adapter.requests().size(), 1);
    QCOMPARE(adapter.requests().first().pieceSizes, (QList<int>{1, 2}));
}

void tst_SimPlexo::requestsInOneWriteAnsweredInTurn()
{
    SimulatedPlexo adapter(testProfile());
    QVERIFY(adapter.start());
    RawLine line(adapter.portPath());
    const QByteArray image = plexoTestImage(plexoTestPayload(30));
    // Three requests arrive in one write, so the adapter must cut them by their own lengths,
    // taking the upload's length from its image header. It must answer them in order: 17 + 3 + 3
    // bytes.
    QVERIFY(line.write(hex("C10000") + hex("CA0000") + image + hex("C20000")));
    QCOMPARE(line.read(Identity.size() + 6, 2000), Identity + hex("0A0000") + hex("020000"));

    const QList<SimPlexoRequest> log = adapter.requests();
    QCOMPARE(log.size(), 3);
    QCOMPARE(log.at(0).bytes, hex("C10000"));
    QCOMPARE(log.at(1).payload(), image);
    QCOMPARE(log.at(2).bytes, hex("C20000"));
    for (const SimPlexoRequest &request : log)
        QCOMPARE(request.pieceSizes, QList<int>{request.bytes.size()});
}

void tst_SimPlexo::resetThenSilentWhileRebooting()
{
    SimulatedPlexo adapter(testProfile(400));
    QVERIFY(adapter.start());
    RawLine line(adapter.portPath());
    QVERIFY(line.write(hex("C20000")));
    // The reset is answered before the reboot starts; the identity request sent during the 400 ms
    // reboot gets nothing within 150 ms.
    QCOMPARE(line.read(3), hex("020000"));
    QVERIFY(line.write(hex("C10000")));
    QCOMPARE(line.readAll(150), QByteArray());
    const auto answersIdentity = [&line] {
        return line.write(hex("C10000")) && line.read(Identity.size(), 150) == Identity;
    };
    // The identity request is retried until one is answered, within 2 s, so the reboot's end need
    // not be timed exactly.
    QTRY_VERIFY_WITH_TIMEOUT(answersIdentity(), 2000);
    QVERIFY(!adapter.requests(0xC1).isEmpty());
}

void tst_SimPlexo::uploadHeldUpBetweenPiecesIsOneRequest()
{
    // The computer's writer held up between two pieces of an upload, as a busy machine does.
    SimulatedPlexo adapter(testProfile());
    QVERIFY(adapter.start());
    RawLine line(adapter.portPath());
    const QByteArray image = plexoTestImage(plexoTestPayload(300));
    const QByteArray request = hex("CA0000") + image;
    QVERIFY(line.write(request.left(20)));
    // During the 200 ms pause the partial upload gets no answer, because the image header has not
    // yet been satisfied.
    QCOMPARE(line.readAll(200), QByteArray());
    QVERIFY(line.write(request.mid(20)));
    QCOMPARE(line.read(3, 2000), hex("0A0000"));

    const QList<SimPlexoRequest> uploads = adapter.requests(0xCA);
    QCOMPARE(uploads.size(), 1);
    QCOMPARE(uploads.first().payload(), image);
    QCOMPARE(uploads.first().pieceSizes, (QList<int>{20, request.size() - 20}));
    // The piece times must show the pause. The check uses 150 ms rather than 200 to allow for
    // scheduling.
    QVERIFY(uploads.first().pieceTimesMs.at(1) - uploads.first().pieceTimesMs.at(0) >= 150);
    QCOMPARE(adapter.requests().size(), 1);
}

void tst_SimPlexo::serialSwapsAfterReads()
{
    SimulatedPlexo adapter(testProfile());
    QVERIFY(adapter.start());
    const QByteArray other = hex("0102030405060708090A0B0C");
    // The first two identity reads give the profile's serial; every read after them gives the
    // other one.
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
    // The first identity request is answered normally, and the second unplugs the adapter.
    adapter.addFault(SimFault(SimFault::Unplug).atRequest(2));
    RawLine line(adapter.portPath());
    QVERIFY(line.write(hex("C10000")));
    QCOMPARE(line.read(Identity.size()), Identity);
    QVERIFY(line.write(hex("C10000")));
    QTRY_VERIFY(!adapter.isPluggedIn());
    QCOMPARE(line.readAll(), QByteArray());
    QVERIFY(line.isHungUp());
    // Unplugging hangs up the line and removes the port file that start() made in the given
    // folder.
    QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("cu.rvsim-plexo"))));
}

QTEST_GUILESS_MAIN(tst_SimPlexo)
#include "tst_simplexo.moc"
