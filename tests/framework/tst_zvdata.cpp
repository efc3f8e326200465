/*
 * Tests ZVData against a simulated unit. It covers reading parameter records block by block with
 * discovery requests, keeping the item model in step, tracking pending changes, and writing them
 * after the autostore delay or on request. It also covers undo and the panels shown on the device
 * for progress and errors. Each test starts a SimulatedDevice fixture, builds a ZVData on its
 * device for one command generation, and reads a range with reload. It then checks the signals,
 * the model, and the requests the unit received, which it takes with takeRequests() and decodes
 * with the helpers below.
 */
#include "runningdevice.h"
#include "serialtestmain.h"
#include "simapplication.h"

#include <simulatedunitfixture.h>

#include <hexbytes.h>
#include <rotavisdevicescope.h>
#include <spyarguments.h>
#include <zvdata.h>
#include <zvdatamodel.h>
#include <zvmessageview.h>

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QSortFilterProxyModel>
#include <QtTest>

#include <memory>

namespace {

using namespace DeviceScenario;

using SimProfiles::parameter;
// The start id of each discovery request is the big-endian 16-bit number in its first two data
// bytes; for example, bytes 00 6E give 110.
QList<int> discoveryStarts(const QList<SimRequest> &requests)
{
    QList<int> starts;
    for (const SimRequest &request : requests) {
        if (request.frame.command == SimAppCommand::Discovery)
            starts.append((quint8(request.frame.data.at(0)) << 8)
                          | quint8(request.frame.data.at(1)));
    }
    return starts;
}

// The values the write requests carried by address, whichever form they took: one
// value (address, 0x01, value) or a batch (0x80 | n, then n address-value pairs). The pairs of
// a batch come in no set order.
struct Writes
{
    // Counts WriteWorking requests, whatever their form.
    int requests = 0;
    // Keyed by address (by id for the fifth generation); values are signed 16-bit, so a later
    // request for the same address overwrites an earlier one.
    QMap<int, int> values;
    // Only batches can clear this; a single-value request counts as well formed.
    bool wellFormed = true;
};

Writes writes(const QList<SimRequest> &requests)
{
    Writes result;
    for (const SimRequest &request : requests) {
        if (request.frame.command != SimAppCommand::WriteWorking)
            continue;
        ++result.requests;
        const QByteArray data = request.frame.data;
        auto u16 = [&](int at) {
            return (quint8(data.at(at)) << 8) | quint8(data.at(at + 1));
        };
        // The single form is 5 bytes with 0x01 third: 02 00 01 00 3C gives address 0x0200 and
        // value 60.
        if (data.size() == 5 && data.at(2) == 0x01) {
            // The qint16 cast keeps negative values: 0xFFFE gives -2.
            result.values.insert(u16(0), qint16(u16(3)));
            continue;
        }
        // The low seven bits give the pair count: header 0x83 means 3 pairs, so 13 bytes in all.
        const int count = quint8(data.at(0)) & 0x7F;
        result.wellFormed &= (quint8(data.at(0)) & 0x80) && data.size() == 1 + 4 * count;
        // Whole 4-byte pairs are decoded even when the header or the size is wrong, so the values
        // can still be compared.
        for (int at = 1; at + 4 <= data.size(); at += 4)
            result.values.insert(u16(at), qint16(u16(at + 2)));
    }
    return result;
}

QList<quint16> ids(const QList<ZVDataEntry> &entries)
{
    QList<quint16> result;
    for (const ZVDataEntry &entry : entries)
        result.append(entry.id());
    return result;
}

// The label argument is the QLabel's object name, searched for inside the device's current widget.
QString panelText(const ZVDevice *device, const char *label)
{
    return device->currentWidget()->findChild<QLabel *>(label)->text();
}

} // namespace

class tst_ZVData : public QObject
{
    Q_OBJECT

private slots:

    void generationFourReadAsksBlocksOfSixteen_data();
    void generationFourReadAsksBlocksOfSixteen();
    void generationFiveReadContinuesAfterTheLastRecord();
    void readWithoutProgressKeepsEntriesAndTellsTheModel();
    void readWithProgressResetsTheModel();
    void readShowsItsProgressPanel();
    void failedReadEndsTheResetAndEjects();
    void failedReadReleasesThePanel();
    void readCoveredByAnotherPageLeavesNoPanelBehind();

    void changeBeforeTheFirstReadIsRefused();
    void changeMakesAnEntryPending();
    void changeToTheCurrentValueStillReportsTheCount();
    void unknownIdIsSkipped();
    void unknownIdShowsTheErrorPanel();
    void threeChangesGiveOneWriteAfterTheThird();
    void autostoreOffWaitsForAnExplicitWrite();
    void switchingAutostoreOnWritesPendingChanges();
    void writeSendsNothing_data();
    void writeSendsNothing();
    void failedWriteKeepsTheChangesPending();
    void failedWriteShowsThePermanentErrorOnce();
    void writeGoesOutInOneCallPerGeneration_data();
    void writeGoesOutInOneCallPerGeneration();
    void undoRestoresTheStoredValues();
    void undoWithNothingLeftStartsNoWrite();
    void writtenRowsAreReportedToTheModel();
};

