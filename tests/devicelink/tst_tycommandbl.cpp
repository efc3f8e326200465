/*
 * Runs the version 1 and version 2 bootloader command sets (TYCommandBL, TYCommandBLV2), plus one
 * application reset, against a SimulatedUnitFixture and checks both the bytes the unit receives
 * and what the commands report. Each test starts a fixture from a SimProfiles profile and sends
 * commands over fixture.port(). It then reads back the recorded requests through takeRequestData,
 * requests or requestCount. Faults queued with addFault change the unit's next replies, so each
 * test can check that a rule-breaking reply fails the command and leaves its output arguments
 * unchanged. The chunk helper builds update chunks in their length-prefixed form.
 */
#include "hexbytes.h"
#include "simulatedunitfixture.h"

#include <cortexserial.h>
#include <devicelinkguards.h>
#include <tycommand.h>
#include <tycommandblv2.h>

#include <QtTest>

// The bootloader command sets against a simulated unit waiting in its bootloader.
class tst_TYCommandBL : public QObject
{
    Q_OBJECT

private slots:
    void resets_data();
    void resets();
    void resetActionsOutOfRangeSendNothing();
    void shortInformation();
    void extendedInformation();
    void chunkAccepted();
    void chunkWithIntermediateBytes();
    void refusedChunkFails();
    void retryCollectsIntermediateBytesAfresh();
    void chunkWaitIncludesExtraTime();
    void framesCarryNoCrc();
    void applicationEntersBootloader();
    void repliesBreakingTheRules_data();
    void repliesBreakingTheRules();
    void extendedInformationIgnoresByte3();
};

namespace {

// Every expected reset request is the guard from DeviceLinkGuards::resetGuard followed by the hex
// tail, so the rows of resets_data only spell out the differing tail.
QByteArray guarded(const char *tail)
{
    return DeviceLinkGuards::resetGuard() + hex(tail);
}

// An update chunk as update files carry it: its length, then its bytes.
QByteArray chunk(const QByteArray &payload)
{
    // The length is written big-endian in two bytes, so a 300-byte payload gets the prefix 01 2C.
    // Only the low 16 bits of the size are kept.
    return QByteArray(1, char(payload.size() >> 8)) + char(payload.size()) + payload;
}

} // namespace

void tst_TYCommandBL::resets_data()
{
    // Generation 1 uses TYCommandBL and generation 2 uses TYCommandBLV2. The action is cast to the
    // matching ResetAction enum.
    QTest::addColumn<int>("generation");
    QTest::addColumn<int>("action");
    QTest::addColumn<QByteArray>("request");

    QTest::newRow("generation 1 to application") << 1 << 0 << guarded("AD52");
    QTest::newRow("generation 1 to bootloader") << 1 << 1 << guarded("BD42");
    QTest::newRow("generation 2 code M") << 2 << 2 << guarded("B24D");
    QTest::newRow("generation 2 code P") << 2 << 3 << guarded("AF50");
}

void tst_TYCommandBL::resets()
{
    QFETCH(int, generation);
    QFETCH(int, action);
    QFETCH(QByteArray, request);

    // The unit starts in its bootloader with the requested generation, so each reset is answered
    // by the matching protocol.
    SimulatedUnitFixture fixture(SimProfiles::bootloader(generation));
    QVERIFY(fixture.start());

    const bool result = generation == 1
            ? TYCommandBL(fixture.port()).resetDevice(TYCommandBL::ResetAction(action))
            : TYCommandBLV2(fixture.port()).resetDevice(TYCommandBLV2::ResetAction(action));
    QVERIFY(result);
    // Exactly one request must reach the unit, and its data must equal the guarded bytes of the
    // row.
    QCOMPARE(fixture.takeRequestData(), QList<QByteArray>{request});
}

