/*
 * Runs updateFirmware on simulated units and checks what the user sees and what reaches the unit
 * at each stage: preparing, resetting, connecting the bootloader and uploading chunks. Faults
 * injected into the simulated unit make chosen requests fail or answer wrongly. The helpers below
 * count the chunk and reset frames the unit recorded. The UpdateRecorder supplies the tasks,
 * progress steps and final panel. Clocks started when updateFirmware returns check how long the
 * device stays before it is dropped after success or failure, and whether polling runs meanwhile.
 */
#include "serialtestmain.h"
#include "simulateddevice.h"
#include "updaterecorder.h"

#include <simfirmwareimage.h>
#include <tyupdate.h>
#include <updateimagewriter.h>

#include <QElapsedTimer>

namespace {

// Three chunks of 258, 258 and 130 bytes as they travel.
TYUpdate threeChunkUpdate()
{
    // Payloads of 256, 256 and 128 bytes total 646 bytes as sent. Progress is therefore
    // 258*100/646 = 39.9 and 516*100/646 = 79.9, which the tests expect truncated to 39 and 79,
    // and then 100.
    UpdateImageWriter writer;
    writer.addChunk(QByteArray(256, 'a'))
            .addChunk(QByteArray(256, 'b'))
            .addChunk(QByteArray(128, 'c'));
    return TYUpdate::fromData(writer.image());
}

int chunksReceived(const SimulatedUnit &unit)
{
    // A chunk is a command-1 frame to the bootloader address; each match adds the bool's value of
    // 1.
    int count = 0;
    for (const SimRequest &request : unit.requests())
        count += request.frame.to == SimBus::Bootloader && request.frame.command == 1;
    return count;
}

bool resetSent(const SimulatedUnit &unit)
{
    // Only application-addressed command-0 frames count, so traffic to the bootloader is ignored.
    for (const SimRequest &request : unit.requests())
        if (request.frame.to == SimBus::Application && request.frame.command == 0)
            return true;
    return false;
}

// The delays run on coarse timers, which may fire 5 % early; the clock here starts
// a moment after the timer.
constexpr int EjectAfterSuccessMs = 3000 * 95 / 100 - 50;
// Integer arithmetic gives 3000*95/100 - 50 = 2800 ms and 5000*95/100 - 50 = 4700 ms. These are
// the least times that may pass before the device is dropped after success and after failure.
constexpr int EjectAfterFailureMs = 5000 * 95 / 100 - 50;

// Shown when the upload or the bootloader connection fails. The verify failure in
// failingVerifyEjects uses different wording.
const QString FailedUpload = QStringLiteral(
        "The update did not finish successfully. Disconnect the device and try again.\n"
        "If this problem persists contact support.");

} // namespace

// Each test starts its own simulated unit, so faults and recorded requests do not carry over
// between tests.
class tst_ZVFirmwareUpdate : public QObject
{
    Q_OBJECT

private slots:
    void threeChunksShowTheirFigures();
    void refusedChunkEndsTheUpload();
    void withoutBootloaderNothingIsSent();
    void withoutResetConnectsTheBootloader();
    void unacknowledgedResetStillUpdates();
    void unreadableUpdateReturnsToMainView();
    void failingVerifyEjects();
};

