/*
 * Runs the generation 5 application command set TYCommandV5 against a simulated unit built from
 * one fixed parameter table and a profile with presets, status values, spectrum samples, a log and
 * a debug word. The tests check the request bytes each command sends and how replies are parsed.
 * EEP discovery decodes 10-byte records, and the continuation test reads a range block by block.
 * Menu, stick, preset, spectrum, log and debug commands are covered too. Queued faults replace
 * single replies to show that a rule-breaking reply fails the command without retry and without
 * touching its outputs.
 */
#include "hexbytes.h"
#include "simulatedunitfixture.h"

#include <tycommandv5.h>

#include <QtTest>

using SimProfiles::parameter;

// The generation-5 application protocol against a simulated unit.
class tst_TYCommandV5 : public QObject
{
    Q_OBJECT

private slots:
    void discoveryTakesCompleteRecords();
    void discoverySignedness_data();
    void discoverySignedness();
    void discoverySkipsIdsPastTheLast();
    void discoveryWithoutRecordsSucceedsEmpty();
    void discoveryContinuation();
    void enterAndLeaveMenu();
    void menuRequests_data();
    void menuRequests();
    void refusedMenuPointFails();
    void presets();
    void spectrumSequence();
    void logAndDebug();
    void repliesBreakingTheRules_data();
    void repliesBreakingTheRules();
    void discoveryIgnoresTrailingPiece();
    void discoveryReplyWithoutDataEmptiesList();
    void presetTakesFirstReplyByte();
};

namespace {

// The last four parameter arguments come back from discovery as min, max, def and value (0, 100,
// 50, 60 for 1000). The gap between 1003 and 1014 gives discovery an empty stretch of ids.
const QList<SimParameter> Table = {
        parameter(1000, 1000, 0, 100, 50, 60),     parameter(1001, 1001, -100, 100, 0, -20),
        parameter(1002, 1002, 0, 65436, 0, 65000), parameter(1003, 1003, -100, -100, -100, -100),
        parameter(1014, 1014, 0, 1, 0, 1),         parameter(1015, 1015, 0, 1, 0, 0),
        parameter(1016, 1016, 0, 1, 0, 1),         parameter(1017, 1017, 0, 1, 0, 0),
};

quint16 key(quint8 menu, quint8 point)
{
    return SimMenuPoint{menu, point}.key();
}

SimProfile generation5()
{
    // The presets below are the stored values for menu points (2,0) and (3,27). Gain -40 and
    // attitude 120 reappear in the status bytes, the 64 spectrum samples in the first spectrum
    // reply, and the log and debug value in their own replies.
    SimProfile profile = SimProfiles::application(5, Table);
    profile.application->presets = {{key(2, 0), 3}, {key(3, 27), 9}};
    profile.application->gain = -40;
    profile.application->attitude = 120;
    profile.application->spectrumSamples = 64;
    profile.application->log = hex("0102030405");
    profile.application->debug = 0x89ABCDEF;
    return profile;
}

QList<int> idsOf(const QList<ZVDataEntry> &entries)
{
    // Keeps only the ids in their original order, so comparisons check both which records came
    // back and in what order.
    QList<int> ids;
    for (const ZVDataEntry &entry : entries)
        ids.append(entry.id());
    return ids;
}

} // namespace

void tst_TYCommandV5::discoveryTakesCompleteRecords()
{
    SimulatedUnitFixture fixture(generation5());
    QVERIFY(fixture.start());

    QList<ZVDataEntry> entries;
    QVERIFY(TYCommandV5(fixture.port()).discoverEEPEntries(entries, 1000, 1100, 16));

    // The request encodes the start id 1000 as 03E8 and the count 16 as 10. The end id 1100 is not
    // sent.
    QCOMPARE(fixture.takeRequestData(), QList<QByteArray>{hex("03E810")});
    QCOMPARE(idsOf(entries), (QList<int>{1000, 1001, 1002, 1003, 1014, 1015, 1016, 1017}));
    const ZVDataEntry &first = entries.first();
    QCOMPARE(first.address(), quint16(1000));
    QCOMPARE(first.min(), 0);
    QCOMPARE(first.max(), 100);
    QCOMPARE(first.def(), 50);
    QCOMPARE(first.value(), 60);
    // Entries read straight from the unit are not marked as modified.
    QVERIFY(!first.isModified());
}