void tst_TYCommandBL::resetActionsOutOfRangeSendNothing()
{
    SimulatedUnitFixture fixture(SimProfiles::bootloader(2));
    QVERIFY(fixture.start());

    // Actions 0 and 1 are the only ones resets_data uses for version 1, and 0 to 3 for version 2.
    // Actions 2 and 4 are therefore out of range and must be rejected.
    QVERIFY(!TYCommandBL(fixture.port()).resetDevice(TYCommandBL::ResetAction(2)));
    QVERIFY(!TYCommandBLV2(fixture.port()).resetDevice(TYCommandBLV2::ResetAction(4)));
    // A requestCount of zero shows that both rejections happen before anything is written to the
    // port.
    QCOMPARE(fixture.unit().requestCount(), 0);
}

void tst_TYCommandBL::shortInformation()
{
    SimulatedUnitFixture fixture(SimProfiles::bootloader(2));
    QVERIFY(fixture.start());
    TYCommandBLV2 command(fixture.port());

    unsigned short major = 0;
    unsigned char minor = 0;
    QVERIFY(command.getBootloaderInfo(major, minor));
    QCOMPARE(int(major), 2);
    QCOMPARE(int(minor), 1);
    QString version;
    QVERIFY(command.getBootloaderInfo(version));
    QCOMPARE(version, QStringLiteral("2.1"));
}

void tst_TYCommandBL::extendedInformation()
{
    SimulatedUnitFixture fixture(SimProfiles::bootloader(2));
    QVERIFY(fixture.start());
    TYCommandBLV2 command(fixture.port());

    unsigned short id = 0, major = 0;
    unsigned char minor = 0;
    CortexSerial serial;
    // The numeric overload gives the id as 0x5A. The string overload below prints the same id in
    // decimal as "90" and the serial as twelve uppercase hex bytes.
    QVERIFY(command.getBootloaderInfo(id, major, minor, serial));
    QCOMPARE(int(id), 0x5A);
    QCOMPARE(int(major), 2);
    QCOMPARE(int(minor), 1);
    QCOMPARE(serial.bytes(), SimProfiles::serial());

    QString idText, version, uniqueIdentifier;
    QVERIFY(command.getBootloaderInfo(idText, version, uniqueIdentifier));
    QCOMPARE(idText, QStringLiteral("90"));
    QCOMPARE(version, QStringLiteral("2.1"));
    QCOMPARE(uniqueIdentifier, QStringLiteral("0102030405060708090A0B0C"));
}

void tst_TYCommandBL::chunkAccepted()
{
    SimulatedUnitFixture fixture(SimProfiles::bootloader(1));
    QVERIFY(fixture.start());

    // 300 bytes of payload need both length bytes, which checks the high byte of the prefix as
    // well as the low one.
    const QByteArray data = chunk(QByteArray(300, '\xE5'));
    QVERIFY(TYCommandBL(fixture.port()).transferUpdateData(data, 0));
    // The chunk is sent as given, length prefix included, with nothing added or split off.
    QCOMPARE(fixture.takeRequestData(), QList<QByteArray>{data});
}

void tst_TYCommandBL::chunkWithIntermediateBytes()
{
    SimProfile profile = SimProfiles::bootloader(2);
    // With three intermediate bytes configured, the unit sends three extra bytes, and the transfer
    // must return exactly that many in intermediate.
    profile.bootloader.intermediateBytes = 3;
    SimulatedUnitFixture fixture(profile);
    QVERIFY(fixture.start());

    QByteArray intermediate;
    QVERIFY(TYCommandBLV2(fixture.port())
                    .transferUpdateDataWithIntermediateData(chunk("abc"), 3, intermediate, 0));
    QCOMPARE(intermediate.size(), 3);
}