void tst_ZVFirmwareUpdate::threeChunksShowTheirFigures()
{
    SimulatedDevice sim(QStringLiteral("gen4"));
    QVERIFY(sim.start());
    QVERIFY(sim.device->initialize());
    UpdateRecorder recorder(sim.device);
    QSignalSpy polled(sim.device.data(), &PollingTestDevice::polled);

    // updateFirmware runs the whole exchange before returning. That is why steps, tasks and panel
    // are checked at once and the clock starts only now.
    sim.device->updateFirmware(threeChunkUpdate());
    QElapsedTimer sinceEnd;
    sinceEnd.start();

    // One step per chunk. The byte figures add up the sizes as sent: 258, 516 and 646.
    QCOMPARE(recorder.steps.size(), 3);
    QCOMPARE(recorder.steps.at(0).description, QStringLiteral("Uploaded 258 of 646 bytes"));
    QCOMPARE(recorder.steps.at(0).progress, 39);
    QCOMPARE(recorder.steps.at(1).description, QStringLiteral("Uploaded 516 of 646 bytes"));
    QCOMPARE(recorder.steps.at(1).progress, 79);
    QCOMPARE(recorder.steps.at(2).description, QStringLiteral("Uploaded 646 of 646 bytes"));
    QCOMPARE(recorder.steps.at(2).progress, 100);
    // Task order when the reset is acknowledged. withoutResetConnectsTheBootloader and
    // unacknowledgedResetStillUpdates cover the other paths.
    QCOMPARE(
            recorder.tasks,
            QStringList({"Preparing update...", "Resetting to bootloader...",
                         "Reset Successfully, connecting bootloader...", "Uploading firmware..."}));
    QCOMPARE(chunksReceived(sim.unit), 3);

    QCOMPARE(recorder.shownPanel()->type(), ZVMessageView::Success);
    QCOMPARE(recorder.shownText("lblTask"), QStringLiteral("Update finished successfully"));
    QCOMPARE(recorder.shownText("lblDescription"),
             QStringLiteral("The update finished successfully. Rebooting device..."));

    // The keep-alive stays off; the device goes 3 s after the end.
    const int polls = polled.count();
    QSignalSpy lost(&sim.driver, &RotavisDriver::deviceLost);
    QVERIFY(lost.wait(4000));
    // A drop earlier than the 2800 ms bound fails the test, even though deviceLost arrived.
    QVERIFY(sinceEnd.elapsed() >= EjectAfterSuccessMs);
    QCOMPARE(polled.count(), polls);
}

void tst_ZVFirmwareUpdate::refusedChunkEndsTheUpload()
{
    SimulatedDevice sim(QStringLiteral("gen4"));
    QVERIFY(sim.start());
    UpdateRecorder recorder(sim.device);
    // Clearing the requests makes the fault's request numbering start at the update's first frame.
    sim.unit.clearRequests();
    // verify, reset, bootloader info, chunk 1, chunk 2
    sim.unit.addFault(SimFault::replyData(QByteArray(1, char(0x12))).atRequest(5));

    // The fault sits on the fifth request, the second chunk, whose reply refuses it. Two chunks
    // arrive and the third is never sent.
    sim.device->updateFirmware(threeChunkUpdate());
    QElapsedTimer sinceEnd;
    sinceEnd.start();

    QCOMPARE(chunksReceived(sim.unit), 2);
    // Only the first chunk's step is recorded; the refused second chunk reports no progress.
    QCOMPARE(recorder.steps.size(), 1);
    QCOMPARE(recorder.steps.at(0).description, QStringLiteral("Uploaded 258 of 646 bytes"));
    QCOMPARE(recorder.shownPanel()->type(), ZVMessageView::Error);
    QCOMPARE(recorder.shownText("lblTask"), QStringLiteral("Update failed"));
    QCOMPARE(recorder.shownText("lblDescription"), FailedUpload);

    QSignalSpy lost(&sim.driver, &RotavisDriver::deviceLost);
    // A failure is dropped later than a success: within 6 s but not before 4700 ms.
    QVERIFY(lost.wait(6000));
    QVERIFY(sinceEnd.elapsed() >= EjectAfterFailureMs);
}

void tst_ZVFirmwareUpdate::withoutBootloaderNothingIsSent()
{
    SimulatedDevice sim(QStringLiteral("gen4"));
    QVERIFY(sim.start());
    UpdateRecorder recorder(sim.device);
    // A wrong-command reply to command 2 stops the update before any chunk, so no upload frame
    // reaches the bootloader and no step is recorded.
    sim.unit.addFault(SimFault(SimFault::WrongCommand).onCommand(2));
    sim.device->updateFirmware(threeChunkUpdate());
    QCOMPARE(chunksReceived(sim.unit), 0);
    QVERIFY(recorder.steps.isEmpty());
    QCOMPARE(recorder.shownPanel()->type(), ZVMessageView::Error);
    QCOMPARE(recorder.shownText("lblDescription"), FailedUpload);
}

