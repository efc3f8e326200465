/*
 * Drives an update page against a simulated serial unit and checks both finished flashes and
 * refused ones. Each test starts a SimulatedDevice and attaches a TestPage and an UpdateRecorder
 * to its device. It then feeds the page an update, either through a file name taken from the
 * scripted prompts or through a downloaded content item with its bytes. Success is judged from the
 * recorder's final panel and from expectComesBackWith, which waits for the unit to drop off and
 * reconnect in application mode. Refusals are judged from the error panel's texts and from the
 * unit's recorded requests, which must show no command 0 and no bootloader traffic.
 */
#include "scriptedprompts.h"
#include "serialtestmain.h"
#include "simulateddevice.h"
#include "updaterecorder.h"

#include <simfirmwareimage.h>
#include <updateimagewriter.h>

namespace {

// Builds a firmware content item whose name carries 4.2.3, the version the unit reports after the
// gen4 image is flashed. The caller picks the checksum; updateFromContentItem passes 0 for its row
// without a checksum.
DKNetDataDescriptor firmwareItem(int checksum)
{
    return DKNetDataDescriptor::commonData(3, dkn::TyrlinPlus, dkn::Firmware,
                                           QStringLiteral("FBL 4.2.3"), QString(), checksum,
                                           QDateTime(), QDateTime());
}

// qChecksum yields a 16-bit CRC, so the result lies in 0..65535. unfitContentIsNotFlashed adds its
// checksumChange to this value to build a deliberate mismatch.
int checksumOf(const QByteArray &bytes)
{
    return int(qChecksum(bytes.constData(), uint(bytes.size())));
}

// True once any recorded request carried command 0 or was addressed to the bootloader. Command 0
// on the application address is what resetSent in the firmware-update tests treats as the reset.
bool bootloaderReached(const SimulatedUnit &unit)
{
    for (const SimRequest &request : unit.requests())
        if (request.frame.command == 0 || request.frame.to == SimBus::Bootloader)
            return true;
    return false;
}

} // namespace

// A page updating a unit end to end: from a ".upd" file and from a content item,
// after which the unit comes back with its new firmware; and the checks that keep
// unfit firmware from the online service off the unit.
class tst_ZVDeviceViewUpdate : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void updateFromFile();
    void updateFromContentItem_data();
    void updateFromContentItem();
    void unfitContentIsNotFlashed_data();
    void unfitContentIsNotFlashed();

private:
    // Waits for the ejection, then for the unit to answer with its new firmware.
    void expectComesBackWith(SimulatedDevice &sim, const QString &firmware);
    // Replaced in init before every test function and data row, so the answer, the file name and
    // the list of asked questions start fresh each time.
    ScriptedPrompts *m_prompts = nullptr;
};

void tst_ZVDeviceViewUpdate::init()
{
    m_prompts = new ScriptedPrompts;
    ZVDevicePrompts::setInstance(m_prompts);
}

void tst_ZVDeviceViewUpdate::cleanup()
{
    // Uninstalls the prompts so nothing reaches a finished test's object through the global
    // instance.
    ZVDevicePrompts::setInstance(nullptr);
}

void tst_ZVDeviceViewUpdate::expectComesBackWith(SimulatedDevice &sim, const QString &firmware)
{
    // The spy must exist before the wait starts; a deviceLost emitted before its creation would
    // not be counted, and the 4 s wait would time out.
    QSignalSpy lost(&sim.driver, &RotavisDriver::deviceLost);
    QVERIFY(lost.wait(4000));
    // QTRY_VERIFY keeps the event loop running while it polls, since ejection and the return to
    // application mode may complete only after deviceLost.
    QTRY_VERIFY(sim.ejected());
    QTRY_VERIFY(sim.unit.mode() == SimUnitState::Mode::Application);
    // reconnect hands back a fresh device object, and the version is read from that object rather
    // than from the old sim.device.
    PollingTestDevice *again = sim.reconnect();
    QVERIFY(again);
    QCOMPARE(again->firmwareVersion(), firmware);
}

void tst_ZVDeviceViewUpdate::updateFromFile()
{
    SimulatedDevice sim(QStringLiteral("gen3"));
    QVERIFY(sim.start());
    // The gen3 unit starts at 3.2.0, so reading 4.2.3 afterwards proves the gen4 image was
    // written.
    QCOMPARE(sim.device->firmwareVersion(), QStringLiteral("3.2.0"));
    TestPage page(sim.device);
    UpdateRecorder recorder(sim.device);
    QTemporaryDir folder;
    // The page takes its file name from the scripted prompts. The file lives in a temporary folder
    // that is removed when the test ends.
    m_prompts->fileName = folder.filePath(QStringLiteral("fbl42.upd"));
    QVERIFY(UpdateImageWriter::writeFile(
            m_prompts->fileName,
            UpdateImageWriter::toUpdText(SimFirmwareImage::updateImage(QStringLiteral("gen4")))));

    page.updateFromFile();
    QCOMPARE(recorder.shownPanel()->type(), ZVMessageView::Success);
    // The last step reaching 100 shows the upload ran to its final chunk before the success panel
    // appeared.
    QCOMPARE(recorder.steps.constLast().progress, 100);
    expectComesBackWith(sim, QStringLiteral("4.2.3"));
}

