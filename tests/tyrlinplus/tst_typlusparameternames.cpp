/*
 * Checks the two parameter-name tables, which are reached through their instance() calls: which
 * ids carry names, what name and long description sample ids return, and that ids outside the
 * tables come back with empty text. The FBL 3.2-4.2 table is checked against an exact list of ids.
 * The FBL 5.0 table is checked by counts per id range and by comparing its later banks with the
 * first. The data functions feed fblNames and fblv50Names through QFETCH, with one lookup per row.
 */
#include <typlusfbleepdescriptor.h>
#include <typlusfblv50eepdescriptor.h>

#include <nametablechecks.h>

#include <QtTest>

// The parameter-name tables of the FBL 3.2-4.2 and FBL 5.0 firmware.
class tst_TYPlusParameterNames : public QObject
{
    Q_OBJECT

private slots:
    void tablesAreMadeOnce();

    void fblTableHoldsItsIds();
    void fblNames_data();
    void fblNames();

    void fblv50TableHoldsItsIds();
    void fblv50Names_data();
    void fblv50Names();
    void fblv50BanksRepeatTheFirstBank();
};

void tst_TYPlusParameterNames::tablesAreMadeOnce()
{
    QVERIFY(TYPlusFBLEEPDescriptor::instance());
    // Two calls must return the same pointer, so every lookup in this file reads one shared table.
    QCOMPARE(TYPlusFBLEEPDescriptor::instance(), TYPlusFBLEEPDescriptor::instance());
    QVERIFY(TYPlusFBLv50EEPDescriptor::instance());
    QCOMPARE(TYPlusFBLv50EEPDescriptor::instance(), TYPlusFBLv50EEPDescriptor::instance());
}

void tst_TYPlusParameterNames::fblTableHoldsItsIds()
{
    // These are three inclusive runs: 110-193 is 84 ids, 210-255 is 46 and 260-276 is 17. They sum
    // to the 147 checked next, the same 147 parameters the scan test expects from an FBL 3.2-4.2
    // unit.
    const QList<quint16> expected = idRange(110, 193) + idRange(210, 255) + idRange(260, 276);
    QCOMPARE(expected.size(), 147);
    // The comparison needs the same ids in the same order, so the gaps 194-209 and 256-259 must
    // stay unnamed.
    QCOMPARE(namedIds(*TYPlusFBLEEPDescriptor::instance()), expected);
}

void tst_TYPlusParameterNames::fblNames_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    QTest::newRow("first") << 110 << "SwashFrequencyID_"
                           << "";
    QTest::newRow("trailing underscore") << 113 << "ServoSpeed_"
                                         << "";
    QTest::newRow("servo limit") << 126 << "SwashServo1_LimitHi"
                                 << "not used";
    QTest::newRow("last servo limit") << 131 << "SwashServo3_LimitLo"
                                      << "not used";
    QTest::newRow("dial parameter replaces the geometry row") << 132 << "Poti1_Parameter"
                                                              << "";
    QTest::newRow("dial parameter 3") << 134 << "Poti3_Parameter"
                                      << "";
    QTest::newRow("swashplate input") << 144 << "SwashInput_Elevator"
                                      << "not used";
    QTest::newRow("tail frame rate") << 146 << "TailServo_FrequencyID"
                                     << "";
    QTest::newRow("custom centre pulse") << 149 << "TailServo_CenterPulseLengthCustomVal"
                                         << "";
    QTest::newRow("skipped functions") << 193 << "Function_Skip"
                                       << "1 = no attitude | 2 = no gov | 4 = no softstart";
    QTest::newRow("tail loop actual value") << 221 << "ControlLoop_TailPActual"
                                            << "not used";
    QTest::newRow("control behaviour") << 234 << "ControlBehaviour_ID"
                                       << "";
    QTest::newRow("governor gain") << 255 << "Gov_PGain"
                                   << "";
    QTest::newRow("last") << 276 << "TailDynamic_"
                          << "";
    // Ids in the gaps and past 276 must return an entry whose name and description are both empty,
    // not a neighbour's text.
    QTest::newRow("gap after the setup") << 200 << ""
                                         << "";
    QTest::newRow("gap in the governor") << 257 << ""
                                         << "";
    QTest::newRow("beyond the table, inside the read") << 300 << ""
                                                       << "";
}

