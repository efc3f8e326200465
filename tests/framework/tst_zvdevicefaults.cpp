// Faults on the line during a device's verification, first read and autostore write: the
// device gives up within its time-outs, keeps what is pending and finds the unit again.

#include "runningdevice.h"
#include "serialtestmain.h"
#include "simapplication.h"

#include <hexbytes.h>
#include <zvdata.h>
#include <zvdatamodel.h>
#include <zvpreset.h>

#include <QElapsedTimer>
#include <QtTest>

using namespace DeviceScenario;

namespace {

// A fifth-generation unit that answers every point of both preset menus.
SimProfile presetUnit()
{
    SimProfile profile = fourParameterUnit(5);
    for (quint8 menu : {2, 3}) {
        for (quint8 point = 0; point < 28; ++point)
            profile.application->presets.insert(SimMenuPoint{menu, point}.key(), point);
    }
    return profile;
}

} // namespace

class tst_ZVDeviceFaults : public QObject
{
    Q_OBJECT

private slots:
    void faults_data();
    void faults();
    void unitLostDuringTheFirstRead_data();
    void unitLostDuringTheFirstRead();
    void unitLostWhileAFailedWriteIsReported();
    void unitLostWhileAnUnknownParameterIsReported();
    void unitLostDuringThePresetRead_data();
    void unitLostDuringThePresetRead();
};

void tst_ZVDeviceFaults::faults_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("fault");
    const QMap<int, QString> faults = {{SimFault::NoAnswer, "no answer"},
                                       {SimFault::WrongCrc, "wrong CRC"},
                                       {SimFault::GarbledEcho, "garbled echo"},
                                       {SimFault::WrongSubscriber, "wrong subscriber"},
                                       {SimFault::SlowAnswer, "slow answer"},
                                       {SimFault::Unplug, "unplug"}};
    for (const char *operation : {"verification", "first read", "autostore write"}) {
        for (auto fault = faults.cbegin(); fault != faults.cend(); ++fault)
            QTest::addRow("%s, %s", operation, qPrintable(fault.value()))
                    << QString::fromLatin1(operation) << fault.key();
    }
}

void tst_ZVDeviceFaults::faults()
{
    QFETCH(QString, operation);
    QFETCH(int, fault);
    // One retry keeps a failing transaction short; a slow answer still comes within the wait,
    // with half of it to spare for a loaded machine.
    constexpr unsigned int retries = 1;
    constexpr int slowMs = TimeoutMs / 2;
    const bool fails = fault != SimFault::SlowAnswer;
    RunningDevice unit(fourParameterUnit(4), retries);
    QVERIFY(unit.start());
    auto makeFault = [&](quint8 command) {
        if (fault == SimFault::Unplug)
            return SimFault(SimFault::Unplug);
        const SimFault made = fault == SimFault::SlowAnswer ? SimFault::slowAnswer(slowMs)
                                                            : SimFault(SimFault::Kind(fault));
        return SimFault(made).onCommand(command);
    };
    // Every attempt of a failing transaction waits once; then the poll or the call gives up.
    const int giveUpMs = 1000 + int(retries + 1) * (TimeoutMs + slowMs);
    QElapsedTimer clock;

    if (operation == "verification") {
        const int polls = unit.sim.device->verifyCalls();
        unit.sim.unit.addFault(makeFault(SimAppCommand::Information));
        clock.start();
        if (fails)
            QTRY_VERIFY_WITH_TIMEOUT(unit.sim.ejected(), 2 * giveUpMs);
        else
            QTRY_VERIFY_WITH_TIMEOUT(unit.sim.device->verifyCalls() >= polls + 3, 2 * giveUpMs);
        QCOMPARE(unit.sim.ejected(), fails);
    } else if (operation == "first read") {
        unit.sim.device->disablePinging();
        unit.sim.unit.addFault(makeFault(SimAppCommand::Discovery));
        QSignalSpy finished(unit.data, &ZVData::dataUpdateFinished);
        clock.start();
        unit.sim.device->setData(unit.data, 110, 125);
        if (fails) {
            QTRY_VERIFY_WITH_TIMEOUT(unit.sim.ejected(), 2 * giveUpMs);
            QCOMPARE(finished.count(), 0);
        } else {
            QVERIFY(finished.wait(2 * giveUpMs));
            QCOMPARE(unit.data->model()->rowCount(), 4);
        }
    } else {
        QVERIFY(unit.readFirst());
        unit.sim.device->disablePinging();
        QVERIFY(unit.data->setValues({{110, 1}, {112, 2}}));
        unit.sim.unit.clearRequests();
        unit.sim.unit.addFault(makeFault(SimAppCommand::WriteWorking));
        QSignalSpy widgets(unit.sim.device, &RotavisDevice::deviceChanged);
        QSignalSpy changed(unit.sim.device, &ZVDevice::entryChanged);
        clock.start();
        if (fails) {
            QTRY_VERIFY_WITH_TIMEOUT(widgets.count() == 1, 2 * giveUpMs);
            QCOMPARE(panelType(unit.sim.device), ZVMessageView::Error);
            QCOMPARE(unit.data->pendingEntryCount(), 2);
        } else {
            QVERIFY(changed.wait(2 * giveUpMs));
            QCOMPARE(unit.data->pendingEntryCount(), 0);
            QCOMPARE(countCommand(unit.sim.takeRequests(), SimAppCommand::WriteWorking), 1);
        }
    }
    QVERIFY2(clock.elapsed() < giveUpMs, qPrintable(QString::number(clock.elapsed())));

    // When the fault ends, the unit is found again by the next verification.
    unit.sim.unit.clearFaults();
    if (!unit.sim.ejected())
        unit.sim.device->enablePinging();
    if (fault == SimFault::Unplug) {
        QTRY_VERIFY_WITH_TIMEOUT(unit.sim.ejected(), 2 * giveUpMs);
        unit.sim.unit.stop();
        QVERIFY(unit.sim.unit.start(unit.sim.folder.path()));
    }
    if (unit.sim.ejected())
        QVERIFY(unit.sim.reconnect());
    else
        QTRY_VERIFY_WITH_TIMEOUT(unit.sim.device->verify(), giveUpMs);
}