void tst_TYCommandV5::discoverySignedness_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("value");

    // Signedness depends on the minimum: a negative minimum makes all fields signed, and a minimum
    // of 0 makes all fields unsigned. That is why 65000 stays positive for 1002, while FF9C is
    // read as -100 for every field of 1003.
    QTest::newRow("negative minimum: all signed") << 1001 << -100 << 100 << -20;
    QTest::newRow("minimum 0: all unsigned") << 1002 << 0 << 65436 << 65000;
    QTest::newRow("maximum FF9C with minimum -100") << 1003 << -100 << -100 << -100;
}

void tst_TYCommandV5::discoverySignedness()
{
    QFETCH(int, id);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, value);

    SimulatedUnitFixture fixture(generation5());
    QVERIFY(fixture.start());

    QList<ZVDataEntry> entries;
    QVERIFY(TYCommandV5(fixture.port()).discoverEEPEntries(entries, quint16(id), quint16(id), 1));
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().min(), min);
    QCOMPARE(entries.first().max(), max);
    QCOMPARE(entries.first().value(), value);
}

void tst_TYCommandV5::discoverySkipsIdsPastTheLast()
{
    SimulatedUnitFixture fixture(generation5());
    QVERIFY(fixture.start());

    QList<ZVDataEntry> entries;
    // Four ids are allowed, but 1016 comes after the end id 1015 and is left out.
    QVERIFY(TYCommandV5(fixture.port()).discoverEEPEntries(entries, 1014, 1015, 4));
    QCOMPARE(idsOf(entries), (QList<int>{1014, 1015}));
}

void tst_TYCommandV5::discoveryWithoutRecordsSucceedsEmpty()
{
    SimulatedUnitFixture fixture(generation5());
    QVERIFY(fixture.start());

    // The list is filled beforehand to show that a successful empty discovery clears it.
    QList<ZVDataEntry> entries{ZVDataEntry(1)};
    QVERIFY(TYCommandV5(fixture.port()).discoverEEPEntries(entries, 2000, 2015, 16));
    QVERIFY(entries.isEmpty());
}

// How the parameter data set reads a range: after each block it continues behind the last
// record, or 16 ids further when none came.
void tst_TYCommandV5::discoveryContinuation()
{
    SimulatedUnitFixture fixture(generation5());
    QVERIFY(fixture.start());
    TYCommandV5 command(fixture.port());

    QList<int> ids;
    // Trace with a count of 3: from 1000 it gets 1000-1002 and moves to 1003. It then gets 1003,
    // 1014, 1015 and moves to 1016. It then gets 1016, 1017 and moves to 1018. The block from 1018
    // is empty, so it moves to 1034. That block is empty too, so it moves to 1050 and ends.
    for (int next = 1000; next <= 1040;) {
        QList<ZVDataEntry> block;
        QVERIFY(command.discoverEEPEntries(block, quint16(next), 1040, 3));
        ids += idsOf(block);
        next = block.isEmpty() ? next + 16 : block.last().id() + 1;
    }
    QCOMPARE(ids, (QList<int>{1000, 1001, 1002, 1003, 1014, 1015, 1016, 1017}));
}

void tst_TYCommandV5::enterAndLeaveMenu()
{
    SimulatedUnitFixture fixture(generation5());
    QVERIFY(fixture.start());
    TYCommandV5 command(fixture.port());

    QByteArray status;
    QVERIFY(command.getStatus(status));
    // Outside a menu the status starts with 20, followed by gain -40 as FFD8 and attitude 120 as
    // 78.
    QCOMPARE(status, hex("20FFD80078"));

    QVERIFY(command.sendEnterMenu({2, 9}));
    QVERIFY(command.getStatus(status));
    // Inside a menu the first byte becomes 21, followed by the menu and point just entered.
    QCOMPARE(status.left(3), hex("210209"));

    QVERIFY(command.sendExitMenu());
    QVERIFY(command.getStatus(status));
    QCOMPARE(quint8(status.at(0)), quint8(0x20));

    QVERIFY(command.sendEnterMenu({0, 0}));
    // The requests alternate status and menu commands, so indexes 1, 3 and 5 are the three menu
    // commands. Exit is sent as the same bytes as entering menu 0, point 0.
    const QList<QByteArray> requests = fixture.takeRequestData();
    QCOMPARE(requests.at(1), hex("000209"));
    QCOMPARE(requests.at(3), hex("000000"));
    QCOMPARE(requests.at(5), hex("000000"));
}