void tst_ZVDeviceViewUpdate::updateFromContentItem_data()
{
    QTest::addColumn<bool>("withChecksum");
    // Without a checksum the item carries 0, and the update must go ahead just the same.
    QTest::newRow("checksum in the list") << true;
    QTest::newRow("no checksum in the list") << false;
}

void tst_ZVDeviceViewUpdate::updateFromContentItem()
{
    QFETCH(bool, withChecksum);
    SimulatedDevice sim(QStringLiteral("gen3"));
    QVERIFY(sim.start());
    TestPage page(sim.device);
    UpdateRecorder recorder(sim.device);
    const QByteArray image = SimFirmwareImage::updateImage(QStringLiteral("gen4"));
    // Answers yes to the confirmation, which must be asked exactly once.
    m_prompts->answer = true;

    page.dknetOnlineContentReady(firmwareItem(withChecksum ? checksumOf(image) : 0), image);
    QCOMPARE(m_prompts->asked.size(), 1);
    // value(1) is the task after the preparing step. On a shorter list it returns an empty string
    // rather than crashing, so the comparison reports the shortfall.
    QCOMPARE(recorder.tasks.value(1), QStringLiteral("Resetting to bootloader..."));
    QCOMPARE(recorder.shownPanel()->type(), ZVMessageView::Success);
    expectComesBackWith(sim, QStringLiteral("4.2.3"));
}

void tst_ZVDeviceViewUpdate::unfitContentIsNotFlashed_data()
{
    QTest::addColumn<QString>("unitKind");
    QTest::addColumn<QString>("imageKind");
    QTest::addColumn<int>("checksumChange");
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("refusal");
    // Each row pairs a unit and an image with the expected refusal: a checksum off by one, a gen4
    // image on a gen2 unit whose hardware differs, and bytes that are no update at all.
    QTest::newRow("checksum differs")
            << "gen3"
            << "gen4" << 1 << "Update refused"
            << "The downloaded firmware does not match its checksum in the content list. "
               "Nothing was written to the device.";
    QTest::newRow("other hardware")
            << "gen2"
            << "gen4" << 0 << "Update refused"
            << "The firmware is made for hardware 2.1, this device has hardware 1. "
               "Nothing was written to the device.";
    // No image kind: bytes that are no update at all, under a checksum that fits them.
    QTest::newRow("unreadable")
            << "gen3" << "" << 0 << "Error reading update-file"
            << "The update-file you selected could not be read.";
}

void tst_ZVDeviceViewUpdate::unfitContentIsNotFlashed()
{
    QFETCH(QString, unitKind);
    QFETCH(QString, imageKind);
    QFETCH(int, checksumChange);
    QFETCH(QString, task);
    QFETCH(QString, refusal);
    SimulatedDevice sim(unitKind);
    QVERIFY(sim.start());
    TestPage main(sim.device);
    sim.device->setMainView(&main);
    QVERIFY(sim.device->initialize());
    UpdateRecorder recorder(sim.device);
    const QByteArray image = imageKind.isEmpty() ? QByteArrayLiteral("no update")
                                                 : SimFirmwareImage::updateImage(imageKind);
    m_prompts->answer = true;
    // After clearing, bootloaderReached inspects only the requests made from the update attempt
    // onward.
    sim.unit.clearRequests();

    // The real checksum plus checksumChange mismatches only in the first row. The other rows pass
    // a fitting checksum, so a later check must be what refuses them.
    main.dknetOnlineContentReady(firmwareItem(checksumOf(image) + checksumChange), image);
    QCOMPARE(recorder.shownPanel()->type(), ZVMessageView::Error);
    QCOMPARE(recorder.shownText("lblTask"), task);
    QCOMPARE(recorder.shownText("lblDescription"), refusal);
    // An empty task list means the refusal came before any progress task started.
    QVERIFY(recorder.tasks.isEmpty());
    // The unit keeps running and is kept alive; nothing went towards a bootloader.
    QSignalSpy polled(sim.device.data(), &PollingTestDevice::polled);
    // Waiting on the spy ends as soon as one poll arrives and gives up after 1 s.
    QVERIFY(polled.wait(1000));
    QVERIFY(!bootloaderReached(sim.unit));
    QVERIFY(!sim.ejected());
}

SERIAL_TEST_MAIN(tst_ZVDeviceViewUpdate)
#include "tst_zvdeviceviewupdate.moc"