void tst_ZVData::generationFourReadAsksBlocksOfSixteen_data()
{
    QTest::addColumn<bool>("showProgress");
    QTest::newRow("with progress") << true;
    QTest::newRow("without progress") << false;
}

void tst_ZVData::generationFourReadAsksBlocksOfSixteen()
{
    QFETCH(bool, showProgress);
    SimulatedDevice fixture(QStringLiteral("gen4"), 0);
    QVERIFY(fixture.start());
    ZVData data(fixture.device, ZVData::CommandV4, nullptr);
    QSignalSpy progress(&data, &ZVData::progressViewUpdated);
    QSignalSpy finished(&data, &ZVData::dataUpdateFinished);

    // Reads ids 110 to 310 in blocks of 16.
    data.reload(110, 310, 16, showProgress);

    // Each request starts 16 ids after the one before; the last starts at 302 because 302 + 16
    // passes 310.
    QCOMPARE(discoveryStarts(fixture.takeRequests()),
             QList<int>({110, 126, 142, 158, 174, 190, 206, 222, 238, 254, 270, 286, 302}));
    // Progress is the part of the range passed by the next start, in percent: (126 - 110) * 100 /
    // 200 = 8 after the first block, up to 104 after the last.
    QCOMPARE(firstArguments<quint8>(progress),
             QList<quint8>({8, 16, 24, 32, 40, 48, 56, 64, 72, 80, 88, 96, 104}));
    QCOMPARE(finished.count(), 1);
    QVERIFY(data.isLoaded());
    // The read leaves the device in the Ready state.
    QCOMPARE(fixture.device->currentState(), RotavisDevice::Ready);
    const QList<quint16> read = ids(data.allEntries());
    QCOMPARE(read.first(), quint16(110));
    QCOMPARE(read.last(), quint16(276));
    // The profile has a gap there, so the ids read are the unit's records, not every id in the
    // range.
    QVERIFY(!read.contains(194));
    QCOMPARE(data.entryById(147).def(), 333);
}

void tst_ZVData::generationFiveReadContinuesAfterTheLastRecord()
{
    QList<SimParameter> parameters;
    for (quint16 id = 1000; id < 1020; ++id)
        parameters.append(parameter(id, id, 0, 100, 50, 50));
    parameters << parameter(1040, 1040, 0, 100, 50, 50) << parameter(1041, 1041, 0, 100, 50, 50)
               << parameter(1085, 1085, 0, 100, 50, 50);
    SimulatedDevice fixture(SimProfiles::application(5, parameters), 0);
    QVERIFY(fixture.start());
    ZVData data(fixture.device, ZVData::CommandV5, nullptr);
    QSignalSpy progress(&data, &ZVData::progressViewUpdated);

    // Generation five asks by start id and gets back records rather than a fixed block of ids.
    data.reload(1000, 1080, 16, false);

    // 1000: 16 records; 1016: up to 1041; 1042: only 1085, above the range, so no record and
    // on by 16; 1058 likewise; 1074 the last.
    QCOMPARE(discoveryStarts(fixture.takeRequests()), QList<int>({1000, 1016, 1042, 1058, 1074}));
    // The first value is (1016 - 1000) * 100 / 80 = 20.
    QCOMPARE(firstArguments<quint8>(progress), QList<quint8>({20, 53, 73, 93, 112}));
    // The 20 records from 1000 to 1019 plus 1040 and 1041; 1085 lies past the end of the range.
    QCOMPARE(data.allEntries().size(), 22);
    QVERIFY(!data.entryById(1085).isValid());
    QVERIFY(data.isLoaded());
}

