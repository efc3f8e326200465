// A serial device with its data set against simulated units, as a device plug-in runs it:
// identity, keep-alive, first read, autostore, undo, a failed write and an unplugged unit.

#include "runningdevice.h"
#include "serialtestmain.h"
#include "simapplication.h"

#include <hexbytes.h>
#include <zvdata.h>
#include <zvdatamodel.h>

#include <QElapsedTimer>
#include <QtTest>

using namespace DeviceScenario;

// Each slot builds its own RunningDevice from fourParameterUnit, so nothing carries from one test
// to the next. A slot with a matching _data slot runs once per generation row.
class tst_ZVDeviceData : public QObject
{
    Q_OBJECT

private slots:
    void keepAliveEveryHundredMilliseconds();
    void firstReadShowsProgressAndFillsTheModel();
    void threeChangesGoOutInOneAutostoreWrite_data() { addGenerations(); }
    void threeChangesGoOutInOneAutostoreWrite();
    void pageIsToldOfEachChangeOnce();
    void undoLeavesNothingToWrite_data() { addGenerations(); }
    void undoLeavesNothingToWrite();
    void failedWriteKeepsTheChangesAndShowsTheError_data() { addGenerations(); }
    void failedWriteKeepsTheChangesAndShowsTheError();
    void unpluggedUnitIsEjected_data() { addGenerations(); }
    void unpluggedUnitIsEjected();

private:
    void addGenerations();
};

// The generation table shared by the _data slots has one row for each generation from 1 to 5, and
// each body reads it with QFETCH(int, generation). Naming a row "generation N" makes a failure
// show which generation broke.
void tst_ZVDeviceData::addGenerations()
{
    QTest::addColumn<int>("generation");
    for (int generation = 1; generation <= 5; ++generation)
        QTest::addRow("generation %d", generation) << generation;
}

void tst_ZVDeviceData::keepAliveEveryHundredMilliseconds()
{
    RunningDevice unit(fourParameterUnit(4));
    QVERIFY(unit.start());
    // The count is taken after start, so polls made while starting are not among the ten awaited.
    const int first = unit.sim.device->verifyCalls();
    QElapsedTimer clock;
    clock.start();

    // The 3000 ms wait is longer than the 1800 ms bound checked below. A slow poll rate therefore
    // shows up as an elapsed value in the failure message rather than as a time-out.
    QTRY_VERIFY_WITH_TIMEOUT(unit.sim.device->verifyCalls() >= first + 10, 3000);

    // Ten polls, each 100 ms after the one before ended.
    QVERIFY2(clock.elapsed() >= 900 && clock.elapsed() < 1800,
             qPrintable(QString::number(clock.elapsed())));
    // Keep-alive polling alone leaves the device Initializing; in the next test the first read is
    // what reaches Ready.
    QCOMPARE(unit.sim.device->currentState(), RotavisDevice::Initializing);
}

void tst_ZVDeviceData::firstReadShowsProgressAndFillsTheModel()
{
    RunningDevice unit(fourParameterUnit(4));
    QVERIFY(unit.start());
    QList<ZVMessageView::Type> shown;
    // The panel type is recorded at every progress update. The comparison below then proves there
    // was exactly one update and that the Progress panel showed it.
    connect(unit.data, &ZVData::progressViewUpdated, this,
            [&] { shown.append(panelType(unit.sim.device)); });
    QSignalSpy defined(unit.sim.device, &ZVDevice::entryDefinitionChanged);

    QVERIFY(unit.readFirst());

    QCOMPARE(shown, QList<ZVMessageView::Type>({ZVMessageView::Progress}));
    QCOMPARE(unit.sim.device->currentWidget(), unit.page);
    QCOMPARE(unit.sim.device->currentState(), RotavisDevice::Ready);
    QCOMPARE(unit.data->model()->rowCount(), 4);
    QCOMPARE(unit.data->model()->index(1, ZVDataModel::MinimumColumn).data().toInt(), -100);
    // The device reports one definition signal per entry, so the four entries of the unit give
    // four signals.
    QCOMPARE(defined.count(), 4);
}

void tst_ZVDeviceData::threeChangesGoOutInOneAutostoreWrite()
{
    QFETCH(int, generation);
    RunningDevice unit(fourParameterUnit(generation));
    QVERIFY(unit.start());
    QVERIFY(unit.readFirst());
    // Requests from start and the first read are dropped, so takeRequests below holds only the
    // autostore traffic.
    unit.sim.unit.clearRequests();
    QSignalSpy pendingEntries(unit.sim.device, &ZVDevice::entryPendingChanged);
    QSignalSpy changed(unit.sim.device, &ZVDevice::entryChanged);

    // The three changes are made back to back with no wait in between. After the single
    // changed.wait, the counts check that all three went out in one write call and that each entry
    // signalled once.
    QVERIFY(unit.data->setValue(110, 1));
    QVERIFY(unit.data->setValue(111, -1));
    QVERIFY(unit.data->setValue(112, 999));
    QVERIFY(changed.wait(3000));

    // One write call: one request per value before the third generation, one batch after.
    QCOMPARE(countCommand(unit.sim.takeRequests(), SimAppCommand::WriteWorking),
             generation < 3 ? 3 : 1);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(pendingEntries.count(), 3);
    QCOMPARE(unit.data->pendingEntryCount(), 0);
    // Generation 5 keeps values at their ids, so 110 to 112. The other generations keep them from
    // 0x0200 on, one word per id in the same order.
    const quint16 address = generation == 5 ? 110 : 0x0200;
    unit.sim.unit.withState([&](SimUnitState &state) {
        QCOMPARE(state.parameters().value(address), quint16(1));
        // Writing -1 to a 16-bit word reads back as 0xFFFF in two's complement.
        QCOMPARE(state.parameters().value(address + 1), quint16(0xFFFF));
        QCOMPARE(state.parameters().value(address + 2), quint16(999));
    });
}

