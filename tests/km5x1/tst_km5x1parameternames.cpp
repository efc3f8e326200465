/*
 * Checks the two parameter-name tables, each reached through its class's instance(). Repeated
 * calls must give the same object, and the two classes must give different ones. The tests check
 * which ids carry a name, sample names at the edges and inside the ranges, and expect an empty
 * name for ids outside them. No named id may have a long description. For the FBL 5.0 table, the
 * three banks of 37 rows are also checked against the first bank. The tests need no application
 * object.
 */
#include <km5x1eepdescriptor.h>
#include <km5x1fbleepdescriptor.h>

#include <nametablechecks.h>

#include <QtTest>

// The parameter-name tables of the KM5x1 FBL 4.x and FBL 5.0 firmware.
class tst_KM5x1ParameterNames : public QObject
{
    Q_OBJECT

private slots:
    void tablesAreMadeOnce();

    void fblTableHoldsItsIds();
    void fblNames_data();
    void fblNames();

    void v50TableHoldsItsIds();
    void v50Names_data();
    void v50Names();
    void v50BanksRepeatTheFirstBank();
};

void tst_KM5x1ParameterNames::tablesAreMadeOnce()
{
    KM5x1FBLEEPDescriptor *const fbl = KM5x1FBLEEPDescriptor::instance();
    QVERIFY(fbl);
    QCOMPARE(KM5x1FBLEEPDescriptor::instance(), fbl);
    KM5x1EEPDescriptor *const v50 = KM5x1EEPDescriptor::instance();
    QVERIFY(v50);
    QCOMPARE(KM5x1EEPDescriptor::instance(), v50);
    // The two classes are unrelated, so both pointers are cast to void * before the comparison.
    QVERIFY(static_cast<void *>(fbl) != static_cast<void *>(v50));
}

void tst_KM5x1ParameterNames::fblTableHoldsItsIds()
{
    const KM5x1FBLEEPDescriptor &table = *KM5x1FBLEEPDescriptor::instance();
    // Both ranges include their ends: 110 to 193 gives 84 ids and 210 to 273 gives 64, which makes
    // 148, so the size check guards the bounds.
    const QList<quint16> expected = idRange(110, 193) + idRange(210, 273);
    QCOMPARE(expected.size(), 148);
    const QList<quint16> ids = namedIds(table);
    // The named ids must equal the expected list in its ascending order, with no id missing or
    // extra.
    QCOMPARE(ids, expected);
    for (const quint16 id : ids)
        QVERIFY2(table.entry(id).longDescription.isEmpty(), qPrintable(QString::number(id)));
}

void tst_KM5x1ParameterNames::fblNames_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");

    // Names are compared exactly as the table holds them, including the trailing underscore of id
    // 110.
    QTest::newRow("first") << 110 << "SwashFrequencyID_";
    QTest::newRow("servo 1 geometry") << 132 << "SwashServo1_Geometry";
    QTest::newRow("servo 2 geometry") << 133 << "SwashServo2_Geometry";
    QTest::newRow("servo 3 geometry") << 134 << "SwashServo3_Geometry";
    QTest::newRow("longest name") << 149 << "TailServo_CenterPulseLengthCustomVal";
    QTest::newRow("swash deadband") << 161 << "Receiver_SwashStickDeadbandID";
    QTest::newRow("swash deadband value") << 162 << "Receiver_SwashStickDeadbandCustomVal";
    QTest::newRow("tail deadband") << 163 << "Receiver_TailStickDeadbandID";
    QTest::newRow("tail deadband value") << 164 << "Receiver_TailStickDeadbandCustomVal";
    QTest::newRow("last before the gap") << 193 << "Function_Skip";
    QTest::newRow("first after the gap") << 210 << "ControlLoop_SwashP";
    QTest::newRow("swash I limit") << 213 << "ControlLoop_SwashIMaxID";
    QTest::newRow("swash I limit value") << 214 << "ControlLoop_SwashIMaxCustomVal";
    QTest::newRow("governor I up, nitro") << 256 << "Gov_IGainInc_Nitro";
    QTest::newRow("governor I down, nitro") << 257 << "Gov_IGainDec_Nitro";
    QTest::newRow("governor I up, electric") << 258 << "Gov_IGainInc_Electro";
    QTest::newRow("governor I down, electric") << 259 << "Gov_IGainDec_Electro";
    QTest::newRow("last") << 273 << "AttitudeControl_StickAngle";
    // Ids one step outside each range (109, 194, 209, 274) must have no name; 310, the last id the
    // FBL 4.x first read reads, has no name either.
    QTest::newRow("below the table") << 109 << "";
    QTest::newRow("gap start") << 194 << "";
    QTest::newRow("gap end") << 209 << "";
    QTest::newRow("after the table, inside the read") << 274 << "";
    QTest::newRow("end of the read") << 310 << "";
    QTest::newRow("zero") << 0 << "";
    // 0xFFFF stays 65535 after the cast to quint16 and must still give an empty entry.
    QTest::newRow("largest id") << 0xFFFF << "";
}

void tst_KM5x1ParameterNames::fblNames()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    const ZVDataEntryDescriptorEntry entry = KM5x1FBLEEPDescriptor::instance()->entry(quint16(id));
    QCOMPARE(entry.name, name);
    QCOMPARE(entry.longDescription, QString());
}

