/*
 * Checks SYSPacket's wire format against fixed byte sequences. The golden table drives both
 * directions: frames built from the fields, and fields parsed back from the frames. Further tests
 * cover escaping, validation of received bytes, parsing of odd addresses and invalid bytes,
 * subscriber mapping, setter ranges, and state shared between copies. Each test slot fetches rows
 * from its matching _data function.
 */
#include "hexbytes.h"
#include "syspacket.h"

#include <QtTest>

class tst_SYSPacket : public QObject
{
    Q_OBJECT

private slots:
    void goldenFrame_data();
    void goldenFrame();
    void escaping_data();
    void escaping();
    void unescapeDropsTrailingEscapeByte();
    void validity_data();
    void validity();
    void fromDataMapsAddresses_data();
    void fromDataMapsAddresses();
    void fromDataOfInvalidBytes();
    void subscriberByData();
    void setters();
    void copiesShareOneRecord();
};

// Frames as they travel on the wire, with the packet each one carries.
static void addGoldenFrames()
{
    // Each row pairs packet fields with the exact wire frame, and goldenFrame checks both
    // directions. A row must therefore round-trip: the fields must build the frame, and the frame
    // must parse back to the fields.
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("hasCrc");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("frame");

    // An empty payload still makes a frame, here of only two bytes, even with the CRC flag set.
    QTest::newRow("empty request") << 1 << 6 << 1 << true << QByteArray() << hex("E11D");
    // E3 falls in the escaped range, so it goes out as E7 03 between the header E13C and the
    // trailer E13D.
    QTest::newRow("one escaped byte, no crc")
            << 1 << 6 << 3 << false << hex("E3") << hex("E13CE703E13D");
    QTest::newRow("escaped and plain data")
            << 1 << 6 << 3 << false << hex("E5EA") << hex("E13CE705EAE13D");
    QTest::newRow("request with crc")
            << 1 << 6 << 2 << true << hex("03E810") << hex("E12C03E810D27AE12D");
    // The frame bytes E7 04 stand for one escaped byte, so bytes after the data are escaped like
    // the data itself.
    QTest::newRow("escaped crc byte")
            << 6 << 1 << 11 << true << hex("123400") << hex("E6B2123400E70452E6B3");
    QTest::newRow("write acknowledgement")
            << 6 << 1 << 4 << true << hex("00") << hex("E642000000E643");
    QTest::newRow("status request") << 1 << 6 << 7 << true << hex("01") << hex("E17C011021E17D");
    QTest::newRow("status reply") << 6 << 1 << 7 << true << hex("200064")
                                  << hex("E672200064AAE704E673");
    QTest::newRow("bootloader chunk acknowledgement")
            << 6 << 0 << 1 << false << hex("11") << hex("E61011E611");
    QTest::newRow("bootloader information")
            << 6 << 0 << 2 << false << hex("21") << hex("E62021E621");
    QTest::newRow("application reset acknowledgement")
            << 6 << 1 << 0 << true << QByteArray() << hex("E603");
    QTest::newRow("bootloader reset acknowledgement")
            << 6 << 0 << 0 << false << QByteArray() << hex("E601");
}

void tst_SYSPacket::goldenFrame_data()
{
    addGoldenFrames();
}

void tst_SYSPacket::goldenFrame()
{
    QFETCH(int, to);
    QFETCH(int, from);
    QFETCH(int, command);
    QFETCH(bool, hasCrc);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, frame);

    // setCommand must accept every golden command; all of them lie in 0..15, the range the setters
    // test allows.
    SYSPacket packet(quint8(to), quint8(from), hasCrc);
    QVERIFY(packet.setCommand(quint8(command)));
    // buildPacket takes the data as an argument before any setData, while dump() works from the
    // stored data. Both must give the same frame.
    QCOMPARE(packet.buildPacket(data), frame);
    QVERIFY(packet.setData(data));
    QCOMPARE(packet.dump(), frame);

    // Parsing the frame back must recover every field, including the CRC flag that was passed in.
    QVERIFY(SYSPacket::isValidPacketData(frame, hasCrc, true));
    const SYSPacket parsed = SYSPacket::fromData(frame, hasCrc, true);
    QCOMPARE(int(parsed.subscriberTo()), to);
    QCOMPARE(int(parsed.subscriberFrom()), from);
    QCOMPARE(int(parsed.command()), command);
    QCOMPARE(parsed.data(), data);
    QCOMPARE(parsed.dataHasCrc(), hasCrc);
}