void tst_TYPlusParameterNames::fblNames()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(QString, description);
    // The int column is narrowed to quint16, the key type entry() takes; every id in these rows
    // fits that range.
    const ZVDataEntryDescriptorEntry entry = TYPlusFBLEEPDescriptor::instance()->entry(quint16(id));
    QCOMPARE(entry.name, name);
    QCOMPARE(entry.longDescription, description);
}

void tst_TYPlusParameterNames::fblv50TableHoldsItsIds()
{
    const TYPlusFBLv50EEPDescriptor &table = *TYPlusFBLv50EEPDescriptor::instance();
    const QList<quint16> ids = namedIds(table);
    // The setup ranges hold 45 + 19 + 1 + 11 + 2 = 78 ids, and the three banks of 37 add 111,
    // giving the 189 checked here.
    QCOMPARE(ids.size(), 189);
    QCOMPARE(ids.first(), quint16(1000));
    QCOMPARE(ids.last(), quint16(12821));
    QCOMPARE(countIn(ids, 1000, 1333), 45);
    QCOMPARE(countIn(ids, 2000, 2051), 19);
    QCOMPARE(countIn(ids, 2500, 2500), 1);
    QCOMPARE(countIn(ids, 3000, 3051), 11);
    QCOMPARE(countIn(ids, 4020, 4021), 2);
    QCOMPARE(countIn(ids, 10000, 10821), 37);
    QCOMPARE(countIn(ids, 11000, 11821), 37);
    QCOMPARE(countIn(ids, 12000, 12821), 37);
    // Every named FBL 5.0 id must carry an empty long description; on failure the message is the
    // offending id.
    for (const quint16 id : ids)
        QVERIFY2(table.entry(id).longDescription.isEmpty(), qPrintable(QString::number(id)));
}

void tst_TYPlusParameterNames::fblv50Names_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");

    QTest::newRow("first") << 1000 << "SensorSwap";
    QTest::newRow("trailing underscore") << 1100 << "SwashFrequency_";
    QTest::newRow("servo 1 direction") << 1110 << "SwashServo1_Reverse";
    // 1111 lies between two servo direction rows but is unnamed, so the names are not a plain run
    // from 1110 to 1113.
    QTest::newRow("no servo row between") << 1111 << "";
    QTest::newRow("servo 2 direction") << 1112 << "SwashServo2_Reverse";
    QTest::newRow("servo 3 direction") << 1113 << "SwashServo3_Reverse";
    QTest::newRow("first channel") << 2010 << "RXChannelMap_0";
    QTest::newRow("last channel") << 2025 << "RXChannelMap_15";
    QTest::newRow("skipped functions") << 2500 << "FunctionSkipped";
    QTest::newRow("governor response") << 3051 << "GovResponse";
    QTest::newRow("tilt offset") << 4021 << "AttitudeTiltOffset_1";
    // The three banks are 1000 apart, and the later banks add _Fm2 or _Fm3 to the bank 1 name, as
    // 10412, 11412 and 12412 show.
    QTest::newRow("bank 1") << 10412 << "AttitudeBoostPitch";
    QTest::newRow("bank 2") << 11412 << "AttitudeBoostPitch_Fm2";
    QTest::newRow("bank 3") << 12412 << "AttitudeBoostPitch_Fm3";
    QTest::newRow("bank 3 last") << 12821 << "ThrustStickSpeed_Fm3";
    QTest::newRow("before the table") << 999 << "";
    QTest::newRow("gap in the setup") << 1003 << "";
    QTest::newRow("after the table") << 12822 << "";
}

void tst_TYPlusParameterNames::fblv50Names()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    const ZVDataEntryDescriptorEntry entry
            = TYPlusFBLv50EEPDescriptor::instance()->entry(quint16(id));
    QCOMPARE(entry.name, name);
    // FBL 5.0 entries, named or not, have no long description, so the data table has no
    // description column.
    QCOMPARE(entry.longDescription, QString());
}

void tst_TYPlusParameterNames::fblv50BanksRepeatTheFirstBank()
{
    const TYPlusFBLv50EEPDescriptor &table = *TYPlusFBLv50EEPDescriptor::instance();
    const QList<quint16> ids = namedIds(table);
    // Ids 10000-10999 are bank 1; its 37 ids are the pattern the later banks are compared against.
    const QList<quint16> bank1 = idsIn(ids, 10000, 10999);
    QCOMPARE(bank1.size(), 37);
    compareLaterBanksWithTheFirst(table, bank1);
}

QTEST_APPLESS_MAIN(tst_TYPlusParameterNames)
#include "tst_typlusparameternames.moc"
