/*
 * Tests the adapter's port and command layer against a simulated adapter that is started fresh for
 * each test. It covers how requests are cut into paced pieces, the identity read, reset and
 * firmware upload, and how each handles faulty, split, late or missing replies. init starts the
 * adapter and opens a command on its port; cleanup destroys the command before the adapter. Faults
 * added to the adapter shape its next replies, and its request log shows which bytes arrived and
 * when.
 */
#include "hexbytes.h"
#include "plexocommand.h"
#include "plexoimage.h"
#include "plexoport_p.h"
#include "simulatedplexo.h"

#include <QElapsedTimer>
#include <QtTest>

namespace {

// The same identifier as bytes and as text; getInfo checks the parsed serial against the text.
const QByteArray Serial = hex("50584F0011223344556677AB");
const QString SerialText = QStringLiteral("50584F0011223344556677AB");

SimPlexoProfile adapterProfile()
{
    SimPlexoProfile profile;
    profile.hardware = 7;
    profile.bootloader = 3;
    profile.serial = Serial;
    return profile;
}

} // namespace

// These declarations let QFETCH carry these types in data rows.
Q_DECLARE_METATYPE(SimFault)
Q_DECLARE_METATYPE(QList<PlexoPiece>)

// The adapter's port and commands against a simulated adapter.
class tst_PlexoCommand : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void piecePlan_data();
    void piecePlan();
    void requestGoesOutInPacedPieces();
    void closedPortTouchesNothing();
    void getInfo_data();
    void getInfo();
    void reset_data();
    void reset();
    void transferUpdateData_data();
    void transferUpdateData();
    void imageArrivesWhole();
    void firstReadIsTheReplyWithoutALength();
    void retriesMakeNoSecondAttempt();

private:
    std::unique_ptr<SimulatedPlexo> m_adapter;
    std::unique_ptr<PlexoCommand> m_command;
};

void tst_PlexoCommand::init()
{
    m_adapter = std::make_unique<SimulatedPlexo>(adapterProfile());
    QVERIFY2(m_adapter->start(), qPrintable(m_adapter->errorString()));
    m_command = std::make_unique<PlexoCommand>(m_adapter->portPath());
    QVERIFY(m_command->open());
}

void tst_PlexoCommand::cleanup()
{
    m_command.reset();
    m_adapter.reset();
}

// Pieces are at most 20 bytes. A full 20-byte piece carries true and a shorter last piece carries
// false. So 45 splits as 20+20+5, 40 gives two full pieces and no empty third, and 0 gives no
// pieces.
void tst_PlexoCommand::piecePlan_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<PlexoPiece>>("pieces");

    QTest::newRow("empty") << 0 << QList<PlexoPiece>();
    QTest::newRow("3 bytes") << 3 << QList<PlexoPiece>{{3, false}};
    QTest::newRow("19 bytes") << 19 << QList<PlexoPiece>{{19, false}};
    QTest::newRow("20 bytes") << 20 << QList<PlexoPiece>{{20, true}};
    QTest::newRow("45 bytes") << 45 << QList<PlexoPiece>{{20, true}, {20, true}, {5, false}};
    QTest::newRow("40 bytes") << 40 << QList<PlexoPiece>{{20, true}, {20, true}};
}

void tst_PlexoCommand::piecePlan()
{
    QFETCH(int, size);
    QFETCH(QList<PlexoPiece>, pieces);
    QCOMPARE(plexoPiecePlan(size), pieces);
}