void tst_SYSPacket::escaping_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("escaped");

    // Each byte from E0 to E7 becomes E7 followed by its offset from E0. So E5 gives E7 05, and E7
    // itself gives E7 07.
    for (int byte = 0xE0; byte <= 0xE7; ++byte) {
        QTest::addRow("0x%X", byte) << QByteArray(1, char(byte))
                                    << QByteArray::fromRawData("\xE7", 1) + char(byte - 0xE0);
    }
    // The neighbours of the range, DF below and E8 and EF above, pass unchanged.
    QTest::newRow("0xDF") << hex("DF") << hex("DF");
    QTest::newRow("0xE8") << hex("E8") << hex("E8");
    QTest::newRow("0xEF") << hex("EF") << hex("EF");
    // Two E7 bytes in a row each get their own escape: 00 E7 E7 FF becomes 00 E7 07 E7 07 FF.
    QTest::newRow("mixed") << hex("00E7E7FF") << hex("00E707E707FF");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void tst_SYSPacket::escaping()
{
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, escaped);

    // Checking both directions on each row makes escape and unescape inverses on these inputs.
    QCOMPARE(SYSPacket::escape(plain), escaped);
    QCOMPARE(SYSPacket::unescape(escaped), plain);
}

void tst_SYSPacket::unescapeDropsTrailingEscapeByte()
{
    // An escape byte with nothing after it is discarded, neither kept nor reported as an error.
    QCOMPARE(SYSPacket::unescape(hex("01E7")), hex("01"));
}

void tst_SYSPacket::validity_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("hasCrc");
    QTest::addColumn<bool>("valid");
    // "untouched" when the frame output must keep what it held.
    QTest::addColumn<QByteArray>("frame");

    // The sentinel comes back unchanged when no complete frame was found. The rows expect an empty
    // array instead when a complete frame was found but rejected.
    const QByteArray untouched("untouched");
    const QByteArray golden = hex("E12C03E810D27AE12D");

    QTest::newRow("one byte") << hex("E1") << true << false << untouched;
    QTest::newRow("no frame start") << hex("D11D") << true << false << untouched;
    // A two-byte frame is complete on its own, and the trailing 55 is left out of the reported
    // frame.
    QTest::newRow("empty frame, rest ignored") << hex("E60355") << true << true << hex("E603");
    QTest::newRow("header and trailer with crc")
            << hex("E11CE11D") << true << true << hex("E11CE11D");
    // With the CRC flag set, frames with one or two data bytes are rejected. The same five bytes
    // pass once the flag is cleared.
    QTest::newRow("five bytes with crc") << hex("E11C00E11D") << true << false << QByteArray();
    QTest::newRow("six bytes with crc") << hex("E11C0000E11D") << true << false << QByteArray();
    QTest::newRow("five bytes without crc")
            << hex("E11C00E11D") << false << true << hex("E11C00E11D");
    QTest::newRow("no trailer yet") << hex("E12C03E810") << true << false << untouched;
    QTest::newRow("wrong crc") << hex("E12C03E810D27BE12D") << true << false << QByteArray();
    QTest::newRow("bytes after the trailer") << golden + hex("0011") << true << true << golden;
    // The trailer search takes the last trailer, so the earlier E13D ends up inside the reported
    // frame.
    QTest::newRow("last trailer wins")
            << hex("E13C01E13D02E13D") << false << true << hex("E13C01E13D02E13D");
    // Data bytes E1 3D arrive escaped as E7 01 3D: the search runs on the unescaped bytes.
    QTest::newRow("trailer pair in data, no crc")
            << hex("E13C010203E7013D") << false << true << hex("E13C010203E13D");
    // In the row above, the reported frame is the unescaped form E13C 010203 E13D, not the
    // received bytes. With the CRC flag set the same bytes fail, and the output is cleared.
    QTest::newRow("trailer pair in data, crc")
            << hex("E13C010203E7013D") << true << false << QByteArray();
}

void tst_SYSPacket::validity()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, hasCrc);
    QFETCH(bool, valid);
    QFETCH(QByteArray, frame);

    // found starts as the sentinel so each row can tell an untouched output from a cleared one.
    QByteArray found("untouched");
    QCOMPARE(SYSPacket::isValidPacketData(bytes, hasCrc, true, &found), valid);
    QCOMPARE(found, frame);
    // The output pointer is optional, and leaving it out must not change the verdict.
    QCOMPARE(SYSPacket::isValidPacketData(bytes, hasCrc, true), valid);
}

