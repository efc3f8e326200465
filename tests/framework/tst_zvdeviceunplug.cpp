#include "runningdevice.h"
#include "scriptedprompts.h"
#include "serialtestmain.h"
#include "unplugging.h"

#include <restorepoint.h>
#include <simfirmwareimage.h>
#include <updateimagewriter.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>

#include <utility>

using namespace DeviceScenario;

namespace {

enum class Operation {
    UpdateFromFile,
    FirmwareFromTheService,
    LoadRestorePoint,
    RestorePointRefused,
    Read,
    WritePending,
    PageDialog,
};

// The windows shown over the page, such as its modal dialogs.
int windowsOver(const QWidget *page)
{
    int count = 0;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows) {
        if (window != page && window->isVisible() && page->isAncestorOf(window->parentWidget()))
            ++count;
    }
    return count;
}

DKNetDataDescriptor firmwareItem()
{
    return DKNetDataDescriptor::commonData(3, dkn::TyrlinPlus, dkn::Firmware,
                                           QStringLiteral("FBL 4.2.3"), QString(), 0, QDateTime(),
                                           QDateTime());
}

} // namespace

Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(UnitLoss)

// The unit goes away while one of its device's operations waits in a nested event loop: the
// program goes on, the device is ejected once and freed after the operation returned, and the
// unit is found again when it comes back.
class tst_ZVDeviceUnplug : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void unplugDuringAnOperation_data();
    void unplugDuringAnOperation();

private:
    // Starts the operation; the unit is lost at the moment the table names.
    void run(Operation operation, RunningDevice &unit, UnitLoss loss, bool keepAliveRuns);

    ScriptedPrompts *m_prompts = nullptr;
    QTemporaryDir m_folder;
    bool m_ejectedInTime = false;
};

void tst_ZVDeviceUnplug::init()
{
    m_prompts = new ScriptedPrompts;
    ZVDevicePrompts::setInstance(m_prompts);
}

void tst_ZVDeviceUnplug::cleanup()
{
    ZVDevicePrompts::setInstance(nullptr);
}

void tst_ZVDeviceUnplug::unplugDuringAnOperation_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<UnitLoss>("loss");
    QTest::addColumn<bool>("keepAliveRuns");
    // The keep-alive is off while the dialog is open. A silent unit lets the update's own
    // check take so long that the keep-alive ejects in the error panel that follows.
    QTest::newRow("update file dialog")
            << Operation::UpdateFromFile << UnitLoss::Unplugged << false;
    QTest::newRow("update file dialog, unit silent")
            << Operation::UpdateFromFile << UnitLoss::FallsSilent << false;
    QTest::newRow("firmware confirmation")
            << Operation::FirmwareFromTheService << UnitLoss::Unplugged << false;
    QTest::newRow("firmware confirmation, unit silent")
            << Operation::FirmwareFromTheService << UnitLoss::FallsSilent << false;
    QTest::newRow("restore point confirmation")
            << Operation::LoadRestorePoint << UnitLoss::Unplugged << false;
    QTest::newRow("restore point refusal")
            << Operation::RestorePointRefused << UnitLoss::Unplugged << false;
    QTest::newRow("read progress panel") << Operation::Read << UnitLoss::Unplugged << true;
    QTest::newRow("read progress panel, unit silent")
            << Operation::Read << UnitLoss::FallsSilent << true;
    QTest::newRow("write error panel")
            << Operation::WritePending << UnitLoss::Unplugged << true;
    QTest::newRow("write error panel, unit silent")
            << Operation::WritePending << UnitLoss::FallsSilent << true;
    QTest::newRow("page dialog") << Operation::PageDialog << UnitLoss::Unplugged << true;
}