void tst_ZVDeviceFaults::unitLostDuringTheFirstRead_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("blocksBefore");
    QTest::newRow("unplugged as the read opens") << int(SimFault::Unplug) << 0;
    QTest::newRow("keep-alive unanswered between blocks") << int(SimFault::NoAnswer) << 1;
}

// The progress panel lets the keep-alive run inside the read: when it ejects the device, the
// device and its data set may be freed before the read returns.
void tst_ZVDeviceFaults::unitLostDuringTheFirstRead()
{
    QFETCH(int, fault);
    QFETCH(int, blocksBefore);
    RunningDevice unit(fourParameterUnit(4), 1);
    QVERIFY(unit.start());
    unit.sim.unit.addFault(SimFault(SimFault::Kind(fault)).onCommand(SimAppCommand::Information));
    auto keepAlive = [&] {
        QMetaObject::invokeMethod(unit.sim.device, "ping", Qt::QueuedConnection);
    };
    QSignalSpy finished(unit.data, &ZVData::dataUpdateFinished);
    int blocks = 0;
    connect(unit.data, &ZVData::progressViewUpdated, unit.data, [&] {
        if (++blocks == blocksBefore)
            keepAlive();
    });

    // Blocks of 16 ids: the read asks for four.
    unit.sim.device->setData(unit.data, 110, 173);
    if (blocksBefore == 0)
        keepAlive();
    QTRY_VERIFY_WITH_TIMEOUT(unit.sim.ejected(), 5000);
    QCOMPARE(finished.count(), 0);
}

// The error panel of a failed write lets the keep-alive run, which finds the unit gone.
void tst_ZVDeviceFaults::unitLostWhileAFailedWriteIsReported()
{
    RunningDevice unit(fourParameterUnit(4), 1);
    QVERIFY(unit.start());
    QVERIFY(unit.readFirst());
    unit.data->setAutostore(false);
    QVERIFY(unit.data->setValues({{110, 1}}));
    unit.sim.unit.addFault(SimFault(SimFault::Unplug).onCommand(SimAppCommand::WriteWorking));
    QMetaObject::invokeMethod(unit.sim.device, "ping", Qt::QueuedConnection);

    unit.data->writePendingEntries();
    QTRY_VERIFY(unit.sim.ejected());
}

// The error panel for an id the data set lacks lets the keep-alive run, which finds the unit
// gone; the values after it are not taken.
void tst_ZVDeviceFaults::unitLostWhileAnUnknownParameterIsReported()
{
    RunningDevice unit(fourParameterUnit(4), 1);
    QVERIFY(unit.start());
    QVERIFY(unit.readFirst());
    unit.sim.unit.addFault(SimFault(SimFault::NoAnswer).onCommand(SimAppCommand::Information));
    QMetaObject::invokeMethod(unit.sim.device, "ping", Qt::QueuedConnection);

    QVERIFY(!unit.data->setValues({{100, 1}, {110, 1}}));
    QTRY_VERIFY(unit.sim.ejected());
}

void tst_ZVDeviceFaults::unitLostDuringThePresetRead_data()
{
    QTest::addColumn<int>("updatesBefore");
    QTest::newRow("keep-alive unanswered in the setup menu") << 1;
    QTest::newRow("keep-alive unanswered in the parameter menu") << 30;
}

// The preset read's progress goes to a panel that lets the keep-alive run: when it ejects the
// device, the device and its preset store may be freed before the read returns.
void tst_ZVDeviceFaults::unitLostDuringThePresetRead()
{
    QFETCH(int, updatesBefore);
    RunningDevice unit(presetUnit(), 1);
    QVERIFY(unit.start());
    auto *presets = new ZVPreset(unit.sim.device);
    unit.sim.device->setPreset(presets);
    QSignalSpy finished(presets, &ZVPreset::dataUpdateFinished);
    // The unit stops answering the keep-alive only now, so that the running keep-alive
    // cannot find it gone earlier.
    int updates = 0;
    connect(presets, &ZVPreset::progressViewUpdated, presets, [&] {
        if (++updates != updatesBefore)
            return;
        unit.sim.unit.addFault(SimFault(SimFault::NoAnswer).onCommand(SimAppCommand::Information));
        QMetaObject::invokeMethod(unit.sim.device, "ping", Qt::QueuedConnection);
    });
    auto *panel = new ZVMessageView(unit.sim.device, ZVMessageView::Progress);
    connect(presets, &ZVPreset::progressViewUpdated, panel, &ZVMessageView::setProgress);

    // Queued, as a device family starts it after the data set's read.
    QMetaObject::invokeMethod(presets, "reload", Qt::QueuedConnection);
    QTRY_VERIFY_WITH_TIMEOUT(unit.sim.ejected(), 5000);
    QCOMPARE(updates, updatesBefore);
    QCOMPARE(finished.count(), 0);
}

SERIAL_TEST_MAIN(tst_ZVDeviceFaults)
#include "tst_zvdevicefaults.moc"
