/*
 * Tests, against simulated units, that a KM5x1 unit found on its compatibility or recovery page
 * can be updated, and that firmware for other hardware or with a wrong checksum is refused. Each
 * test starts a simulated unit of one kind through m_units. It then scans it with the process
 * driver into exactly one device of the expected class, and drives that device's current page:
 * either the update-from-file button, with ScriptedPrompts answering the file dialog, or the
 * dknetOnlineContentReady slot. Results are read back from the unit (reset requests, received
 * chunks, mode) and from the device's message panel. init installs fresh prompts and a fresh
 * driver for each test; cleanup undoes both.
 */
#include <km5x1driver.h>
#include <processdriver.h>
#include "scriptedprompts.h"
#include "serialtestmain.h"
#include "simulatedunits.h"

#include <dkn.h>
#include <dknetdatadescriptor.h>
#include <simfirmwareimage.h>
#include <simprofileloader.h>
#include <zvmessageview.h>

#include <QLoggingCategory>
#include <QPushButton>
#include <QtTest>

namespace {

// Milliseconds to wait for deviceLost when it has not already been emitted by the time the update
// returns.
const int EjectTimeout = 15000;

// Chooses the checksum that firmwareItem puts into the descriptor: None leaves 0, Right uses the
// image's qChecksum, and Wrong uses that value with bits flipped.
enum class Checksum { None, Right, Wrong };

// The command that resets a running application, into its bootloader for an update.
constexpr quint8 ResetCommand = 0;

// The number of chunks a complete flash of the image kind must deliver to the unit.
int chunksFor(const QString &kind)
{
    return SimFirmwareImage::chunks(kind).size();
}

int receivedChunks(SimulatedUnit *unit)
{
    int chunks = 0;
    // The count is copied out inside the callback through the by-reference capture, so it holds
    // the right value once withState returns.
    unit->withState([&](SimUnitState &state) { chunks = state.receivedChunks(); });
    return chunks;
}

ZVMessageView::Type panelType(const RotavisDevice *device)
{
    const auto *panel = qobject_cast<const ZVMessageView *>(device->currentWidget());
    // Returns Type(-1) when the current widget is not a ZVMessageView.
    return panel ? panel->type() : ZVMessageView::Type(-1);
}

DKNetDataDescriptor firmwareItem(const QByteArray &image, Checksum checksum)
{
    int value = 0;
    // The checksum covers every byte of the image, exactly as it is handed to the slot.
    if (checksum != Checksum::None)
        value = qChecksum(image.constData(), uint(image.size()));
    // XOR with 0x0101 always changes the value, so it can never match the right checksum; for
    // example, 0x1234 becomes 0x1335.
    if (checksum == Checksum::Wrong)
        value ^= 0x0101;
    // Every field except the checksum value is fixed, so the rows differ only in image and
    // checksum.
    return DKNetDataDescriptor::commonData(
            11, dkn::KM5x1, dkn::Firmware, QStringLiteral("KM5x1 FBL 4.2.3"),
            QStringLiteral("km5x1-fbl423.bin"), value, QDateTime(), QDateTime());
}

} // namespace

// Registers Checksum so that it can serve as a QTest data column and be read with QFETCH.
Q_DECLARE_METATYPE(Checksum)

// The update of a KM5x1 unit that cannot be set up, from its unsupported-firmware or recovery
// page, against a simulated unit: the unit is reset into its bootloader where it runs its
// application, the chunks go out, and the next scan finds the firmware it was given. Firmware
// for other hardware, or that does not match the online service's checksum, is never sent.
class tst_KM5x1Update : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void updateFromFileBringsTheUnitBack_data();
    void updateFromFileBringsTheUnitBack();
    void onlineFirmwareIsCheckedBeforeFlashing_data();
    void onlineFirmwareIsCheckedBeforeFlashing();
    void updateFileForOtherHardwareIsRefused_data();
    void updateFileForOtherHardwareIsRefused();

private:
    // The one device a scan of the unit gives, of the class.
    RotavisDevice *scanOne(const QString &deviceClass);

    ScriptedPrompts *m_prompts = nullptr;
    SimulatedUnits m_units;
    std::unique_ptr<ProcessDriver> m_driver;
};

void tst_KM5x1Update::initTestCase()
{
    // Turns on debug output for the scan category, so each scan's trace appears in the test log.
    QLoggingCategory::setFilterRules(QStringLiteral("rotavis.scan.debug=true"));
}

void tst_KM5x1Update::init()
{
    m_prompts = new ScriptedPrompts;
    ZVDevicePrompts::setInstance(m_prompts);
    // A new driver for each test, so that no device from an earlier test is still listed.
    m_driver = makeProcessDriver<KM5x1Driver>();
}

void tst_KM5x1Update::cleanup()
{
    // The driver is released first, while the simulated units it was using still exist.
    m_driver.reset();
    m_units.clear();
    ZVDevicePrompts::setInstance(nullptr);
}

