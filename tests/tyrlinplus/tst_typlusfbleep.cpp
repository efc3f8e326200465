/*
 * Checks the rule that keeps the tail servo's frame rate within what its center pulse allows, on a
 * TYPlusFBLEEP read from a simulated unit. Each test builds a SimulatedDevice from a profile,
 * reads it through read() and then changes values. With autostore off, the test looks at the
 * corrected entries and the pending count; with autostore on, it looks at the write requests the
 * simulator received.
 */
#include "serialtestmain.h"
#include "simapplication.h"
#include "tailservounit.h"

#include <typlusfbleep.h>

#include <QtTest>

namespace {

// The four tail servo parameters, at addresses of their own.
enum TailServoId : quint16 {
    Frequency = 146,
    FrequencyCustom = 147,
    CenterPulse = 148,
    CenterPulseCustom = 149
};

// The four ids pair in order with the addresses in braces; the write test relies on Frequency
// going out at 0x0400 and CenterPulse at 0x0402.
const TailServoLayout Layout{
        4, Frequency, FrequencyCustom, CenterPulse, CenterPulseCustom,
        {0x0400, 0x0401, 0x0402, 0x0403}, 333};

using Values = TailServoValues;

} // namespace

// Lets TailServoValues serve as a column type for QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(Values)

// The tail frame-rate rule of the FBL 3.2-4.2 parameter set, on a simulated unit's values.
class tst_TYPlusFBLEEP : public QObject
{
    Q_OBJECT

private slots:
    void frameRateFollowsTheCenterPulse_data();
    void frameRateFollowsTheCenterPulse();
    void unitWithoutTheTailServoCorrectsNothing();
    void changeAndCorrectionAreWrittenTogether();

private:
    bool read(SimulatedDevice &sim);

    TYPlusFBLEEP *m_data = nullptr;
};

// Keeps the data object read from the unit in m_data for the test that follows; a null result
// fails the caller's QVERIFY.
bool tst_TYPlusFBLEEP::read(SimulatedDevice &sim)
{
    m_data = readTailServoUnit<TYPlusFBLEEP>(sim, 5000);
    return m_data;
}

// The arguments of stored() follow the ids in order. As the row names read, Frequency 1, 4 and 5
// are 50, 333 and 560 Hz, CenterPulse 1, 2 and 3 are 960, 760 and 1520 us, and 0 picks the custom
// pulse. The expected rates agree with a limit of 1000000 / (pulse + 1000) Hz rounded down: 1520
// us gives 396, 1500 gives 400 and 25000 gives 38.
void tst_TYPlusFBLEEP::frameRateFollowsTheCenterPulse_data()
{
    QTest::addColumn<Values>("unit");
    QTest::addColumn<Values>("change");
    QTest::addColumn<int>("frequency");
    QTest::addColumn<int>("customFrequency");
    // Entries changed and unwritten: 1 for the change alone, 2 when the rule also corrected
    // another entry, and 0 when the correction put the only changed entry back to its stored
    // value.
    QTest::addColumn<int>("pending");

    // 560 Hz does not fit under 1520 us (limit 396 Hz), so Frequency goes back to 1, which the
    // unit already holds, and nothing is pending.
    QTest::newRow("560 Hz over a 1520 us pulse falls to 50 Hz, as stored")
            << Layout.stored(1, 333, 3, 1520) << Values{{Frequency, 5}} << 1 << 333 << 0;
    QTest::newRow("560 Hz within a 760 us pulse")
            << Layout.stored(1, 333, 2, 1520) << Values{{Frequency, 5}} << 5 << 333 << 1;
    QTest::newRow("560 Hz over a 960 us pulse")
            << Layout.stored(1, 333, 1, 1520) << Values{{Frequency, 5}} << 1 << 333 << 0;
    QTest::newRow("333 Hz within a 1520 us pulse")
            << Layout.stored(1, 333, 3, 1520) << Values{{Frequency, 4}} << 4 << 333 << 1;
    QTest::newRow("333 Hz within a 960 us pulse")
            << Layout.stored(1, 333, 1, 1520) << Values{{Frequency, 4}} << 4 << 333 << 1;
    // 400 Hz is above the 396 Hz limit of 1520 us and is cut to it; the custom entry is the only
    // one changed, so one is pending.
    QTest::newRow("custom 400 Hz over a 1520 us pulse falls to the limit")
            << Layout.stored(0, 333, 3, 1520) << Values{{FrequencyCustom, 400}} << 0 << 396 << 1;
    QTest::newRow("custom rate at the limit")
            << Layout.stored(0, 333, 3, 1520) << Values{{FrequencyCustom, 396}} << 0 << 396 << 1;
    QTest::newRow("custom rate over a custom 1500 us pulse")
            << Layout.stored(0, 333, 0, 1000) << Values{{CenterPulseCustom, 1500}, {FrequencyCustom, 401}}
            << 0 << 400 << 2;
    QTest::newRow("longer pulse lowers a fixed rate chosen before")
            << Layout.stored(5, 333, 2, 1520) << Values{{CenterPulse, 3}} << 1 << 333 << 2;
    // A custom pulse the rule cannot work with.
    QTest::newRow("no pulse at -1000 us")
            << Layout.stored(5, 333, 2, -1000) << Values{{CenterPulse, 0}} << 5 << 333 << 1;
    QTest::newRow("negative pulse")
            << Layout.stored(5, 333, 2, -1500) << Values{{CenterPulse, 0}} << 5 << 333 << 1;
    // 25000 us gives a limit of 38 Hz, below the lowest fixed rate: a fixed rate is lowered to 50
    // Hz and no further, while a custom rate is cut to 38.
    QTest::newRow("limit below 50 Hz lowers a fixed rate once")
            << Layout.stored(5, 333, 2, 25000) << Values{{CenterPulse, 0}} << 1 << 333 << 2;
    QTest::newRow("limit below 50 Hz leaves 50 Hz alone")
            << Layout.stored(1, 333, 2, 25000) << Values{{CenterPulse, 0}} << 1 << 333 << 1;
    QTest::newRow("limit below 50 Hz for a custom rate")
            << Layout.stored(0, 333, 2, 25000) << Values{{CenterPulse, 0}} << 0 << 38 << 2;
}