void tst_ZVDeviceData::pageIsToldOfEachChangeOnce()
{
    RunningDevice unit(fourParameterUnit(4));
    QVERIFY(unit.start());
    QVERIFY(unit.readFirst());
    // With autostore off, changes stay pending until writePendingEntries or undoPendingEntries is
    // called below.
    unit.data->setAutostore(false);
    // The first read has already told the page of all four ids, each once.
    QCOMPARE(unit.page->told, (QList<quint16>{110, 111, 112, 113}));

    unit.page->told.clear();
    QVERIFY(unit.data->setValues({{110, 1}, {112, 7}}));
    QCOMPARE(unit.page->told, (QList<quint16>{110, 112}));

    unit.page->told.clear();
    unit.data->writePendingEntries();
    QCOMPARE(unit.page->told, (QList<quint16>{110, 112}));

    unit.page->told.clear();
    QVERIFY(unit.data->setValue(111, 5));
    unit.data->undoPendingEntries();
    // Setting 111 tells the page once and undoing it tells it again, so 111 appears twice.
    QCOMPARE(unit.page->told, (QList<quint16>{111, 111}));
}

void tst_ZVDeviceData::undoLeavesNothingToWrite()
{
    QFETCH(int, generation);
    RunningDevice unit(fourParameterUnit(generation));
    QVERIFY(unit.start());
    QVERIFY(unit.readFirst());
    unit.sim.unit.clearRequests();
    QVERIFY(unit.data->setValues({{110, 1}, {113, 0}}));
    // pendingCounts.last() is the latest pending count the page was given: two, one each for 110
    // and 113.
    QCOMPARE(unit.page->pendingCounts.last(), 2);

    QSignalSpy changed(unit.sim.device, &ZVDevice::entryChanged);

    unit.data->undoPendingEntries();

    QCOMPARE(unit.page->pendingCounts.last(), 0);
    // 113 was set to 0 and then undone, so it shows its read value 1 again.
    QCOMPARE(unit.data->entryById(113).value(), 1);
    // 1300 ms without entryChanged shows that the undo left no autostore write to send. A
    // WriteWorking count of zero shows nothing reached the unit either.
    QVERIFY(!changed.wait(1300));
    QCOMPARE(countCommand(unit.sim.takeRequests(), SimAppCommand::WriteWorking), 0);
}

void tst_ZVDeviceData::failedWriteKeepsTheChangesAndShowsTheError()
{
    QFETCH(int, generation);
    RunningDevice unit(fourParameterUnit(generation));
    QVERIFY(unit.start());
    QVERIFY(unit.readFirst());
    // The fault replaces the reply to every WriteWorking request with one byte and stays until
    // clearFaults below. Each autostore write in between therefore fails.
    unit.sim.unit.addFault(SimFault::replyData(hex("01")).onCommand(SimAppCommand::WriteWorking));
    QSignalSpy widgets(unit.sim.device, &RotavisDevice::deviceChanged);

    QVERIFY(unit.data->setValues({{110, 1}, {112, 2}}));
    // A single deviceChanged is the device switching to the error panel.
    QTRY_COMPARE_WITH_TIMEOUT(widgets.count(), 1, 3000);

    QCOMPARE(panelType(unit.sim.device), ZVMessageView::Error);
    QCOMPARE(unit.data->pendingEntryCount(), 2);
    QCOMPARE(unit.page->pendingCounts.last(), 2);

    // Once the unit accepts writes again, the next write stores both.
    unit.sim.unit.clearFaults();
    // The count is read right after the call with no wait, so the write has finished by the time
    // writePendingEntries returns.
    unit.data->writePendingEntries();
    QCOMPARE(unit.data->pendingEntryCount(), 0);
}

void tst_ZVDeviceData::unpluggedUnitIsEjected()
{
    QFETCH(int, generation);
    RunningDevice unit(fourParameterUnit(generation));
    QVERIFY(unit.start());
    QVERIFY(unit.readFirst());
    QElapsedTimer clock;
    clock.start();

    unit.sim.unit.unplug();

    // The poll's attempts fail, at most one wait each, 100 ms after the last poll.
    QTRY_VERIFY_WITH_TIMEOUT(unit.sim.ejected(), 5000);
    // The 300 ms added to the bound is slack for a loaded machine.
    QVERIFY2(clock.elapsed() < 100 + (Retries + 1) * TimeoutMs + 300,
             qPrintable(QString::number(clock.elapsed())));
    // The driver is asked to remove the device once, not once per failed attempt.
    QCOMPARE(unit.sim.driver.removeCalls(), 1);
}

SERIAL_TEST_MAIN(tst_ZVDeviceData)
#include "tst_zvdevicedata.moc"