void tst_PlexoCommand::requestGoesOutInPacedPieces()
{
    // A 3-byte header plus the image of a 36-byte payload makes 45 bytes, which is the 20, 20 and
    // 5 plan from piecePlan.
    const QByteArray request = hex("CA0000") + plexoTestImage(plexoTestPayload(36));
    QCOMPARE(request.size(), 45);
    QByteArray reply;
    const qint64 sentAtMs = m_adapter->elapsedMs();
    QVERIFY(m_command->transmit(request, reply, 3, 1000));
    QCOMPARE(reply, hex("0A0000"));

    const QList<SimPlexoRequest> log = m_adapter->requests();
    QCOMPARE(log.size(), 1);
    QCOMPARE(log.first().bytes, request);
    // Two pauses of 5 ms lie before the last piece. Measured from the start of the sending:
    // a late reader makes the first arrival late, but never the last one early.
    const qint64 lastArrivalMs = log.first().pieceTimesMs.last() - sentAtMs;
    QVERIFY2(lastArrivalMs >= 10, qPrintable(QString::number(lastArrivalMs)));
    // A late reader may find pieces together, but never a piece cut: every arrival ends
    // where a piece of 20, 20 and 5 bytes ends.
    int arrived = 0;
    for (int size : log.first().pieceSizes) {
        arrived += size;
        QVERIFY2(arrived == 20 || arrived == 40 || arrived == 45,
                 qPrintable(QString::number(arrived)));
    }
}

// This command is never opened, so both transmit and reset must fail and leave the reply buffer as
// it was. The 100 ms wait gives any stray bytes time to show in the adapter's log.
void tst_PlexoCommand::closedPortTouchesNothing()
{
    PlexoCommand closed(m_adapter->portPath());
    QByteArray reply = "untouched";
    QVERIFY(!closed.transmit(hex("C10000"), reply, 17));
    QCOMPARE(reply, QByteArray("untouched"));
    QVERIFY(!closed.reset());
    QTest::qWait(100);
    QCOMPARE(m_adapter->requests().size(), 0);
}

void tst_PlexoCommand::getInfo_data()
{
    QTest::addColumn<QList<SimFault>>("faults");
    QTest::addColumn<bool>("result");

    QTest::newRow("identity") << QList<SimFault>() << true;
    // A reply arriving in several parts is still put together and accepted.
    QTest::newRow("in three parts") << QList<SimFault>{SimFault::splitReply(6, 40)} << true;
    // The rows show the reply layout: a first byte of 01, a two-byte length of 000E = 14, hardware
    // 07, bootloader 03 and 12 serial bytes, 17 bytes in all. Any bytes after these are ignored.
    QTest::newRow("junk after 17 bytes")
            << QList<SimFault>{SimFault::replyData(hex("01000E0703") + Serial + hex("DEADBEEF01"))}
            << true;
    QTest::newRow("wrong first byte")
            << QList<SimFault>{SimFault::replyData(hex("02000E0703") + Serial)} << false;
    QTest::newRow("length field 13")
            << QList<SimFault>{SimFault::replyData(hex("01000D0703") + Serial)} << false;
    // The length bytes 01 0E make 256+14 = 270, so both length bytes are checked, not just the low
    // one.
    QTest::newRow("length field 256+14")
            << QList<SimFault>{SimFault::replyData(hex("01010E0703") + Serial)} << false;
    // Cutting the serial to 11 bytes leaves a reply of 16 bytes, one short of 17.
    QTest::newRow("16 bytes") << QList<SimFault>{SimFault::replyData(hex("01000E0703")
                                                                     + Serial.left(11))}
                              << false;
}

void tst_PlexoCommand::getInfo()
{
    QFETCH(QList<SimFault>, faults);
    QFETCH(bool, result);
    for (const SimFault &fault : faults)
        m_adapter->addFault(fault);

    // The outputs start as marker values, so a failed read must leave all three untouched.
    quint8 hardware = 99;
    quint8 bootloader = 98;
    CortexSerial serial = CortexSerial::fromData(QByteArray(12, '\x11'));
    QCOMPARE(m_command->getInfo(hardware, bootloader, serial), result);
    if (result) {
        QCOMPARE(hardware, quint8(7));
        QCOMPARE(bootloader, quint8(3));
        QCOMPARE(serial.toString(CortexSerial::UniqueIdentifier), SerialText);
    } else {
        QCOMPARE(hardware, quint8(99));
        QCOMPARE(bootloader, quint8(98));
        QCOMPARE(serial.bytes(), QByteArray(12, '\x11'));
    }
    // Whatever the reply, the first request sent is the identity read.
    QCOMPARE(m_adapter->requests().first().bytes, hex("C10000"));
}