void tst_TYCommandV5::menuRequests_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<QByteArray>("request");

    // The request is the channel byte followed by the value as two big-endian bytes: 1600 becomes
    // 0640 and -1 becomes FFFF.
    QTest::newRow("stick channel 0, 1600") << 0 << hex("02000640");
    QTest::newRow("stick channel 1, -1") << 1 << hex("0201FFFF");
    // A set request carries menu 3, point 27 (1B) and the value 7 after the bytes 04. A reset
    // request carries only the menu point after 05.
    QTest::newRow("set preset") << 2 << hex("04031B07");
    QTest::newRow("reset menu point") << 3 << hex("050200");
}

void tst_TYCommandV5::menuRequests()
{
    QFETCH(int, operation);
    QFETCH(QByteArray, request);

    SimulatedUnitFixture fixture(generation5());
    QVERIFY(fixture.start());
    TYCommandV5 command(fixture.port());

    bool result = false;
    switch (operation) {
    case 0:
        result = command.sendStickControl(0, 1600);
        break;
    case 1:
        result = command.sendStickControl(1, -1);
        break;
    case 2:
        result = command.sendSetPresetMenuCommand({3, 27}, 7);
        break;
    case 3:
        result = command.sendResetMenuCommand({2, 0});
        break;
    }
    QVERIFY(result);
    QCOMPARE(fixture.takeRequestData(), QList<QByteArray>{request});
}

// The unit refuses a menu it does not have with status 1.
void tst_TYCommandV5::refusedMenuPointFails()
{
    SimulatedUnitFixture fixture(generation5(), 3);
    QVERIFY(fixture.start());

    // Menu 7 is not in the profile's presets. The unit's refusal fails the call, and only one
    // request is counted, so it is not retried.
    QVERIFY(!TYCommandV5(fixture.port()).sendEnterMenu({7, 1}));
    QCOMPARE(fixture.unit().requestCount(), 1);
}

void tst_TYCommandV5::presets()
{
    SimulatedUnitFixture fixture(generation5());
    QVERIFY(fixture.start());
    TYCommandV5 command(fixture.port());

    unsigned char value = 0;
    QVERIFY(command.sendGetPresetMenuCommand({3, 27}, value));
    // The get returns the preset stored in the profile, 9 for (3,27). The set writes 4 to (2,0),
    // and the reset brings (2,0) back to its profile value 3.
    QCOMPARE(int(value), 9);
    QVERIFY(command.sendSetPresetMenuCommand({2, 0}, 4));
    QVERIFY(command.sendGetPresetMenuCommand({2, 0}, value));
    QCOMPARE(int(value), 4);
    QVERIFY(command.sendResetMenuCommand({2, 0}));
    QVERIFY(command.sendGetPresetMenuCommand({2, 0}, value));
    QCOMPARE(int(value), 3);
    QCOMPARE(fixture.takeRequestData().first(), hex("03031B"));
}

void tst_TYCommandV5::spectrumSequence()
{
    SimulatedUnitFixture fixture(generation5());
    QVERIFY(fixture.start());
    TYCommandV5 command(fixture.port());

    QByteArray samples;
    QVERIFY(command.getFFt(samples, TYCommandV5::FftAxis(2)));
    // The first spectrum call returns the sample count 64 as 0040. The second call returns 65
    // bytes starting with 0. Both send only the axis byte 02.
    QCOMPARE(samples, hex("0040"));
    QVERIFY(command.getFFt(samples, TYCommandV5::FftAxis(2)));
    QCOMPARE(samples.size(), 65);
    QCOMPARE(int(samples.at(0)), 0);
    QCOMPARE(fixture.takeRequestData(), (QList<QByteArray>{hex("02"), hex("02")}));
}

void tst_TYCommandV5::logAndDebug()
{
    SimulatedUnitFixture fixture(generation5());
    QVERIFY(fixture.start());
    TYCommandV5 command(fixture.port());

    QByteArray log;
    QVERIFY(command.getLogData(log));
    QCOMPARE(log, hex("0102030405"));
    unsigned int debug = 0;
    QVERIFY(command.sendDebugCommand(debug));
    QCOMPARE(debug, 0x89ABCDEFu);
    // Both the log and the debug requests are sent with an empty payload.
    QCOMPARE(fixture.takeRequestData(), (QList<QByteArray>{QByteArray(), QByteArray()}));
}

