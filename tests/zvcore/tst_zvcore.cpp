/*
 * Checks ZVCore's CRC-16 and big-endian helpers, and how CortexSerial parses and prints a serial.
 * The CRC tests pin a check value, a zero residue once the CRC is appended high byte first, and
 * known frame results. The byte tests cover both widths, sign and short input. The serial tests
 * cover both string forms and the rejection of lengths next to 12 bytes.
 */
#include "cortexserial.h"
#include "zvcore.h"

#include <QtTest>

class tst_ZVCore : public QObject
{
    Q_OBJECT

private slots:
    void crcCheckValue();
    void crcResidueIsZero_data();
    void crcResidueIsZero();
    void crcOfFrameData_data();
    void crcOfFrameData();
    void bigEndian();
    void shortInputReadsNothing();
    void serialForms();
    void serialRejectsWrongLength_data();
    void serialRejectsWrongLength();
};

void tst_ZVCore::crcCheckValue()
{
    // The nine ASCII digits with start value 0 give 0x31C3, and empty input returns the start
    // value unchanged.
    QCOMPARE(ZVCore::crc16("123456789", 0), quint16(0x31C3));
    QCOMPARE(ZVCore::crc16(QByteArray(), 0), quint16(0));
}

void tst_ZVCore::crcResidueIsZero_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("one byte") << QByteArray("\x01", 1);
    QTest::newRow("text") << QByteArray("update header");
    QTest::newRow("all values") << [] {
        QByteArray all;
        for (int i = 0; i < 256; ++i)
            all.append(char(i));
        return all;
    }();
}

void tst_ZVCore::crcResidueIsZero()
{
    QFETCH(QByteArray, data);
    // Appending the CRC high byte first makes the CRC of the whole frame zero, which is the
    // receiver's check. For the byte 01, for example, the frame is 01 10 21.
    const QByteArray withCrc = data + ZVCore::toByteArrayBigEndian(ZVCore::crc16(data, 0));
    QCOMPARE(ZVCore::crc16(withCrc, 0), quint16(0));
}

// CRCs of the frames the device firmware and the simulator agree on.
void tst_ZVCore::crcOfFrameData_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("crc");
    QTest::newRow("03 E8 10") << QByteArray::fromHex("03e810") << 0xD27A;
    QTest::newRow("12 34 00") << QByteArray::fromHex("123400") << 0xE452;
    QTest::newRow("00") << QByteArray::fromHex("00") << 0x0000;
    // A single 01 byte gives 0x1021, and 00 gives 0, since a zero start value adds nothing to
    // all-zero input.
    QTest::newRow("01") << QByteArray::fromHex("01") << 0x1021;
}

void tst_ZVCore::crcOfFrameData()
{
    QFETCH(QByteArray, data);
    QFETCH(int, crc);
    QCOMPARE(ZVCore::crc16(data, 0), quint16(crc));
}

void tst_ZVCore::bigEndian()
{
    // The bytes ff9c read as 65436 unsigned and as -100 signed, which is 65436 - 65536.
    QCOMPARE(ZVCore::toUint16BigEndian(QByteArray::fromHex("ff9c")), quint16(65436));
    QCOMPARE(ZVCore::toInt16BigEndian(QByteArray::fromHex("ff9c")), qint16(-100));
    QCOMPARE(ZVCore::toByteArrayBigEndian((unsigned short)0x1234), QByteArray::fromHex("1234"));
    // The int overload writes four bytes, so -1 becomes ffffffff and 70000 (0x11170) becomes
    // 00011170; the unsigned short overload writes two.
    QCOMPARE(ZVCore::toByteArrayBigEndian(-1), QByteArray::fromHex("ffffffff"));
    QCOMPARE(ZVCore::toByteArrayBigEndian(70000u), QByteArray::fromHex("00011170"));
}

void tst_ZVCore::shortInputReadsNothing()
{
    // Input shorter than two bytes yields 0.
    QCOMPARE(ZVCore::toUint16BigEndian(QByteArray("\x12", 1)), quint16(0));
    QCOMPARE(ZVCore::toInt16BigEndian(QByteArray()), qint16(0));
}

void tst_ZVCore::serialForms()
{
    const auto serial = CortexSerial::fromData(QByteArray::fromHex("0123456789abcdef00ff10e7"));
    QVERIFY(!serial.isEmpty());
    // Twelve bytes print as 24 upper-case hex digits, either plain or as three groups of eight
    // joined by dashes.
    QCOMPARE(serial.toString(CortexSerial::UniqueIdentifier),
             QStringLiteral("0123456789ABCDEF00FF10E7"));
    QCOMPARE(serial.toString(CortexSerial::SerialNumber),
             QStringLiteral("01234567-89ABCDEF-00FF10E7"));

    const auto other = CortexSerial::fromData(QByteArray::fromHex("0123456789abcdef00ff10e8"));
    QVERIFY(other != serial);
    // The two serials differ only in their last byte, and that alone must change both equality and
    // the printed form.
    QVERIFY(other.toString(0) != serial.toString(0));
}

void tst_ZVCore::serialRejectsWrongLength_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("empty") << QByteArray();
    // These lengths sit one either side of the 12 that serialForms accepts. Both string forms of a
    // rejected serial are empty.
    QTest::newRow("11 bytes") << QByteArray(11, '\x01');
    QTest::newRow("13 bytes") << QByteArray(13, '\x01');
}

void tst_ZVCore::serialRejectsWrongLength()
{
    QFETCH(QByteArray, data);
    const auto serial = CortexSerial::fromData(data);
    QVERIFY(serial.isEmpty());
    QCOMPARE(serial.toString(0), QString());
    QCOMPARE(serial.toString(1), QString());
}

QTEST_APPLESS_MAIN(tst_ZVCore)
#include "tst_zvcore.moc"