void tst_ZVDeviceUnplug::run(Operation operation, RunningDevice &unit, UnitLoss loss,
                             bool keepAliveRuns)
{
    SimulatedUnit &sim = unit.sim.unit;
    PollingTestDevice *device = unit.sim.device;
    TestPage *page = unit.page;
    m_prompts->whilePrompting = [this, &sim, loss, device, keepAliveRuns] {
        m_ejectedInTime = loseWhileWaiting(sim, loss, device, keepAliveRuns);
    };
    m_prompts->answer = true;
    switch (operation) {
    case Operation::UpdateFromFile:
        m_prompts->fileName = m_folder.filePath(QStringLiteral("fbl42.upd"));
        QVERIFY(UpdateImageWriter::writeFile(
                m_prompts->fileName,
                UpdateImageWriter::toUpdText(SimFirmwareImage::updateImage(QStringLiteral("gen4")))));
        page->updateFromFile();
        break;
    case Operation::FirmwareFromTheService:
        page->dknetOnlineContentReady(firmwareItem(),
                                      SimFirmwareImage::updateImage(QStringLiteral("gen4")));
        break;
    case Operation::LoadRestorePoint: {
        RestorePoint point(RestorePoint::TyrlinPlus_FBL, device->serialNumber(),
                           device->firmwareVersion());
        point.addEntry(110, 70);
        page->loadRestorePoint(point);
        break;
    }
    case Operation::RestorePointRefused:
        page->setValue(110, 70);
        page->createRestorePoint(m_folder.path(), RestorePoint::TyrlinPlus_FBL);
        break;
    case Operation::Read: {
        // Lost while the progress panel shows the first block.
        QObject context;
        bool lost = false;
        connect(unit.data, &ZVData::progressViewUpdated, &context, [&] {
            if (!std::exchange(lost, true))
                m_ejectedInTime = loseWhileWaiting(sim, loss, device, keepAliveRuns);
        });
        page->reloadData(110, 125, 4, true);
        break;
    }
    case Operation::PageDialog: {
        // A dialog of the page's own, open without a nested loop of its own.
        auto *dialog = new QDialog(page);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setModal(true);
        dialog->show();
        m_ejectedInTime = loseWhileWaiting(sim, loss, device, keepAliveRuns);
        break;
    }
    case Operation::WritePending:
        unit.data->setAutostore(false);
        page->setValue(110, 70);
        loseUnit(sim, loss);
        page->writePendingValues();
        break;
    }
}

void tst_ZVDeviceUnplug::unplugDuringAnOperation()
{
    QFETCH(Operation, operation);
    QFETCH(UnitLoss, loss);
    QFETCH(bool, keepAliveRuns);
    RunningDevice unit(fourParameterUnit(4));
    QVERIFY(unit.start());
    QVERIFY(unit.readFirst());
    QSignalSpy lost(&unit.sim.driver, &RotavisDriver::deviceLost);
    const QPointer<TestPage> page(unit.page);
    const QPointer<PollingTestDevice> device(unit.sim.device);
    // At the ejection the page takes no more input and its windows are closed.
    bool inputAtEjection = true;
    int windowsAtEjection = -1;
    connect(&unit.sim.driver, &RotavisDriver::deviceLost, this, [&] {
        inputAtEjection = page && page->isEnabled();
        windowsAtEjection = page ? windowsOver(page) : -1;
    });

    m_ejectedInTime = false;
    run(operation, unit, loss, keepAliveRuns);
    // A dialog that is only shown holds nothing: the device may go at once.
    if (operation != Operation::PageDialog)
        QVERIFY2(device, "freed while its operation ran");
    if (operation != Operation::WritePending)
        QVERIFY(m_ejectedInTime);

    // Lost once; the device and its page are freed after the operation returned.
    QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, 10000);
    QVERIFY(!inputAtEjection);
    QCOMPARE(windowsAtEjection, 0);
    QTRY_VERIFY(unit.sim.ejected());
    QTRY_VERIFY(page.isNull());
    QCOMPARE(lost.count(), 1);

    // Plugged in again, the unit is found as before.
    unit.sim.unit.stop();
    unit.sim.unit.clearFaults();
    QVERIFY(unit.sim.start());
    QVERIFY(unit.sim.device->initialize());
    QCOMPARE(unit.sim.device->currentState(), RotavisDevice::Initializing);
}

SERIAL_TEST_MAIN(tst_ZVDeviceUnplug)
#include "tst_zvdeviceunplug.moc"