void tst_KM5x1ParameterNames::v50TableHoldsItsIds()
{
    const KM5x1EEPDescriptor &table = *KM5x1EEPDescriptor::instance();
    const QList<quint16> ids = namedIds(table);
    // 187 listed rows and the reverse rows of servos 2 to 4.
    QCOMPARE(ids.size(), 190);
    QCOMPARE(ids.first(), quint16(1000));
    QCOMPARE(ids.last(), quint16(12821));
    // The range counts add up to 46 + 19 + 1 + 11 + 2 + 3 × 37 = 190, the whole table, so no named
    // id lies outside these ranges.
    QCOMPARE(countIn(ids, 1000, 1333), 46);
    QCOMPARE(countIn(ids, 2000, 2051), 19);
    QCOMPARE(countIn(ids, 2500, 2500), 1);
    QCOMPARE(countIn(ids, 3000, 3051), 11);
    QCOMPARE(countIn(ids, 4020, 4021), 2);
    QCOMPARE(countIn(ids, 10000, 10999), 37);
    QCOMPARE(countIn(ids, 11000, 11999), 37);
    QCOMPARE(countIn(ids, 12000, 12999), 37);
    for (const quint16 id : ids)
        QVERIFY2(table.entry(id).longDescription.isEmpty(), qPrintable(QString::number(id)));
}

void tst_KM5x1ParameterNames::v50Names_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");

    QTest::newRow("first") << 1000 << "SensorSwap";
    QTest::newRow("servo 1 direction") << 1110 << "SwashServo1_Reverse";
    QTest::newRow("servo 2 direction") << 1111 << "SwashServo2_Reverse";
    QTest::newRow("servo 3 direction") << 1112 << "SwashServo3_Reverse";
    QTest::newRow("servo 4 direction") << 1113 << "SwashServo4_Reverse";
    QTest::newRow("servo 4 subtrim") << 1123 << "SwashServo4_Subtrim";
    QTest::newRow("tail direction") << 1313 << "TailServo_Reverse";
    QTest::newRow("last setup row") << 1333 << "TailServo_Subtrim";
    QTest::newRow("receiver") << 2000 << "Receiver_ID";
    QTest::newRow("first channel") << 2010 << "RXChannelMap_0";
    QTest::newRow("last channel") << 2025 << "RXChannelMap_15";
    QTest::newRow("failsafe time") << 2051 << "ThrottleFailSafeTime";
    QTest::newRow("skipped functions") << 2500 << "FunctionSkipped";
    QTest::newRow("governor type") << 3000 << "GovType";
    QTest::newRow("governor response") << 3051 << "GovResponse";
    QTest::newRow("tilt offset 0") << 4020 << "AttitudeTiltOffset_0";
    QTest::newRow("tilt offset 1") << 4021 << "AttitudeTiltOffset_1";
    // Bank 2 and bank 3 ids sit 1000 and 2000 above bank 1, with the suffixes _Fm2 and _Fm3, as in
    // 10412, 11412 and 12412 below.
    QTest::newRow("bank 1 first") << 10000 << "SwashGain";
    QTest::newRow("bank 2 first") << 11000 << "SwashGain_Fm2";
    QTest::newRow("bank 3 first") << 12000 << "SwashGain_Fm3";
    QTest::newRow("bank 1 boost pitch") << 10412 << "AttitudeBoostPitch";
    QTest::newRow("bank 1 boost time") << 10413 << "AttitudeBoostTime";
    QTest::newRow("bank 2 boost pitch") << 11412 << "AttitudeBoostPitch_Fm2";
    QTest::newRow("bank 2 boost time") << 11413 << "AttitudeBoostTime_Fm2";
    QTest::newRow("bank 3 boost pitch") << 12412 << "AttitudeBoostPitch_Fm3";
    QTest::newRow("bank 3 boost time") << 12413 << "AttitudeBoostTime_Fm3";
    QTest::newRow("bank 1 last") << 10821 << "ThrustStickSpeed";
    QTest::newRow("last") << 12821 << "ThrustStickSpeed_Fm3";
    QTest::newRow("below the table") << 999 << "";
    // These empty rows probe gaps inside the ranges and the space between and after the banks.
    QTest::newRow("gap in the setup") << 1003 << "";
    QTest::newRow("after the servo directions") << 1114 << "";
    QTest::newRow("after the channels") << 2026 << "";
    QTest::newRow("gap in the bank") << 10008 << "";
    QTest::newRow("between the banks") << 10900 << "";
    QTest::newRow("after the table") << 12822 << "";
    QTest::newRow("largest id") << 0xFFFF << "";
}

void tst_KM5x1ParameterNames::v50Names()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    const ZVDataEntryDescriptorEntry entry = KM5x1EEPDescriptor::instance()->entry(quint16(id));
    QCOMPARE(entry.name, name);
    QCOMPARE(entry.longDescription, QString());
}

void tst_KM5x1ParameterNames::v50BanksRepeatTheFirstBank()
{
    const KM5x1EEPDescriptor &table = *KM5x1EEPDescriptor::instance();
    const QList<quint16> ids = namedIds(table);
    // Bank 1 is the ids from 10000 to 10999; its count must be 37 before the later banks are
    // compared with it.
    const QList<quint16> bank1 = idsIn(ids, 10000, 10999);
    QCOMPARE(bank1.size(), 37);
    compareLaterBanksWithTheFirst(table, bank1);
}

// Runs the tests without a QApplication, since no widget is made.
QTEST_APPLESS_MAIN(tst_KM5x1ParameterNames)
#include "tst_km5x1parameternames.moc"