RotavisDevice *tst_KM5x1Update::scanOne(const QString &deviceClass)
{
    // Returns null when the scan fails or finds zero devices or more than one; the callers'
    // QVERIFY then stops the test.
    if (!m_driver->scan() || m_driver->devices().size() != 1)
        return nullptr;
    RotavisDevice *device = m_driver->devices().first();
    // Compares the runtime class name from the meta-object, so a device of any other class also
    // gives null.
    return QLatin1String(device->metaObject()->className()) == deviceClass ? device : nullptr;
}

void tst_KM5x1Update::updateFromFileBringsTheUnitBack_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("deviceClass");
    QTest::addColumn<QString>("pageClass");
    QTest::addColumn<QString>("image");
    QTest::addColumn<bool>("reset");
    QTest::addColumn<QString>("comesBackAs");

    // An unsupported-firmware unit must get exactly one reset request and a recovery unit none;
    // comesBackAs is the class that the scan after the update must find.
    QTest::newRow("unsupported firmware: reset, then FBL 4.2")
            << "km5x1-unsupported"
            << "KM5x1Compatibility"
            << "KM5x1CompatibilityView"
            << "km5x1-fbl42" << true << "KM5x1_FBL_v42";
    QTest::newRow("recovery: no reset, then FBL 5.0") << "km5x1-recovery"
                                                      << "KM5x1Recovery"
                                                      << "KM5x1RecoveryView"
                                                      << "km5x1-fbl50" << false << "KM5x1FBLv50";
}

void tst_KM5x1Update::updateFromFileBringsTheUnitBack()
{
    QFETCH(QString, kind);
    QFETCH(QString, deviceClass);
    QFETCH(QString, pageClass);
    QFETCH(QString, image);
    QFETCH(bool, reset);
    QFETCH(QString, comesBackAs);
    SimulatedUnit *unit = m_units.start(kind);
    QVERIFY(unit);
    RotavisDevice *device = scanOne(deviceClass);
    QVERIFY(device);
    QWidget *page = device->currentWidget();
    QCOMPARE(page->metaObject()->className(), qPrintable(pageClass));
    // The scripted file dialog returns this path, and writeUpdateFile has put the image's update
    // file there beforehand.
    m_prompts->fileName = m_units.filePath(QStringLiteral("update.upd"));
    QVERIFY(writeUpdateFile(m_prompts->fileName, image));
    // Only requests caused by the click are counted below.
    unit->clearRequests();
    // The spy is created before the click, because deviceLost can be emitted during the click as
    // well as after it.
    QSignalSpy lost(&m_driver->driver, &RotavisDriver::deviceLost);

    // The checks below read the results as soon as click() returns, so the whole flash is expected
    // to finish within the click.
    page->findChild<QPushButton *>(QStringLiteral("btnUpdateFirmwareUpdateFromFile"))->click();
    QCOMPARE(m_prompts->fileDialogs.size(), 1);
    QCOMPARE(unit->requestData(ResetCommand).size(), reset ? 1 : 0);
    // The unit is still in its bootloader after the chunks; it runs its application again only
    // once it is scanned afresh.
    QCOMPARE(unit->mode(), SimUnitState::Mode::Bootloader);
    QCOMPARE(receivedChunks(unit), chunksFor(image));
    QCOMPARE(panelType(device), ZVMessageView::Success);

    // The device goes after its success panel; the unit runs its new firmware.
    const QPointer<RotavisDevice> gone(device);
    // A count of 1 covers a signal that has already been emitted; otherwise the test waits up to
    // EjectTimeout.
    QVERIFY(lost.count() == 1 || lost.wait(EjectTimeout));
    QVERIFY(m_driver->devices().isEmpty());
    // Freed, it lets go of the port.
    QTRY_VERIFY(gone.isNull());
    QVERIFY(scanOne(comesBackAs));
    QCOMPARE(unit->mode(), SimUnitState::Mode::Application);
}

void tst_KM5x1Update::onlineFirmwareIsCheckedBeforeFlashing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("deviceClass");
    QTest::addColumn<QString>("image");
    QTest::addColumn<Checksum>("checksum");
    QTest::addColumn<bool>("flashed");

    // Ten rows, five per unit kind: the hardware 9 image is flashed with the right checksum or
    // with none listed; a wrong checksum or the hardware 2 image is always refused.
    const QList<QPair<const char *, const char *>> units
            = {{"km5x1-unsupported", "KM5x1Compatibility"}, {"km5x1-recovery", "KM5x1Recovery"}};
    for (const auto &unit : units) {
        QTest::addRow("%s, hardware 9, right checksum", unit.first)
                << unit.first << unit.second << "km5x1-fbl42" << Checksum::Right << true;
        QTest::addRow("%s, hardware 9, no checksum listed", unit.first)
                << unit.first << unit.second << "km5x1-fbl42" << Checksum::None << true;
        QTest::addRow("%s, hardware 9, wrong checksum", unit.first)
                << unit.first << unit.second << "km5x1-fbl42" << Checksum::Wrong << false;
        QTest::addRow("%s, hardware 2, right checksum", unit.first)
                << unit.first << unit.second << "tyrlinplus-fbl42" << Checksum::Right << false;
        QTest::addRow("%s, hardware 2, no checksum listed", unit.first)
                << unit.first << unit.second << "tyrlinplus-fbl42" << Checksum::None << false;
    }
}

