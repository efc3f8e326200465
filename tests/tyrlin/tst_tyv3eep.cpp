/*
 * Checks the firmware 3.0 parameter set in three parts. It covers the id range of the first read
 * and a name table that names a single address and exists once per process. It also runs the tail
 * frame-rate rule through the shared checkFrameRateRule on the Tyrlin's four tail servo addresses.
 * Each frame-rate row gives the stored unit values and one change. It then gives the frame rate,
 * custom frame rate and pending count expected afterwards.
 */
#include "serialtestmain.h"
#include "simapplication.h"
#include "tailservounit.h"

#include <tyv3eep.h>

#include <QtTest>

namespace {

// The four tail servo parameters, at their EEPROM addresses.
enum TailServoId : quint16 {
    FrameRate = 0x1058,
    FrameRateCustom = 0x105c,
    CenterPulse = 0x1060,
    CenterPulseCustom = 0x1064
};

// A firmware 3.0 unit keeps them at their ids.
const TailServoLayout Layout{
        3, FrameRate, FrameRateCustom, CenterPulse, CenterPulseCustom,
        {FrameRate, FrameRateCustom, CenterPulse, CenterPulseCustom}, 50};

using Values = TailServoValues;

} // namespace

Q_DECLARE_METATYPE(Values)

// The parameter set of a firmware 3.0 unit: its one named parameter, and the tail frame-rate
// rule the families share, here on the Tyrlin's addresses.
class tst_TYv3EEP : public QObject
{
    Q_OBJECT

private slots:
    void rangeOfTheFirstRead();
    void nameTableHoldsOneName_data();
    void nameTableHoldsOneName();
    void nameTableIsOneForTheProcess();
    void frameRateFollowsTheCenterPulse_data();
    void frameRateFollowsTheCenterPulse();
};

void tst_TYv3EEP::rangeOfTheFirstRead()
{
    // The range runs from 0x1000 to 0x1180 inclusive. 0x1180 is also the last address that the
    // setup page test reports without effect.
    QCOMPARE(TYv3EEP::idMin, quint16(0x1000));
    QCOMPARE(TYv3EEP::idMax, quint16(0x1180));
}

void tst_TYv3EEP::nameTableHoldsOneName_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");

    QTest::newRow("0x1000") << 0x1000 << "SwashFrequencyID_";
    // The next address, the id just below the range, idMax itself and 0 all give a null name.
    QTest::newRow("0x1001") << 0x1001 << QString();
    QTest::newRow("0x0fff") << 0x0fff << QString();
    QTest::newRow("0x1180") << 0x1180 << QString();
    QTest::newRow("0") << 0 << QString();
}

void tst_TYv3EEP::nameTableHoldsOneName()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    const ZVDataEntryDescriptorEntry entry = TYV3EEPDescriptor::instance()->entry(quint16(id));
    QCOMPARE(entry.name, name);
    // No entry, named or not, carries a long description.
    QVERIFY(entry.longDescription.isEmpty());
}

void tst_TYv3EEP::nameTableIsOneForTheProcess()
{
    QVERIFY(TYV3EEPDescriptor::instance());
    // Two calls give the same pointer, so the table is built once for the process.
    QCOMPARE(TYV3EEPDescriptor::instance(), TYV3EEPDescriptor::instance());
}

void tst_TYv3EEP::frameRateFollowsTheCenterPulse_data()
{
    QTest::addColumn<Values>("unit");
    QTest::addColumn<Values>("change");
    QTest::addColumn<int>("frameRate");
    QTest::addColumn<int>("customFrameRate");
    QTest::addColumn<int>("pending");

    // The first two rows differ only in the change. Writing 5 leaves a frame rate of 1 with
    // nothing pending, while writing 4 keeps 4 with one pending.
    QTest::newRow("560 Hz over a 1520 us pulse falls to 50 Hz")
            << Layout.stored(1, 50, 3, 1520) << Values{{FrameRate, 5}} << 1 << 50 << 0;
    QTest::newRow("333 Hz within a 1520 us pulse")
            << Layout.stored(1, 50, 3, 1520) << Values{{FrameRate, 4}} << 4 << 50 << 1;
    QTest::newRow("custom 600 Hz over a custom 1520 us pulse falls to 396 Hz")
            << Layout.stored(0, 50, 0, 1520) << Values{{FrameRateCustom, 600}} << 0 << 396 << 1;
    // With a negative stored pulse of -1500, writing the center pulse leaves the frame rate at 5
    // and the custom rate at 50.
    QTest::newRow("negative pulse corrects nothing")
            << Layout.stored(5, 50, 2, -1500) << Values{{CenterPulse, 0}} << 5 << 50 << 1;
}

void tst_TYv3EEP::frameRateFollowsTheCenterPulse()
{
    QFETCH(Values, unit);
    QFETCH(Values, change);
    QFETCH(int, frameRate);
    QFETCH(int, customFrameRate);
    QFETCH(int, pending);
    checkFrameRateRule<TYv3EEP>(Layout, unit, change, frameRate, customFrameRate, pending);
}

SERIAL_TEST_MAIN(tst_TYv3EEP)
#include "tst_tyv3eep.moc"