// Each operation with a reply the transaction accepts but the command set must not.
void tst_TYCommandV5::repliesBreakingTheRules_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<QByteArray>("reply");

    QTest::newRow("menu acknowledged with 00 00") << 0 << hex("0000");
    QTest::newRow("menu acknowledged with 01") << 0 << hex("01");
    QTest::newRow("menu acknowledged with nothing") << 0 << QByteArray();
    QTest::newRow("stick acknowledged with 00 00") << 1 << hex("0000");
    QTest::newRow("empty status") << 2 << QByteArray();
    QTest::newRow("empty preset") << 3 << QByteArray();
    QTest::newRow("empty spectrum") << 4 << QByteArray();
    QTest::newRow("empty log") << 5 << QByteArray();
    // The debug word is four bytes (89ABCDEF), so a three-byte reply must fail.
    QTest::newRow("debug value of 3 bytes") << 6 << hex("010203");
}

void tst_TYCommandV5::repliesBreakingTheRules()
{
    QFETCH(int, operation);
    QFETCH(QByteArray, reply);

    SimulatedUnitFixture fixture(generation5(), 3);
    QVERIFY(fixture.start());
    fixture.unit().addFault(SimFault::replyData(reply).times(1));
    TYCommandV5 command(fixture.port());

    // Sentinel values show that no output is written when a reply is rejected.
    QByteArray bytes("untouched");
    unsigned char preset = 42;
    unsigned int debug = 42;
    bool result = true;
    switch (operation) {
    case 0:
        result = command.sendEnterMenu({2, 9});
        break;
    case 1:
        result = command.sendStickControl(0, 1600);
        break;
    case 2:
        result = command.getStatus(bytes);
        break;
    case 3:
        result = command.sendGetPresetMenuCommand({2, 0}, preset);
        break;
    case 4:
        result = command.getFFt(bytes, TYCommandV5::FftAxis(0));
        break;
    case 5:
        result = command.getLogData(bytes);
        break;
    case 6:
        result = command.sendDebugCommand(debug);
        break;
    }
    QVERIFY(!result);
    QCOMPARE(bytes, QByteArray("untouched"));
    QCOMPARE(int(preset), 42);
    QCOMPARE(debug, 42u);
    // The fixture allows a resend, yet only one request reaches the unit, so a rejected reply is
    // not retried.
    QCOMPARE(fixture.unit().requestCount(), 1);
}

void tst_TYCommandV5::discoveryIgnoresTrailingPiece()
{
    SimulatedUnitFixture fixture(generation5());
    QVERIFY(fixture.start());
    // The first record is id 1000 with 0, 100, 50, 60. The second is id 1001 with -100, 100, 10,
    // -20. The last five bytes are less than a 10-byte record and are dropped.
    fixture.unit().addFault(SimFault::replyData(hex("03E8000000640032003C"
                                                    "03E9FF9C0064000AFFEC"
                                                    "03EA000000")));

    QList<ZVDataEntry> entries;
    QVERIFY(TYCommandV5(fixture.port()).discoverEEPEntries(entries, 1000, 1100, 16));
    QCOMPARE(idsOf(entries), (QList<int>{1000, 1001}));
    // FFEC is read as -20 because the record's minimum FF9C is negative.
    QCOMPARE(entries.at(1).value(), -20);
    QCOMPARE(entries.at(1).def(), 10);
}

void tst_TYCommandV5::discoveryReplyWithoutDataEmptiesList()
{
    SimulatedUnitFixture fixture(generation5());
    QVERIFY(fixture.start());
    fixture.unit().addFault(SimFault::replyData(QByteArray()));

    QList<ZVDataEntry> entries{ZVDataEntry(1)};
    // Unlike a successful empty discovery, an empty reply fails the call. Even so, the list is
    // cleared, not left as it was.
    QVERIFY(!TYCommandV5(fixture.port()).discoverEEPEntries(entries, 1000, 1100, 16));
    QVERIFY(entries.isEmpty());
}

void tst_TYCommandV5::presetTakesFirstReplyByte()
{
    SimulatedUnitFixture fixture(generation5());
    QVERIFY(fixture.start());
    fixture.unit().addFault(SimFault::replyData(hex("070809")));

    unsigned char value = 0;
    // The reply has three bytes, and only the first, 07, becomes the preset value. The rest are
    // ignored.
    QVERIFY(TYCommandV5(fixture.port()).sendGetPresetMenuCommand({2, 0}, value));
    QCOMPARE(int(value), 7);
}

QTEST_GUILESS_MAIN(tst_TYCommandV5)

#include "tst_tycommandv5.moc"