void tst_ZVFirmwareUpdate::withoutResetConnectsTheBootloader()
{
    SimulatedDevice sim(QStringLiteral("gen4"));
    QVERIFY(sim.start());
    UpdateRecorder recorder(sim.device);
    sim.unit.clearRequests();
    // Left in its application, the unit has no bootloader listening.
    sim.device->updateFirmware(threeChunkUpdate(), false);
    // Passing false skips the reset, so the tasks go straight from preparing to connecting the
    // bootloader, which fails on a unit still in its application.
    QVERIFY(!resetSent(sim.unit));
    QCOMPARE(recorder.tasks, QStringList({"Preparing update...", "Connecting bootloader..."}));
    QCOMPARE(recorder.shownText("lblDescription"), FailedUpload);
}

void tst_ZVFirmwareUpdate::unacknowledgedResetStillUpdates()
{
    SimulatedDevice sim(QStringLiteral("gen4"));
    QVERIFY(sim.start());
    UpdateRecorder recorder(sim.device);
    // A faulted reset reply switches the task text, and the update still goes on to try the
    // bootloader.
    sim.unit.addFault(SimFault(SimFault::WrongCommand).onCommand(0));
    sim.device->updateFirmware(threeChunkUpdate());
    QVERIFY(recorder.tasks.contains(
            QStringLiteral("Reset failed, trying to connect bootloader...")));
}

void tst_ZVFirmwareUpdate::unreadableUpdateReturnsToMainView()
{
    SimulatedDevice sim(QStringLiteral("gen4"));
    QVERIFY(sim.start());
    TestPage main(sim.device);
    sim.device->setMainView(&main);
    QVERIFY(sim.device->initialize());
    UpdateRecorder recorder(sim.device);
    sim.unit.clearRequests();

    // A missing file gives an unreadable update, which is refused before any frame is sent.
    sim.device->updateFirmware(TYUpdate::fromFile(QStringLiteral("/nonexistent/file.upd")));
    QElapsedTimer since;
    since.start();
    QCOMPARE(recorder.shownPanel()->type(), ZVMessageView::Error);
    QCOMPARE(recorder.shownText("lblTask"), QStringLiteral("Error reading update-file"));
    QCOMPARE(recorder.shownText("lblDescription"),
             QStringLiteral("The update-file you selected could not be read."));
    // The keep-alive goes on meanwhile.
    QSignalSpy polled(sim.device.data(), &PollingTestDevice::polled);
    // Polling continues while this error is shown, unlike after a finished upload.
    QVERIFY(polled.wait(1000));
    // The page returns to the main view instead of the device being dropped, and not before the
    // 4700 ms failure delay.
    QTRY_COMPARE_WITH_TIMEOUT(sim.device->currentWidget(), &main, 6000);
    QVERIFY(since.elapsed() >= EjectAfterFailureMs);
    QVERIFY(!resetSent(sim.unit));
    QVERIFY(!sim.ejected());
}

void tst_ZVFirmwareUpdate::failingVerifyEjects()
{
    SimulatedDevice sim(QStringLiteral("gen4"));
    QVERIFY(sim.start());
    UpdateRecorder recorder(sim.device);
    // A WrongCommand fault with no command filter. The resulting error records no task and uses
    // the verify-failure text, and the device is still dropped.
    sim.unit.addFault(SimFault(SimFault::WrongCommand));
    sim.device->updateFirmware(threeChunkUpdate());
    QCOMPARE(recorder.shownPanel()->type(), ZVMessageView::Error);
    QCOMPARE(recorder.shownText("lblTask"), QStringLiteral("Update failed"));
    QCOMPARE(recorder.shownText("lblDescription"),
             QStringLiteral("The update failed. Disconnect the device and try again.\n"
                            "If this problem persists contact support."));
    QVERIFY(recorder.tasks.isEmpty());
    QSignalSpy lost(&sim.driver, &RotavisDriver::deviceLost);
    QVERIFY(lost.wait(6000));
}

SERIAL_TEST_MAIN(tst_ZVFirmwareUpdate)
#include "tst_zvfirmwareupdate.moc"