// A chunk whose length prefix does not fit is not acknowledged.
void tst_TYCommandBL::refusedChunkFails()
{
    SimulatedUnitFixture fixture(SimProfiles::bootloader(2));
    QVERIFY(fixture.start());
    // The 50 ms timeout keeps the wait for the acknowledgement that never comes short.
    fixture.port().setTimeout(50);

    QByteArray intermediate("untouched");
    // The prefix claims 5 bytes, but only AA BB follow.
    QVERIFY(!TYCommandBLV2(fixture.port())
                     .transferUpdateDataWithIntermediateData(hex("0005AABB"), 0, intermediate, 0));
    // On failure the intermediate buffer keeps its previous contents instead of being cleared.
    QCOMPARE(intermediate, QByteArray("untouched"));

    // One frame to the bootloader with command 1, the chunk as given and no CRC.
    const QList<SimRequest> requests = fixture.unit().requests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().raw.toHex(), hex("E01C0005AABBE01D").toHex());
}

// The first attempt brings three stray bytes before the unit's own, so its reply does not
// follow where it should; the retry takes the unit's bytes alone.
void tst_TYCommandBL::retryCollectsIntermediateBytesAfresh()
{
    SimProfile profile = SimProfiles::bootloader(2);
    profile.bootloader.intermediateBytes = 3;
    SimulatedUnitFixture fixture(profile, 1);
    QVERIFY(fixture.start());
    fixture.unit().addFault(SimFault::bytesBeforeReply("abc").times(1));

    QByteArray intermediate;
    QVERIFY(TYCommandBLV2(fixture.port())
                    .transferUpdateDataWithIntermediateData(chunk("xyz"), 3, intermediate, 0));
    // The three stray bytes "abc" from the failed first attempt must not show up. Only the unit's
    // own intermediate bytes, "...", remain.
    QCOMPARE(intermediate, QByteArray("..."));
    QCOMPARE(fixture.takeRequestData(), (QList<QByteArray>{chunk("xyz"), chunk("xyz")}));
}

void tst_TYCommandBL::chunkWaitIncludesExtraTime()
{
    SimulatedUnitFixture fixture(SimProfiles::bootloader(1));
    QVERIFY(fixture.start());
    // Each slow answer takes 300 ms, well past the 50 ms port timeout.
    fixture.port().setTimeout(50);
    TYCommandBL command(fixture.port());

    fixture.unit().addFault(SimFault::slowAnswer(300).times(2));
    // With no extra time the first chunk runs out of time. Passing 1000 as the extra time for the
    // second chunk lets it wait long enough for the second slow answer.
    QVERIFY(!command.transferUpdateData(chunk("a"), 0));
    QVERIFY(command.transferUpdateData(chunk("b"), 1000));
}

void tst_TYCommandBL::framesCarryNoCrc()
{
    SimulatedUnitFixture fixture(SimProfiles::bootloader(1));
    QVERIFY(fixture.start());

    unsigned short major;
    unsigned char minor;
    QVERIFY(TYCommandBL(fixture.port()).getBootloaderInfo(major, minor));
    const QList<SimRequest> requests = fixture.unit().requests();
    QCOMPARE(requests.size(), 1);
    // A request with no payload appears on the wire as the two framing bytes only, with no
    // checksum appended.
    QCOMPARE(requests.first().raw, hex("E02D"));
}

// How a firmware update starts: the application resets into its bootloader.
void tst_TYCommandBL::applicationEntersBootloader()
{
    // The unit starts in its generation 4 application mode, not in its bootloader.
    SimulatedUnitFixture fixture(SimProfiles::application(4));
    QVERIFY(fixture.start());

    QVERIFY(TYCommand(fixture.port()).resetDevice(TYCommand::ResetToBootloader));
    // After the application-level reset the simulated unit has switched to bootloader mode. The
    // version 1 bootloader command set can then read its version.
    QCOMPARE(fixture.unit().mode(), SimUnitState::Mode::Bootloader);
    QString version;
    QVERIFY(TYCommandBL(fixture.port()).getBootloaderInfo(version));
    QCOMPARE(version, QStringLiteral("2.1"));
}