void tst_TYPlusFBLEEP::frameRateFollowsTheCenterPulse()
{
    QFETCH(Values, unit);
    QFETCH(Values, change);
    QFETCH(int, frequency);
    QFETCH(int, customFrequency);
    QFETCH(int, pending);
    SimulatedDevice sim(Layout.unit(unit));
    QVERIFY(read(sim));
    // Without autostore the changes stay pending, so the count below is the number of entries the
    // change and its correction touched.
    m_data->setAutostore(false);

    // The correction is made before the change returns.
    QVERIFY(m_data->setValues(change));
    QCOMPARE(m_data->entryById(Frequency).value(ZVDataEntry::CurrentValue), frequency);
    QCOMPARE(m_data->entryById(FrequencyCustom).value(ZVDataEntry::CurrentValue), customFrequency);
    QCOMPARE(m_data->pendingEntryCount(), pending);
    // A second pass must find nothing left to correct.
    QVERIFY(!m_data->solveConstrains());
}

void tst_TYPlusFBLEEP::unitWithoutTheTailServoCorrectsNothing()
{
    using SimProfiles::parameter;
    // The profile holds only parameter 150 and none of the tail servo ids, so the rule has nothing
    // to act on and the change alone stays pending.
    SimulatedDevice sim(SimProfiles::application(4, {parameter(150, 150, 0, 5, 0, 0)}));
    QVERIFY(read(sim));
    m_data->setAutostore(false);

    QVERIFY(m_data->setValue(150, 3));
    QVERIFY(!m_data->solveConstrains());
    QCOMPARE(m_data->pendingEntryCount(), 1);
}

void tst_TYPlusFBLEEP::changeAndCorrectionAreWrittenTogether()
{
    SimulatedDevice sim(Layout.unit(Layout.stored(5, 333, 2, 1520)));
    QVERIFY(read(sim));
    m_data->setAutostore(true);
    // Drops the requests of the initial read, so only those caused by the change below are
    // counted.
    sim.takeRequests();
    QSignalSpy count(m_data, &ZVData::pendingEntryCountChanged);

    QVERIFY(m_data->setValue(CenterPulse, 3));
    // With autostore on, the count falls to zero once the write is done; the wait allows up to
    // 5000 ms.
    QTRY_COMPARE_WITH_TIMEOUT(m_data->pendingEntryCount(), 0, 5000);
    QList<QByteArray> writes;
    for (const SimRequest &request : sim.takeRequests()) {
        if (request.frame.command == SimAppCommand::WriteWorking)
            writes << request.frame.data;
    }
    // One request of two address-value pairs: 0x402 = 3 and 0x400 = 1, in either order.
    QCOMPARE(writes.size(), 1);
    // Drops the first byte, leaving the address-value pairs; the pairs have no fixed order, so two
    // forms are accepted below.
    const QByteArray pairs = writes.first().mid(1);
    QCOMPARE(quint8(writes.first().at(0)), quint8(0x82));
    QVERIFY(pairs == QByteArray::fromHex("0402000304000001")
            || pairs == QByteArray::fromHex("0400000104020003"));
}

SERIAL_TEST_MAIN(tst_TYPlusFBLEEP)
#include "tst_typlusfbleep.moc"
