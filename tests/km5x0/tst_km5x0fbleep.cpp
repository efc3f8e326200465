/*
 * Tests how the KM5x0 parameter set keeps the tail servo frame rate within what the centre pulse
 * allows, on a simulated unit read through readTailServoUnit. Each data row stores a unit's four
 * values, applies one change and compares the resulting fixed and custom frame rates with the
 * number of pending entries. A further test checks that undo reverts both the change and the
 * correction it caused.
 */
#include "serialtestmain.h"
#include "simapplication.h"
#include "tailservounit.h"

#include <km5x0fbleep.h>

#include <QtTest>

namespace {

// The four tail servo parameters, at their EEPROM addresses.
enum TailServoId : quint16 {
    FrameRate = 0x1058,
    FrameRateCustom = 0x105c,
    CenterPulse = 0x1060,
    CenterPulseCustom = 0x1064
};

// A third-generation unit keeps them at their ids.
const TailServoLayout Layout{
        3, FrameRate, FrameRateCustom, CenterPulse, CenterPulseCustom,
        {FrameRate, FrameRateCustom, CenterPulse, CenterPulseCustom}, 50};

using Values = TailServoValues;

} // namespace

Q_DECLARE_METATYPE(Values)

// The tail frame-rate rule of the KM5x0 parameter set, on a simulated unit's values.
class tst_KM5x0FBLEEP : public QObject
{
    Q_OBJECT

private slots:
    void frameRateFollowsTheCenterPulse_data();
    void frameRateFollowsTheCenterPulse();
    void undoTakesBackChangeAndCorrection();

private:
    // Keeps the read parameter set in m_data and reports whether reading produced one.
    bool read(SimulatedDevice &sim);

    KM5x0FBLEEP *m_data = nullptr;
};

bool tst_KM5x0FBLEEP::read(SimulatedDevice &sim)
{
    m_data = readTailServoUnit<KM5x0FBLEEP>(sim, 10000);
    return m_data;
}

void tst_KM5x0FBLEEP::frameRateFollowsTheCenterPulse_data()
{
    QTest::addColumn<Values>("unit");
    QTest::addColumn<Values>("change");
    QTest::addColumn<int>("frameRate");
    QTest::addColumn<int>("customFrameRate");
    QTest::addColumn<int>("pending");

    // Layout.stored takes the fixed rate choice, custom rate, pulse choice and custom pulse, as
    // the row names show: choice 5 is 560 Hz and pulse choice 3 is 1520 us, so the rate is lowered
    // to choice 1, which equals the stored value and leaves nothing pending.
    QTest::newRow("560 Hz over a 1520 us pulse falls to 50 Hz, as stored")
            << Layout.stored(1, 50, 3, 1520) << Values{{FrameRate, 5}} << 1 << 50 << 0;
    QTest::newRow("333 Hz within a 1520 us pulse")
            << Layout.stored(1, 50, 3, 1520) << Values{{FrameRate, 4}} << 4 << 50 << 1;
    QTest::newRow("560 Hz over a 960 us pulse")
            << Layout.stored(1, 50, 1, 1520) << Values{{FrameRate, 5}} << 1 << 50 << 0;
    QTest::newRow("333 Hz within a 960 us pulse")
            << Layout.stored(1, 50, 1, 1520) << Values{{FrameRate, 4}} << 4 << 50 << 1;
    QTest::newRow("560 Hz within a 760 us pulse")
            << Layout.stored(1, 50, 2, 1520) << Values{{FrameRate, 5}} << 5 << 50 << 1;
    QTest::newRow("custom 600 Hz over a custom 1520 us pulse falls to 396 Hz")
            << Layout.stored(0, 50, 0, 1520) << Values{{FrameRateCustom, 600}} << 0 << 396 << 1;
    QTest::newRow("custom 600 Hz within a custom 500 us pulse")
            << Layout.stored(0, 50, 0, 500) << Values{{FrameRateCustom, 600}} << 0 << 600 << 1;
    // Setting pulse choice 3 lowers the earlier rate choice 5 to 1, so two entries are pending:
    // the pulse and the rate.
    QTest::newRow("longer pulse lowers a fixed rate chosen before")
            << Layout.stored(5, 50, 2, 1520) << Values{{CenterPulse, 3}} << 1 << 50 << 2;
    // Guards: each ends without a second correction.
    QTest::newRow("custom rate at the limit stays")
            << Layout.stored(0, 50, 3, 1520) << Values{{FrameRateCustom, 396}} << 0 << 396 << 1;
    QTest::newRow("negative pulse corrects nothing")
            << Layout.stored(5, 50, 2, -1500) << Values{{CenterPulse, 0}} << 5 << 50 << 1;
    QTest::newRow("limit below 50 Hz leaves 50 Hz alone")
            << Layout.stored(1, 50, 2, 25000) << Values{{CenterPulse, 0}} << 1 << 50 << 1;
    QTest::newRow("limit below 50 Hz lowers a fixed rate once")
            << Layout.stored(5, 50, 2, 25000) << Values{{CenterPulse, 0}} << 1 << 50 << 2;
}

void tst_KM5x0FBLEEP::frameRateFollowsTheCenterPulse()
{
    QFETCH(Values, unit);
    QFETCH(Values, change);
    QFETCH(int, frameRate);
    QFETCH(int, customFrameRate);
    QFETCH(int, pending);
    checkFrameRateRule<KM5x0FBLEEP>(Layout, unit, change, frameRate, customFrameRate, pending);
}

void tst_KM5x0FBLEEP::undoTakesBackChangeAndCorrection()
{
    SimulatedDevice sim(Layout.unit(Layout.stored(5, 50, 2, 1520)));
    QVERIFY(read(sim));
    // Autostore is turned off so that the change and its correction stay pending for undo to take
    // back.
    m_data->setAutostore(false);

    // Stored rate 5 with pulse 2 is allowed; pulse 3 forces the rate down to 1, which undo must
    // restore to 5 along with the pulse.
    QVERIFY(m_data->setValue(CenterPulse, 3));
    QCOMPARE(m_data->entryById(FrameRate).value(ZVDataEntry::CurrentValue), 1);
    m_data->undoPendingEntries();
    QCOMPARE(m_data->entryById(FrameRate).value(ZVDataEntry::CurrentValue), 5);
    QCOMPARE(m_data->entryById(CenterPulse).value(ZVDataEntry::CurrentValue), 2);
    QCOMPARE(m_data->pendingEntryCount(), 0);
}

SERIAL_TEST_MAIN(tst_KM5x0FBLEEP)
#include "tst_km5x0fbleep.moc"