void tst_TYCommandBL::repliesBreakingTheRules_data()
{
    // A fault kind, or the data that replace the unit's reply.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("operation");

    // ReplyData rows replace the unit's reply with the data column. The WrongCommand and
    // WrongSubscriber rows use the fault kind alone, with empty data.
    const int replaced = SimFault::ReplyData;
    // In the valid reply byte 1 is the bitwise complement of byte 0 (5A, A5). The rows below check
    // that 15 and 17 bytes are rejected, and so is 16 bytes with that pair broken (5A, A4).
    const QByteArray information = hex("5AA5210C0B0A090807060504030201");

    QTest::newRow("reset acknowledged with data") << replaced << hex("00") << 0;
    // Operation 1 is a chunk transfer. Both a single 00 and the two bytes 11 00 must be rejected
    // as its acknowledgement.
    QTest::newRow("chunk acknowledged with 00") << replaced << hex("00") << 1;
    QTest::newRow("chunk acknowledged with 11 00") << replaced << hex("1100") << 1;
    QTest::newRow("chunk with the wrong command")
            << int(SimFault::WrongCommand) << QByteArray() << 1;
    QTest::newRow("short information of 2 bytes") << replaced << hex("2100") << 2;
    QTest::newRow("short information from the wrong subscriber")
            << int(SimFault::WrongSubscriber) << QByteArray() << 2;
    QTest::newRow("information of 15 bytes") << replaced << information << 3;
    QTest::newRow("information of 17 bytes") << replaced << information + hex("0000") << 3;
    QTest::newRow("information with a wrong check byte")
            << replaced << hex("5AA4210C0B0A090807060504030201") + hex("00") << 3;
}

void tst_TYCommandBL::repliesBreakingTheRules()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, data);
    QFETCH(int, operation);

    SimulatedUnitFixture fixture(SimProfiles::bootloader(2), 3);
    QVERIFY(fixture.start());
    // A ReplyData row wraps its data in replyData. Any other row builds the fault from its kind
    // alone.
    SimFault fault = kind == SimFault::ReplyData ? SimFault::replyData(data)
                                                 : SimFault(SimFault::Kind(kind));
    fixture.unit().addFault(fault.times(1));
    TYCommandBLV2 command(fixture.port());

    // The outputs start at 7 and an empty serial, so the checks below can show that a rejected
    // reply writes nothing into them.
    unsigned short id = 7, major = 7;
    unsigned char minor = 7;
    CortexSerial serial;
    bool result = true;
    switch (operation) {
    case 0:
        result = command.resetDevice(TYCommandBLV2::ResetToBootloader);
        break;
    case 1:
        result = command.transferUpdateData(chunk("x"), 0);
        break;
    case 2:
        result = command.getBootloaderInfo(major, minor);
        break;
    case 3:
        result = command.getBootloaderInfo(id, major, minor, serial);
        break;
    }
    QVERIFY(!result);
    QCOMPARE(fixture.unit().requestCount(), 1);
    QCOMPARE(int(id), 7);
    QCOMPARE(int(major), 7);
    QCOMPARE(int(minor), 7);
    QVERIFY(serial.isEmpty());
}

void tst_TYCommandBL::extendedInformationIgnoresByte3()
{
    SimulatedUnitFixture fixture(SimProfiles::bootloader(2));
    QVERIFY(fixture.start());
    // The replaced reply has id A5 with its complement 5A, 93 in byte 2, EE in byte 3 and the
    // serial bytes in reverse order.
    fixture.unit().addFault(SimFault::replyData(hex("A55A93EE0C0B0A090807060504030201")));

    QString id, version, uniqueIdentifier;
    QVERIFY(TYCommandBLV2(fixture.port()).getBootloaderInfo(id, version, uniqueIdentifier));
    // A5 gives "165" and the nibbles of 93 give "9.3". EE in byte 3 does not appear in any of the
    // results.
    QCOMPARE(id, QStringLiteral("165"));
    QCOMPARE(version, QStringLiteral("9.3"));
    QCOMPARE(uniqueIdentifier, QStringLiteral("0102030405060708090A0B0C"));
}

QTEST_GUILESS_MAIN(tst_TYCommandBL)

#include "tst_tycommandbl.moc"