void tst_PlexoCommand::reset_data()
{
    QTest::addColumn<QList<SimFault>>("faults");
    QTest::addColumn<bool>("result");

    QTest::newRow("acknowledged") << QList<SimFault>() << true;
    // Any single byte counts as acknowledgement. Silence, or an answer after 400 ms, fails, and
    // the failing rows take at least 190 ms, a little under the 200 ms limit.
    QTest::newRow("any byte") << QList<SimFault>{SimFault::replyData(hex("FF"))} << true;
    QTest::newRow("silent") << QList<SimFault>{SimFault(SimFault::NoAnswer)} << false;
    QTest::newRow("later than 200 ms") << QList<SimFault>{SimFault::slowAnswer(400)} << false;
}

void tst_PlexoCommand::reset()
{
    QFETCH(QList<SimFault>, faults);
    QFETCH(bool, result);
    for (const SimFault &fault : faults)
        m_adapter->addFault(fault);

    QElapsedTimer clock;
    clock.start();
    QCOMPARE(m_command->reset(), result);
    if (!result)
        QVERIFY(clock.elapsed() >= 190);
    // Exactly one reset request per call, with no second attempt after a failure.
    QCOMPARE(m_adapter->requests(0xC2).size(), 1);
}

void tst_PlexoCommand::transferUpdateData_data()
{
    QTest::addColumn<QList<SimFault>>("faults");
    QTest::addColumn<bool>("result");

    QTest::newRow("acknowledged") << QList<SimFault>() << true;
    // Only the exact acknowledgement passes: a refusal code, another command's reply and silence
    // all fail, while a split acknowledgement still succeeds.
    QTest::newRow("refused") << QList<SimFault>{SimFault::replyData(hex("0A0001"))} << false;
    QTest::newRow("other reply") << QList<SimFault>{SimFault::replyData(hex("010000"))} << false;
    QTest::newRow("silent") << QList<SimFault>{SimFault(SimFault::NoAnswer)} << false;
    QTest::newRow("in pieces") << QList<SimFault>{SimFault::splitReply(1, 30)} << true;
}

void tst_PlexoCommand::transferUpdateData()
{
    QFETCH(QList<SimFault>, faults);
    QFETCH(bool, result);
    for (const SimFault &fault : faults)
        m_adapter->addFault(fault);

    QCOMPARE(m_command->transferUpdateData(plexoTestImage(plexoTestPayload(30)), 400), result);
}

void tst_PlexoCommand::imageArrivesWhole()
{
    // With a 1024-byte payload, the logged upload must begin with its 3-byte header and carry the
    // whole image after it, so no piece is lost or cut.
    const QByteArray image = plexoTestImage(plexoTestPayload(1024));
    QVERIFY(m_command->transferUpdateData(image, 5000));
    const QList<SimPlexoRequest> uploads = m_adapter->requests(0xCA);
    QCOMPARE(uploads.size(), 1);
    QCOMPARE(uploads.first().bytes.left(3), hex("CA0000"));
    QCOMPARE(uploads.first().payload(), image);
}

void tst_PlexoCommand::firstReadIsTheReplyWithoutALength()
{
    // With length -1, transmit returns what its first read gets. Because the reply is split after
    // one byte, that is only 01.
    m_adapter->addFault(SimFault::splitReply(1, 100));
    QByteArray reply;
    QVERIFY(m_command->transmit(hex("C10000"), reply, -1));
    QCOMPARE(reply, hex("01"));
}

void tst_PlexoCommand::retriesMakeNoSecondAttempt()
{
    // The command from init is dropped, leaving this port alone on the adapter's path. Although
    // the port is built with 5, a silent adapter sees one request, and the 150 ms wait gives any
    // late retry time to appear.
    PlexoPort port(m_adapter->portPath(), 5);
    m_command.reset();
    QVERIFY(port.open());
    m_adapter->addFault(SimFault(SimFault::NoAnswer));
    QByteArray reply;
    QVERIFY(!port.transmit(hex("C10000"), reply, 17, 300));
    QTest::qWait(150);
    QCOMPARE(m_adapter->requests().size(), 1);
}

QTEST_GUILESS_MAIN(tst_PlexoCommand)
#include "tst_plexocommand.moc"