void tst_ZVData::readWithoutProgressKeepsEntriesAndTellsTheModel()
{
    SimulatedDevice fixture(fourParameterUnit(4), 0);
    QVERIFY(fixture.start());
    ZVData data(fixture.device, ZVData::CommandV4, nullptr);
    // Fails the test if the model's signals ever disagree with its rows, counts or indexes.
    QAbstractItemModelTester tester(data.model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The proxy follows the model only through its row signals, so its row count shows the changes
    // were reported.
    QSortFilterProxyModel view;
    view.setSourceModel(data.model());
    data.reload(110, 125, 16, false);
    QCOMPARE(view.rowCount(), 4);

    // The unit now reports 110 with a new value, 111 no more, and a new 120.
    fixture.unit.withState([](SimUnitState &state) {
        state.parameters().load(
                {parameter(110, 0x0200, 0, 100, 50, 7), parameter(112, 0x0202, 0, 1000, 500, 500),
                 parameter(113, 0x0203, 0, 1, 0, 1), parameter(120, 0x0210, 0, 9, 1, 2)});
    });
    QSignalSpy progress(&data, &ZVData::progressViewUpdated);
    QSignalSpy reset(data.model(), &QAbstractItemModel::modelReset);
    data.reload(110, 125, 16, false);

    // A read without progress merges: 111 stays though the unit no longer reports it, 110 takes
    // the new value, and 120 is inserted.
    QCOMPARE(ids(data.allEntries()), QList<quint16>({110, 111, 112, 113, 120}));
    QCOMPARE(view.rowCount(), 5);
    QCOMPARE(view.index(0, ZVDataModel::CurrentValueColumn).data().toInt(), 7);
    // Row 4 is the newly inserted 120, with the stored value 2 that the unit now reports.
    QCOMPARE(view.index(4, ZVDataModel::StoredValueColumn).data().toInt(), 2);
    // 126 is past 125 by one in a range of 15: 100 + 100 / 15.
    QCOMPARE(firstArguments<quint8>(progress), QList<quint8>({106}));
    // The merge reports the changed rows without resetting the model.
    QCOMPARE(reset.count(), 0);
    // No panel is shown for a read without progress.
    QCOMPARE(fixture.device->currentWidget(), nullptr);
}

void tst_ZVData::readWithProgressResetsTheModel()
{
    SimulatedDevice fixture(fourParameterUnit(4), 0);
    QVERIFY(fixture.start());
    ZVData data(fixture.device, ZVData::CommandV4, nullptr);
    QAbstractItemModelTester tester(data.model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    data.reload(110, 125, 16, false);
    fixture.unit.withState([](SimUnitState &state) {
        state.parameters().load({parameter(112, 0x0202, 0, 1000, 500, 500)});
    });
    QSignalSpy aboutToReset(data.model(), &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy reset(data.model(), &QAbstractItemModel::modelReset);
    QSignalSpy changed(&data, &ZVData::entryChanged);
    QSignalSpy pendingEntries(&data, &ZVData::entryPendingChanged);

    // Reads with the trailing arguments left at their defaults.
    data.reload(110, 125);

    // Only the entry the unit still reports is signalled as read.
    QCOMPARE(ids(firstArguments<ZVDataEntry>(changed)), QList<quint16>({112}));
    // Read values are reported once, as values of the unit.
    QCOMPARE(pendingEntries.count(), 0);
    // The model is reset once, and afterwards holds only what this read returned; the earlier
    // entries are gone.
    QCOMPARE(aboutToReset.count(), 1);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(data.model()->rowCount(), 1);
    QCOMPARE(ids(data.allEntries()), QList<quint16>({112}));
}

void tst_ZVData::failedReadEndsTheResetAndEjects()
{
    SimulatedDevice fixture(QStringLiteral("gen4"), 0);
    QVERIFY(fixture.start());
    // Heap-allocated because the driver deletes it together with the ejected device.
    ZVData *data = new ZVData(fixture.device, ZVData::CommandV4, nullptr);
    QAbstractItemModelTester tester(data->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy reset(data->model(), &QAbstractItemModel::modelReset);
    QSignalSpy finished(data, &ZVData::dataUpdateFinished);
    QSignalSpy pendingCount(data, &ZVData::pendingEntryCountChanged);
    // The third block's discovery gets a reply shorter than the ids asked for.
    int blocks = 0;
    // data is the context object, so the connection ends when data is deleted.
    connect(data, &ZVData::progressViewUpdated, data, [&] {
        // The fault is queued after the second block, so the third discovery request gets it.
        if (++blocks == 2)
            fixture.unit.addFault(
                    SimFault::replyData(hex("FF")).onCommand(SimAppCommand::Discovery).times(1));
    });

    data->reload(110, 310);

    // The reset started when the read began is ended even though the read fails, which keeps the
    // model tester satisfied.
    QCOMPARE(reset.count(), 1);
    QCOMPARE(finished.count(), 0);
    // A read that fails after two blocks must not change the count of pending entries.
    QCOMPARE(pendingCount.count(), 0);
    QVERIFY(!data->isLoaded());
    QCOMPARE(fixture.driver.removeCalls(), 1);
    QCOMPARE(fixture.device->currentState(), RotavisDevice::Ejected);
    // The driver deletes the ejected device and with it its data set.
    QTRY_VERIFY(!fixture.device);
}

void tst_ZVData::changeBeforeTheFirstReadIsRefused()
{
    SimulatedDevice fixture(fourParameterUnit(4), 0);
    QVERIFY(fixture.start());
    // Drops the requests made while the fixture started, so the check at the end sees only what
    // ZVData sent.
    fixture.unit.clearRequests();
    ZVData data(fixture.device, ZVData::CommandV4, nullptr);
    QSignalSpy pendingCount(&data, &ZVData::pendingEntryCountChanged);

    // Nothing has been read yet, so there is no entry to change.
    QVERIFY(!data.setValue(110, 60));
    QVERIFY(!data.setValues({{110, 60}, {111, 1}}));

    QCOMPARE(pendingCount.count(), 0);
    QVERIFY(data.allEntries().isEmpty());
    // With nothing pending, the explicit write must send no request.
    data.writePendingEntries();
    QVERIFY(fixture.takeRequests().isEmpty());
}

void tst_ZVData::changeMakesAnEntryPending()
{
    SimulatedDevice fixture(fourParameterUnit(4), 0);
    QVERIFY(fixture.start());
    ZVData data(fixture.device, ZVData::CommandV4, nullptr);
    // Autostore off, so the changes stay pending and nothing is written.
    data.setAutostore(false);
    data.reload(110, 125, 16, false);
    QSignalSpy pendingCount(&data, &ZVData::pendingEntryCountChanged);
    QSignalSpy pendingEntries(&data, &ZVData::entryPendingChanged);
    QSignalSpy changed(&data, &ZVData::entryChanged);
    QSignalSpy defined(&data, &ZVData::entryDefinitionChanged);

    // Both changes are made in one call, so the count is signalled once, with 2.
    QVERIFY(data.setValues({{111, -5}, {110, 60}}));

    QCOMPARE(data.entryById(110).value(ZVDataEntry::CurrentValue), 60);
    // The original value stays the value stored on the unit until a write succeeds.
    QCOMPARE(data.entryById(110).value(ZVDataEntry::OriginalValue), 50);
    QCOMPARE(data.pendingEntryCount(), 2);
    QCOMPARE(firstArguments<int>(pendingCount), QList<int>({2}));
    // 111 was given first, yet here the entries are reported as 110 then 111.
    QCOMPARE(ids(firstArguments<ZVDataEntry>(pendingEntries)), QList<quint16>({110, 111}));
    QCOMPARE(firstArguments<ZVDataEntry>(pendingEntries).at(1).value(), -5);
    // A change is not yet a new value of the unit.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(defined.count(), 0);
}

void tst_ZVData::changeToTheCurrentValueStillReportsTheCount()
{
    SimulatedDevice fixture(fourParameterUnit(4), 0);
    QVERIFY(fixture.start());
    ZVData data(fixture.device, ZVData::CommandV4, nullptr);
    data.reload(110, 125, 16, false);
    QVERIFY(data.setValue(110, 60));
    QSignalSpy pendingCount(&data, &ZVData::pendingEntryCountChanged);
    QSignalSpy pendingEntries(&data, &ZVData::entryPendingChanged);
    QSignalSpy changed(&data, &ZVData::entryChanged);

    // 500 is 112's current value, so no entry becomes pending, but the count is signalled again.
    QVERIFY(data.setValue(112, 500));

    QCOMPARE(firstArguments<int>(pendingCount), QList<int>({1}));
    QCOMPARE(pendingEntries.count(), 0);
    // The unchanged value restarted the autostore delay, which still writes the other one.
    QVERIFY(changed.wait(2000));
    const QList<SimRequest> requests = fixture.takeRequests();
    QCOMPARE(writes(requests).requests, 1);
    QCOMPARE(writes(requests).values, (QMap<int, int>{{0x0200, 60}}));
}

void tst_ZVData::unknownIdIsSkipped()
{
    SimulatedDevice fixture(fourParameterUnit(4), 0);
    QVERIFY(fixture.start());
    ZVData data(fixture.device, ZVData::CommandV4, nullptr);
    data.setAutostore(false);
    data.reload(110, 125, 16, false);

    // 115 lies inside the read range, but the unit has no such record.
    QVERIFY(data.setValues({{110, 60}, {115, 3}, {112, 501}}));

    // 115 is skipped while 110 and 112 still become pending, and the call still returns true.
    QCOMPARE(data.pendingEntryCount(), 2);
    QVERIFY(!data.entryById(115).isValid());
    QCOMPARE(data.entryById(112).value(), 501);
}

void tst_ZVData::threeChangesGiveOneWriteAfterTheThird()
{
    SimulatedDevice fixture(fourParameterUnit(4), 0);
    QVERIFY(fixture.start());
    ZVData data(fixture.device, ZVData::CommandV4, nullptr);
    data.reload(110, 125, 16, false);
    fixture.takeRequests();
    QSignalSpy changed(&data, &ZVData::entryChanged);
    QSignalSpy pendingCount(&data, &ZVData::pendingEntryCountChanged);

    QElapsedTimer clock;
    qint64 thirdChangeAt = -1;
    clock.start();
    QVERIFY(data.setValue(112, 501));
    // Changes come at 0, 400 and 800 ms; each one restarts the autostore delay.
    QTimer::singleShot(400, &data, [&] { data.setValue(110, 60); });
    QTimer::singleShot(800, &data, [&] {
        data.setValue(111, -2);
        thirdChangeAt = clock.elapsed();
    });

    QVERIFY(changed.wait(3000));
    const qint64 writtenAfter = clock.elapsed() - thirdChangeAt;
    QVERIFY2(thirdChangeAt >= 800, qPrintable(QString::number(thirdChangeAt)));
    // The write follows about one second after the last change; 995 allows for timer slack, and
    // 1300 would mean a delay not restarted or a second write.
    QVERIFY2(writtenAfter >= 995 && writtenAfter < 1300, qPrintable(QString::number(writtenAfter)));
    // One request with the three address-value pairs.
    const QList<SimRequest> requests = fixture.takeRequests();
    QCOMPARE(writes(requests).requests, 1);
    QVERIFY(writes(requests).wellFormed);
    QCOMPARE(writes(requests).values, (QMap<int, int>{{0x0200, 60}, {0x0201, -2}, {0x0202, 501}}));
    QCOMPARE(ids(firstArguments<ZVDataEntry>(changed)), QList<quint16>({110, 111, 112}));
    // The count rises with each change and drops to 0 once the single write succeeds.
    QCOMPARE(firstArguments<int>(pendingCount), QList<int>({1, 2, 3, 0}));
    QCOMPARE(data.pendingEntryCount(), 0);
    // After a successful write the written value becomes the original value.
    QCOMPARE(data.entryById(111).value(ZVDataEntry::OriginalValue), -2);
    // Reads the unit's memory directly, at 112's address 0x0202.
    fixture.unit.withState(
            [](SimUnitState &state) { QCOMPARE(state.parameters().value(0x0202), quint16(501)); });
}

void tst_ZVData::autostoreOffWaitsForAnExplicitWrite()
{
    SimulatedDevice fixture(fourParameterUnit(4), 0);
    QVERIFY(fixture.start());
    ZVData data(fixture.device, ZVData::CommandV4, nullptr);
    data.reload(110, 125, 16, false);
    fixture.takeRequests();
    data.setAutostore(false);
    QSignalSpy changed(&data, &ZVData::entryChanged);

    QVERIFY(data.setValue(113, 0));
    // With autostore off, nothing is written even after the delay has passed.
    QVERIFY(!changed.wait(1300));
    QCOMPARE(writes(fixture.takeRequests()).requests, 0);

    // An explicit write runs to its end before it returns, so its request and signal can be
    // checked right after.
    data.writePendingEntries();
    QCOMPARE(writes(fixture.takeRequests()).values, (QMap<int, int>{{0x0203, 0}}));
    QCOMPARE(changed.count(), 1);
}

void tst_ZVData::switchingAutostoreOnWritesPendingChanges()
{
    SimulatedDevice fixture(fourParameterUnit(4), 0);
    QVERIFY(fixture.start());
    ZVData data(fixture.device, ZVData::CommandV4, nullptr);
    data.setAutostore(false);
    data.reload(110, 125, 16, false);
    fixture.takeRequests();
    QVERIFY(data.setValues({{110, 1}, {112, 2}}));
    QSignalSpy changed(&data, &ZVData::entryChanged);

    QElapsedTimer clock;
    clock.start();
    // Turning autostore on starts the delay for the changes already pending; it does not write
    // them at once.
    data.setAutostore(true);

    QVERIFY(changed.wait(3000));
    // Measured from the moment autostore was turned on.
    QVERIFY2(clock.elapsed() >= 995, qPrintable(QString::number(clock.elapsed())));
    const QList<SimRequest> requests = fixture.takeRequests();
    QCOMPARE(writes(requests).requests, 1);
    QCOMPARE(writes(requests).values, (QMap<int, int>{{0x0200, 1}, {0x0202, 2}}));
}

void tst_ZVData::writeSendsNothing_data()
{
    QTest::addColumn<bool>("pending");
    QTest::newRow("nothing pending") << false;
    // An operation still holds the ejected device: the change, written by autostore or on
    // request, no longer goes out.
    QTest::newRow("unit ejected") << true;
}

void tst_ZVData::writeSendsNothing()
{
    QFETCH(bool, pending);
    SimulatedDevice fixture(fourParameterUnit(4), 0);
    QVERIFY(fixture.start());
    ZVData data(fixture.device, ZVData::CommandV4, nullptr);
    data.reload(110, 125, 16, false);
    std::unique_ptr<RotavisDeviceScope> operation;
    if (pending) {
        QVERIFY(data.setValue(112, 501));
        // The scope is taken before the eject, so the device is still there when the write is
        // asked for.
        operation = std::make_unique<RotavisDeviceScope>(fixture.device);
        fixture.device->ejectDevice();
    }
    fixture.takeRequests();
    QSignalSpy pendingCount(&data, &ZVData::pendingEntryCountChanged);
    QSignalSpy changed(&data, &ZVData::entryChanged);
    QSignalSpy pendingEntries(&data, &ZVData::entryPendingChanged);

    data.writePendingEntries();

    QVERIFY(fixture.takeRequests().isEmpty());
    // Neither case may emit any of the three signals.
    QCOMPARE(pendingCount.count() + changed.count() + pendingEntries.count(), 0);
    // The change made before the eject is still counted as pending.
    QCOMPARE(data.pendingEntryCount(), pending ? 1 : 0);
}

void tst_ZVData::failedWriteKeepsTheChangesPending()
{
    SimulatedDevice fixture(fourParameterUnit(4), 0);
    QVERIFY(fixture.start());
    ZVData data(fixture.device, ZVData::CommandV4, nullptr);
    data.setAutostore(false);
    data.reload(110, 125, 16, false);
    QVERIFY(data.setValues({{110, 1}, {112, 2}}));
    // The fault answers one write with a reply that the write takes as failure.
    fixture.unit.addFault(
            SimFault::replyData(hex("01")).onCommand(SimAppCommand::WriteWorking).times(1));
    QSignalSpy pendingCount(&data, &ZVData::pendingEntryCountChanged);
    QSignalSpy changed(&data, &ZVData::entryChanged);
    QSignalSpy pendingEntries(&data, &ZVData::entryPendingChanged);

    data.writePendingEntries();

    QCOMPARE(writes(fixture.takeRequests()).requests, 1);
    QCOMPARE(data.pendingEntryCount(), 2);
    // The original value is unchanged, since the write did not succeed.
    QCOMPARE(data.entryById(110).value(ZVDataEntry::OriginalValue), 50);
    QCOMPARE(pendingCount.count() + changed.count() + pendingEntries.count(), 0);
    // A failed write does not eject the device, unlike a failed read.
    QCOMPARE(fixture.device->currentState(), RotavisDevice::Ready);

    // Nothing was marked stored, so the next write sends both again.
    data.writePendingEntries();
    const QList<SimRequest> requests = fixture.takeRequests();
    QCOMPARE(writes(requests).requests, 1);
    QCOMPARE(writes(requests).values, (QMap<int, int>{{0x0200, 1}, {0x0202, 2}}));
    QCOMPARE(data.pendingEntryCount(), 0);
}

void tst_ZVData::writeGoesOutInOneCallPerGeneration_data()
{
    QTest::addColumn<int>("generation");
    QTest::addColumn<int>("requests");
    QTest::addColumn<int>("firstAddress");
    // Generations 1 and 2 write one value per request; from 3 on up to 15 pairs in one. The
    // fifth generation's records carry no address: it writes by id.
    QTest::newRow("1") << 1 << 2 << 0x0200;
    // Two requests here because each of the two values goes out in its own single-value request.
    QTest::newRow("2") << 2 << 2 << 0x0200;
    QTest::newRow("3") << 3 << 1 << 0x0200;
    QTest::newRow("4") << 4 << 1 << 0x0200;
    QTest::newRow("5") << 5 << 1 << 110;
}

void tst_ZVData::writeGoesOutInOneCallPerGeneration()
{
    QFETCH(int, generation);
    QFETCH(int, requests);
    QFETCH(int, firstAddress);
    SimulatedDevice fixture(fourParameterUnit(generation), 0);
    QVERIFY(fixture.start());
    ZVData data(fixture.device, ZVData::Command(generation - 1), nullptr);
    data.setAutostore(false);
    data.reload(110, 125, 16, false);
    QCOMPARE(data.allEntries().size(), 4);
    fixture.takeRequests();
    QVERIFY(data.setValues({{110, 1}, {112, 2}}));

    data.writePendingEntries();

    const Writes written = writes(fixture.takeRequests());
    QCOMPARE(written.requests, requests);
    QVERIFY(written.wellFormed);
    // The entries 110 and 112 sit two apart, both in address and in id.
    QCOMPARE(written.values, (QMap<int, int>{{firstAddress, 1}, {firstAddress + 2, 2}}));
    QCOMPARE(data.pendingEntryCount(), 0);
}

void tst_ZVData::undoRestoresTheStoredValues()
{
    SimulatedDevice fixture(fourParameterUnit(4), 0);
    QVERIFY(fixture.start());
    ZVData data(fixture.device, ZVData::CommandV4, nullptr);
    data.setAutostore(false);
    data.reload(110, 125, 16, false);
    QVERIFY(data.setValues({{110, 1}, {113, 0}}));
    QSignalSpy pendingCount(&data, &ZVData::pendingEntryCountChanged);
    QSignalSpy pendingEntries(&data, &ZVData::entryPendingChanged);

    // Undo sends no request and returns each entry to its original value.
    data.undoPendingEntries();

    QCOMPARE(data.entryById(110).value(), 50);
    QCOMPARE(data.entryById(113).value(), 1);
    QCOMPARE(data.pendingEntryCount(), 0);
    QCOMPARE(firstArguments<int>(pendingCount), QList<int>({0}));
    // Each entry that stopped being pending is reported.
    QCOMPARE(ids(firstArguments<ZVDataEntry>(pendingEntries)), QList<quint16>({110, 113}));
    QCOMPARE(writes(fixture.takeRequests()).requests, 0);
}

void tst_ZVData::undoWithNothingLeftStartsNoWrite()
{
    SimulatedDevice fixture(fourParameterUnit(4), 0);
    QVERIFY(fixture.start());
    ZVData data(fixture.device, ZVData::CommandV4, nullptr);
    data.reload(110, 125, 16, false);
    fixture.takeRequests();
    QVERIFY(data.setValue(110, 1));
    QSignalSpy changed(&data, &ZVData::entryChanged);

    // Undo also drops the write that the autostore delay had scheduled.
    data.undoPendingEntries();

    // 1300 ms is past the one-second autostore delay, so a scheduled write would have shown by
    // now.
    QVERIFY(!changed.wait(1300));
    QCOMPARE(writes(fixture.takeRequests()).requests, 0);
}

void tst_ZVData::writtenRowsAreReportedToTheModel()
{
    SimulatedDevice fixture(fourParameterUnit(4), 0);
    QVERIFY(fixture.start());
    ZVData data(fixture.device, ZVData::CommandV4, nullptr);
    data.setAutostore(false);
    data.reload(110, 125, 16, false);
    QVERIFY(data.setValue(112, 7));
    QSignalSpy rowsChanged(data.model(), &QAbstractItemModel::dataChanged);
    QSignalSpy changed(&data, &ZVData::entryChanged);
    QSignalSpy pendingEntries(&data, &ZVData::entryPendingChanged);

    data.writePendingEntries();

    // One signal covering a single row: 112 is the third of 110 to 113, row 2, and it spans
    // columns 0 to 6.
    QCOMPARE(rowsChanged.count(), 1);
    const QModelIndex topLeft = rowsChanged.at(0).at(0).toModelIndex();
    const QModelIndex bottomRight = rowsChanged.at(0).at(1).toModelIndex();
    QCOMPARE(topLeft.row(), 2);
    QCOMPARE(bottomRight.row(), 2);
    QCOMPARE(topLeft.column(), 0);
    QCOMPARE(bottomRight.column(), 6);
    // The written value is now reported as the entry's original value.
    QCOMPARE(firstArguments<ZVDataEntry>(changed).at(0).value(ZVDataEntry::OriginalValue), 7);
    // Written values are reported once, as values of the unit.
    QCOMPARE(pendingEntries.count(), 0);
}

void tst_ZVData::readShowsItsProgressPanel()
{
    SimulatedDevice fixture(QStringLiteral("gen4"), 0);
    QVERIFY(fixture.start());
    // The device is the page's parent; the page becomes the view that the progress panel covers.
    TestPage *page = new TestPage(fixture.device);
    fixture.device->setMainView(page);
    ZVData data(fixture.device, ZVData::CommandV4, nullptr);
    // A snapshot of the panel taken at each progress signal.
    struct Seen
    {
        ZVMessageView::Type type;
        QString header, task, description;
        int bar;
    };
    QList<Seen> seen;
    connect(&data, &ZVData::progressViewUpdated, this, [&] {
        seen.append({panelType(fixture.device), panelText(fixture.device, "lblHeader"),
                     panelText(fixture.device, "lblTask"),
                     panelText(fixture.device, "lblDescription"),
                     fixture.device->currentWidget()->findChild<QProgressBar *>()->value()});
    });

    data.reload(110, 310);

    // One snapshot per block, 13 in all.
    QCOMPARE(seen.size(), 13);
    QCOMPARE(seen.first().type, ZVMessageView::Progress);
    QCOMPARE(seen.first().header, QStringLiteral("Collecting Information"));
    QCOMPARE(seen.first().task, QStringLiteral("Reading data from device..."));
    QCOMPARE(seen.first().description,
             QStringLiteral("Reading setup data - please wait.\nThis Window will be closed "
                            "automatically when finished."));
    QCOMPARE(seen.first().bar, 8);
    QCOMPARE(seen.at(11).bar, 96);
    // The last level, 104, fills the bar.
    QCOMPARE(seen.last().bar, 100);
    // Once the read ends, the page the panel covered is shown again.
    QCOMPARE(fixture.device->currentWidget(), page);
}

void tst_ZVData::failedReadReleasesThePanel()
{
    SimulatedDevice fixture(QStringLiteral("gen4"), 0);
    QVERIFY(fixture.start());
    TestPage *page = new TestPage(fixture.device);
    fixture.device->setMainView(page);
    ZVData *data = new ZVData(fixture.device, ZVData::CommandV4, nullptr);
    QPointer<QWidget> panel;
    // Adds a single-use fault at each progress signal, so the second block's reply is the one that
    // fails.
    connect(data, &ZVData::progressViewUpdated, data, [&] {
        panel = fixture.device->currentWidget();
        fixture.unit.addFault(
                SimFault::replyData(hex("FF")).onCommand(SimAppCommand::Discovery).times(1));
    });

    data->reload(110, 310);

    QVERIFY(panel);
    // The captured widget is the progress panel, not the page beneath it.
    QVERIFY(panel != page);
    QCOMPARE(fixture.device->currentWidget(), page);
    // The panel is deleted later from the event loop, so the pointer is watched with QTRY.
    QTRY_VERIFY(!panel);
    QTRY_VERIFY(fixture.ejected());
}

// Another page overrides the read's panel while the read runs; when it is done, the page
// below the read's panel returns, not the finished panel.
void tst_ZVData::readCoveredByAnotherPageLeavesNoPanelBehind()
{
    SimulatedDevice fixture(QStringLiteral("gen4"), 0);
    QVERIFY(fixture.start());
    TestPage *page = new TestPage(fixture.device);
    fixture.device->setMainView(page);
    // Not shown at the end, so the device does not free it.
    TestPage cover(fixture.device);
    ZVData data(fixture.device, ZVData::CommandV4, nullptr);
    connect(&data, &ZVData::progressViewUpdated, &cover, [&] {
        // Overrides the view only once, at the first block; later blocks find the cover already
        // shown.
        if (fixture.device->currentWidget() != &cover)
            page->overrideView(&cover);
    });

    data.reload(110, 310);

    QVERIFY(data.isLoaded());
    // The cover is still on top when the read ends.
    QCOMPARE(fixture.device->currentWidget(), &cover);
    cover.restoreView();
    QCOMPARE(fixture.device->currentWidget(), page);
}

void tst_ZVData::unknownIdShowsTheErrorPanel()
{
    SimulatedDevice fixture(fourParameterUnit(4), 0);
    QVERIFY(fixture.start());
    fixture.device->setMainView(new TestPage(fixture.device));
    ZVData data(fixture.device, ZVData::CommandV4, nullptr);
    data.setAutostore(false);
    data.reload(110, 125, 16, false);

    // Unknown id 300 lies outside the read range; with a main view set, it brings up an error
    // panel.
    QVERIFY(data.setValues({{110, 60}, {300, 3}}));

    QCOMPARE(panelType(fixture.device), ZVMessageView::Error);
    QCOMPARE(panelText(fixture.device, "lblTask"), QStringLiteral("Problem while writing data"));
    QCOMPARE(panelText(fixture.device, "lblDescription"),
             QStringLiteral("An error occured when trying to write a setting to the device.\n "
                            "Parameter with Id 300 does not exist!"));
    // The known entry in the same call is still changed.
    QCOMPARE(data.entryById(110).value(), 60);
}

void tst_ZVData::failedWriteShowsThePermanentErrorOnce()
{
    SimulatedDevice fixture(fourParameterUnit(4), 0);
    QVERIFY(fixture.start());
    fixture.device->setMainView(new TestPage(fixture.device));
    ZVData data(fixture.device, ZVData::CommandV4, nullptr);
    data.reload(110, 125, 16, false);
    fixture.unit.addFault(
            SimFault::replyData(hex("01")).onCommand(SimAppCommand::WriteWorking).times(1));
    QSignalSpy widgetChanges(fixture.device, &RotavisDevice::deviceChanged);
    QSignalSpy changed(&data, &ZVData::entryChanged);

    QVERIFY(data.setValues({{110, 1}, {112, 2}}));
    // The autostore write fails; nothing is tried again until the next change.
    QTRY_COMPARE(widgetChanges.count(), 1);
    // No retry is made after the failure; the changes stay pending until the next change.
    QVERIFY(!changed.wait(1300));

    // The signal's argument names the kind of change, here a widget change.
    QCOMPARE(widgetChanges.at(0).at(0).toInt(), int(RotavisDevice::WidgetChanged));
    QCOMPARE(panelType(fixture.device), ZVMessageView::Error);
    QCOMPARE(panelText(fixture.device, "lblTask"), QStringLiteral("Problem while writing data"));
    QCOMPARE(panelText(fixture.device, "lblDescription"),
             QStringLiteral("A permanent error occured while trying to write data to the "
                            "device.\nPlease check all connections and try again or contact "
                            "service."));
    QCOMPARE(writes(fixture.takeRequests()).requests, 1);
    // Both values are still pending after the failed write.
    QCOMPARE(data.pendingEntryCount(), 2);
}

SERIAL_TEST_MAIN(tst_ZVData)
#include "tst_zvdata.moc"