void tst_SYSPacket::fromDataMapsAddresses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("from");

    // Only the addresses vary here; every frame carries command 7 and the single data byte 00.
    QTest::newRow("to 0") << hex("E07C00E07D") << 0 << 6;
    QTest::newRow("to 3") << hex("E37C00E37D") << 3 << 6;
    // To values 4, 5, 7 and 15 read back as 1, while 0 and 3 are kept as they are.
    QTest::newRow("to 4") << hex("E47C00E47D") << 1 << 6;
    QTest::newRow("to 5") << hex("E57C00E57D") << 1 << 6;
    QTest::newRow("to 7") << hex("E77C00E77D") << 1 << 6;
    QTest::newRow("to 15") << hex("EF7C00EF7D") << 1 << 6;
    QTest::newRow("from 2") << hex("E67400E675") << 6 << 2;
    // From values 4, 5 and 7 read back as 6, while 2 is kept.
    QTest::newRow("from 4") << hex("E67800E679") << 6 << 6;
    QTest::newRow("from 5") << hex("E67A00E67B") << 6 << 6;
    QTest::newRow("from 7") << hex("E67E00E67F") << 6 << 6;
}

void tst_SYSPacket::fromDataMapsAddresses()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, to);
    QFETCH(int, from);

    // With the CRC flag false, the one byte 00 stays data and dataHasCrc reports false.
    const SYSPacket packet = SYSPacket::fromData(bytes, false, false);
    QCOMPARE(int(packet.subscriberTo()), to);
    QCOMPARE(int(packet.subscriberFrom()), from);
    QCOMPARE(int(packet.command()), 7);
    QCOMPARE(packet.data(), hex("00"));
    QVERIFY(!packet.dataHasCrc());
}

void tst_SYSPacket::fromDataOfInvalidBytes()
{
    // For these invalid bytes fromData still returns a packet: to 1, from 6, empty data, and the
    // CRC flag as passed in.
    const SYSPacket packet = SYSPacket::fromData(hex("E62C0102E62D"), true, true);
    QCOMPARE(int(packet.subscriberTo()), 1);
    QCOMPARE(int(packet.subscriberFrom()), 6);
    QVERIFY(packet.data().isEmpty());
    QVERIFY(packet.dataHasCrc());
}

void tst_SYSPacket::subscriberByData()
{
    // Walks all 256 byte values: 0..3 and 6 come back unchanged, and every other value becomes 15.
    for (int value = 0; value < 256; ++value) {
        const bool valid = value <= 3 || value == 6;
        QCOMPARE(int(SYSPacket::subscriberByData(quint8(value))), valid ? value : 15);
    }
}

void tst_SYSPacket::setters()
{
    // The constructor keeps 9 and 12 as given, with no range check of its own.
    SYSPacket packet(9, 12, true);
    QCOMPARE(int(packet.subscriberTo()), 9);
    QCOMPARE(int(packet.subscriberFrom()), 12);

    // A refused setter returns false and keeps the previous value: 4 is refused after 3, and 7
    // after 6.
    QVERIFY(packet.setSubscriberTo(3));
    QVERIFY(!packet.setSubscriberTo(4));
    QCOMPARE(int(packet.subscriberTo()), 3);
    QVERIFY(packet.setSubscriberFrom(6));
    QVERIFY(!packet.setSubscriberFrom(7));
    QCOMPARE(int(packet.subscriberFrom()), 6);

    // Commands run up to 15, and 16 is refused.
    QVERIFY(packet.setCommand(15));
    QVERIFY(!packet.setCommand(16));
    QCOMPARE(int(packet.command()), 15);

    packet.appendCrcToData(false);
    QVERIFY(!packet.dataHasCrc());
}

void tst_SYSPacket::copiesShareOneRecord()
{
    // Copies and assignments share one record, so a change through any of them shows in all.
    // setData and setCommand on packet reach copy and assigned, and appendCrcToData on assigned
    // reaches packet.
    SYSPacket packet(1, 6, true);
    const SYSPacket copy(packet);
    SYSPacket assigned(0, 6, false);
    assigned = packet;

    packet.setData(hex("0102"));
    packet.setCommand(5);
    QCOMPARE(copy.data(), hex("0102"));
    QCOMPARE(int(assigned.command()), 5);

    assigned.appendCrcToData(false);
    QVERIFY(!packet.dataHasCrc());
}

QTEST_APPLESS_MAIN(tst_SYSPacket)

#include "tst_syspacket.moc"