void tst_KM5x1Update::onlineFirmwareIsCheckedBeforeFlashing()
{
    QFETCH(QString, kind);
    QFETCH(QString, deviceClass);
    QFETCH(QString, image);
    QFETCH(Checksum, checksum);
    QFETCH(bool, flashed);
    SimulatedUnit *unit = m_units.start(kind);
    QVERIFY(unit);
    RotavisDevice *device = scanOne(deviceClass);
    QVERIFY(device);
    const SimUnitState::Mode modeBefore = unit->mode();
    unit->clearRequests();
    QSignalSpy lost(&m_driver->driver, &RotavisDriver::deviceLost);
    // Answers the confirmation prompt with yes, so a refusal can only come from the firmware
    // checks and not from the user declining.
    m_prompts->answer = true;

    const QByteArray bytes = SimFirmwareImage::updateImage(image);
    // Calls the slot by name, as the online service's result would; QVERIFY fails if the page has
    // no invokable method with these argument types.
    QVERIFY(QMetaObject::invokeMethod(device->currentWidget(), "dknetOnlineContentReady",
                                      Q_ARG(DKNetDataDescriptor, firmwareItem(bytes, checksum)),
                                      Q_ARG(QByteArray, bytes)));
    // The confirmation is asked once even in the refused rows.
    QCOMPARE(m_prompts->asked.size(), 1);
    QCOMPARE(m_prompts->asked.first().title, QStringLiteral("Update Confirmation"));
    if (!flashed) {
        // Refused before anything went out: no reset, no chunk, the unit as it was.
        QCOMPARE(panelType(device), ZVMessageView::Error);
        QCOMPARE(unit->requestData(ResetCommand).size(), 0);
        QCOMPARE(receivedChunks(unit), 0);
        QCOMPARE(unit->mode(), modeBefore);
        QCOMPARE(lost.count(), 0);
        // The device stays in Initializing, so the page is not left in an update state.
        QCOMPARE(device->currentState(), RotavisDevice::Initializing);
        return;
    }
    // An update from the service asks for the reset in either case; a unit already in its
    // bootloader does not answer it, and the update goes on.
    QVERIFY(!unit->requestData(ResetCommand).isEmpty());
    QCOMPARE(receivedChunks(unit), chunksFor(image));
    // What the unit runs then is the update from a file's concern.
    QCOMPARE(panelType(device), ZVMessageView::Success);
}

void tst_KM5x1Update::updateFileForOtherHardwareIsRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("deviceClass");
    QTest::addColumn<QString>("image");

    QTest::newRow("unsupported, Tyrlin Plus FBL 4.2") << "km5x1-unsupported"
                                                      << "KM5x1Compatibility"
                                                      << "tyrlinplus-fbl42";
    QTest::newRow("recovery, Tyrlin Plus FBL 5.0") << "km5x1-recovery"
                                                   << "KM5x1Recovery"
                                                   << "tyrlinplus-fbl50";
}

// The file's image names hardware 2; flashed, it would leave a KM5x1 unit without application.
void tst_KM5x1Update::updateFileForOtherHardwareIsRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, deviceClass);
    QFETCH(QString, image);
    // The unit kinds match the update-from-file test, but the image is for other hardware, so the
    // click must refuse the file.
    SimulatedUnit *unit = m_units.start(kind);
    QVERIFY(unit);
    RotavisDevice *device = scanOne(deviceClass);
    QVERIFY(device);
    const SimUnitState::Mode modeBefore = unit->mode();
    m_prompts->fileName = m_units.filePath(QStringLiteral("other.upd"));
    QVERIFY(writeUpdateFile(m_prompts->fileName, image));
    unit->clearRequests();

    device->currentWidget()
            ->findChild<QPushButton *>(QStringLiteral("btnUpdateFirmwareUpdateFromFile"))
            ->click();
    // The refusal shows an error panel, and the remaining checks prove that nothing reached the
    // unit.
    QCOMPARE(panelType(device), ZVMessageView::Error);
    QCOMPARE(unit->requestData(ResetCommand).size(), 0);
    QCOMPARE(receivedChunks(unit), 0);
    QCOMPARE(unit->mode(), modeBefore);
    QCOMPARE(device->currentState(), RotavisDevice::Initializing);
}

SERIAL_TEST_MAIN(tst_KM5x1Update)
#include "tst_km5x1update.moc"
