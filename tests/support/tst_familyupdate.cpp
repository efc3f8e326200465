/*
 * Tests a family's firmware update against simulated units, with rows taken from `familyUpdate()`.
 * Each row starts a simulated unit of one kind and scans with a fresh driver for exactly one
 * device of the expected class. It then starts the update, either by clicking a button on the
 * device's current page or by calling that page's `dknetOnlineContentReady` slot. The checks cover
 * the reset requests the unit got, the chunks it received, its mode and the message panel shown.
 * After a successful flash the test waits for the device to be lost and deleted, then scans again
 * for the class the unit comes back as.
 */
#include "familyupdate.h"
#include "scriptedprompts.h"
#include "serialtestmain.h"
#include "simulatedunits.h"

#include <dkn.h>
#include <dknetdatadescriptor.h>
#include <simfirmwareimage.h>
#include <simprofileloader.h>
#include <tyupdate.h>
#include <zvmessageview.h>

#include <QLoggingCategory>
#include <QPushButton>
#include <QtTest>

namespace {

// Milliseconds `QSignalSpy::wait` allows for `deviceLost` after a successful flash.
const int EjectTimeout = 15000;

// None lists 0 as the descriptor's checksum, Right lists the `qChecksum` of the image bytes, and
// Wrong lists that value with bits flipped so it can never match.
enum class Checksum { None, Right, Wrong };

// The command that resets a running application, into its bootloader for an update.
constexpr quint8 ResetCommand = 0;

// The number of chunks the simulated image of this kind splits into, which is what a unit must
// receive after a complete flash.
int chunksFor(const QString &kind)
{
    return SimFirmwareImage::chunks(kind).size();
}

int receivedChunks(SimulatedUnit *unit)
{
    int chunks = 0;
    // The count is read inside the callback that `withState` gives the unit's state to, then
    // copied out.
    unit->withState([&](SimUnitState &state) { chunks = state.receivedChunks(); });
    return chunks;
}

ZVMessageView::Type panelType(const RotavisDevice *device)
{
    const auto *panel = qobject_cast<const ZVMessageView *>(device->currentWidget());
    // A page that is not a message panel gives -1, so comparing it with Success or Error fails
    // without dereferencing null.
    return panel ? panel->type() : ZVMessageView::Type(-1);
}

DKNetDataDescriptor firmwareItem(const QByteArray &image, Checksum checksum)
{
    int value = 0;
    if (checksum != Checksum::None)
        value = qChecksum(image.constData(), uint(image.size()));
    // For example, a computed checksum of 0x1234 is listed as 0x1335.
    if (checksum == Checksum::Wrong)
        value ^= 0x0101;
    // All other descriptor fields come from the family's online firmware, so only the checksum
    // differs between rows.
    const FamilyUpdate::OnlineFirmware &firmware = familyUpdate().online;
    return DKNetDataDescriptor::commonData(11, dkn::DeviceType(firmware.deviceType), dkn::Firmware,
                                           firmware.title, firmware.fileName, value, QDateTime(),
                                           QDateTime());
}

} // namespace

// Registers the enum as a metatype so data tables can hold it in a column and `QFETCH` can read
// it.
Q_DECLARE_METATYPE(Checksum)

// The update of a family's unit that cannot be set up, from its unsupported-firmware or recovery
// page, against a simulated unit: the unit is reset into its bootloader where it runs its
// application, the chunks go out, and the next scan finds the firmware it was given. Firmware
// for other hardware, or that does not match the online service's checksum, is never sent. A
// unit in its bootloader takes the family's restore firmware at a click.
class tst_FamilyUpdate : public QObject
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
    void restoreFirmwareBringsTheUnitBack_data();
    void restoreFirmwareBringsTheUnitBack();

private:
    // The one device a scan of the unit gives, of the class.
    RotavisDevice *scanOne(const QString &deviceClass);

    ScriptedPrompts *m_prompts = nullptr;
    SimulatedUnits m_units;
    // Recreated by `init` for every row; its `driver` member emits `deviceLost`, which the tests
    // spy on.
    std::unique_ptr<ProcessDriver> m_driver;
};

void tst_FamilyUpdate::initTestCase()
{
    // Turns on debug output from the scan category for every test in the run.
    QLoggingCategory::setFilterRules(QStringLiteral("rotavis.scan.debug=true"));
}

void tst_FamilyUpdate::init()
{
    m_prompts = new ScriptedPrompts;
    ZVDevicePrompts::setInstance(m_prompts);
    // Prompts are installed before the driver is made, so every page it creates sees the scripted
    // ones.
    m_driver = familyUpdate().makeDriver();
}

void tst_FamilyUpdate::cleanup()
{
    // The driver is dropped before the units are cleared and the prompts uninstalled.
    m_driver.reset();
    m_units.clear();
    ZVDevicePrompts::setInstance(nullptr);
}

RotavisDevice *tst_FamilyUpdate::scanOne(const QString &deviceClass)
{
    // Null when the scan fails, finds no device or finds more than one, or when that one device
    // has another class; callers check the result with `QVERIFY`.
    if (!m_driver->scan() || m_driver->devices().size() != 1)
        return nullptr;
    RotavisDevice *device = m_driver->devices().first();
    return QLatin1String(device->metaObject()->className()) == deviceClass ? device : nullptr;
}

void tst_FamilyUpdate::updateFromFileBringsTheUnitBack_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("deviceClass");
    QTest::addColumn<QString>("pageClass");
    QTest::addColumn<QString>("image");
    QTest::addColumn<bool>("reset");
    QTest::addColumn<QString>("comesBackAs");

    // One row for each file update of the family, named by its `row` field.
    for (const FamilyUpdate::FileUpdate &update : familyUpdate().fileUpdates)
        QTest::newRow(update.row) << update.kind << update.deviceClass << update.pageClass
                                  << update.image << update.reset << update.comesBackAs;
}

void tst_FamilyUpdate::updateFromFileBringsTheUnitBack()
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
    // The scripted file dialog answers with this path, so the update file is written there before
    // the click.
    m_prompts->fileName = m_units.filePath(QStringLiteral("update.upd"));
    QVERIFY(writeUpdateFile(m_prompts->fileName, image));
    // Cleared after the scan so that `requestData` counts only what the update sends.
    unit->clearRequests();
    // Connected before the click, so a `deviceLost` emitted while the click runs is counted too.
    QSignalSpy lost(&m_driver->driver, &RotavisDriver::deviceLost);

    page->findChild<QPushButton *>(QStringLiteral("btnUpdateFirmwareUpdateFromFile"))->click();
    QCOMPARE(m_prompts->fileDialogs.size(), 1);
    // The row says whether one reset command is expected; either way the unit ends in its
    // bootloader holding every chunk.
    QCOMPARE(unit->requestData(ResetCommand).size(), reset ? 1 : 0);
    QCOMPARE(unit->mode(), SimUnitState::Mode::Bootloader);
    QCOMPARE(receivedChunks(unit), chunksFor(image));
    QCOMPARE(panelType(device), ZVMessageView::Success);

    // The device goes after its success panel; the unit runs its new firmware.
    const QPointer<RotavisDevice> gone(device);
    // A count of 1 covers a loss emitted during the click; otherwise the spy waits up to
    // `EjectTimeout` for it.
    QVERIFY(lost.count() == 1 || lost.wait(EjectTimeout));
    QVERIFY(m_driver->devices().isEmpty());
    // Freed, it lets go of the port.
    QTRY_VERIFY(gone.isNull());
    QVERIFY(scanOne(comesBackAs));
    QCOMPARE(unit->mode(), SimUnitState::Mode::Application);
}

void tst_FamilyUpdate::onlineFirmwareIsCheckedBeforeFlashing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("deviceClass");
    QTest::addColumn<QString>("image");
    QTest::addColumn<Checksum>("checksum");
    QTest::addColumn<bool>("flashed");

    const FamilyUpdate::OnlineFirmware &firmware = familyUpdate().online;
    // The hardware major numbers serve only as text in the row names.
    const QByteArray own = QByteArray::number(firmware.hardwareMajor);
    const QByteArray other = QByteArray::number(firmware.otherHardwareMajor);
    // Five rows per unit. Own hardware with a right or unlisted checksum is flashed; own hardware
    // with a wrong checksum, and other hardware with any listed checksum, is refused.
    for (const FamilyUpdate::Unit &unit : familyUpdate().onlineUnits) {
        const QByteArray kind = unit.kind.toLatin1();
        QTest::addRow("%s, hardware %s, right checksum", kind.constData(), own.constData())
                << unit.kind << unit.deviceClass << firmware.image << Checksum::Right << true;
        QTest::addRow("%s, hardware %s, no checksum listed", kind.constData(), own.constData())
                << unit.kind << unit.deviceClass << firmware.image << Checksum::None << true;
        QTest::addRow("%s, hardware %s, wrong checksum", kind.constData(), own.constData())
                << unit.kind << unit.deviceClass << firmware.image << Checksum::Wrong << false;
        QTest::addRow("%s, hardware %s, right checksum", kind.constData(), other.constData())
                << unit.kind << unit.deviceClass << firmware.otherHardwareImage << Checksum::Right
                << false;
        QTest::addRow("%s, hardware %s, no checksum listed", kind.constData(), other.constData())
                << unit.kind << unit.deviceClass << firmware.otherHardwareImage << Checksum::None
                << false;
    }
}

void tst_FamilyUpdate::onlineFirmwareIsCheckedBeforeFlashing()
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
    // Accepts the confirmation, so in refused rows the refusal comes from the checks and not from
    // the user.
    m_prompts->answer = true;

    // The same bytes feed both the descriptor's checksum and the slot, so only `checksum` decides
    // whether they match.
    const QByteArray bytes = SimFirmwareImage::updateImage(image);
    // Calls the page's slot by name, as a reply from the online service would; `invokeMethod`
    // returns false if no such slot takes these arguments.
    QVERIFY(QMetaObject::invokeMethod(device->currentWidget(), "dknetOnlineContentReady",
                                      Q_ARG(DKNetDataDescriptor, firmwareItem(bytes, checksum)),
                                      Q_ARG(QByteArray, bytes)));
    // The confirmation is asked exactly once, even in rows that are then refused.
    QCOMPARE(m_prompts->asked.size(), 1);
    QCOMPARE(m_prompts->asked.first().title, QStringLiteral("Update Confirmation"));
    if (!flashed) {
        // Refused before anything went out: no reset, no chunk, the unit as it was.
        QCOMPARE(panelType(device), ZVMessageView::Error);
        QCOMPARE(unit->requestData(ResetCommand).size(), 0);
        QCOMPARE(receivedChunks(unit), 0);
        QCOMPARE(unit->mode(), modeBefore);
        QCOMPARE(lost.count(), 0);
        // Still Initializing, because no update was started.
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

void tst_FamilyUpdate::updateFileForOtherHardwareIsRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("deviceClass");
    QTest::addColumn<QString>("image");

    // One row for each refused file of the family.
    for (const FamilyUpdate::RefusedFile &file : familyUpdate().refusedFiles)
        QTest::newRow(file.row) << file.kind << file.deviceClass << file.image;
}

// The file's image names other hardware; flashed, it would leave the unit without application.
void tst_FamilyUpdate::updateFileForOtherHardwareIsRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, deviceClass);
    QFETCH(QString, image);
    SimulatedUnit *unit = m_units.start(kind);
    QVERIFY(unit);
    RotavisDevice *device = scanOne(deviceClass);
    QVERIFY(device);
    // The mode is recorded before the click, so the refusal can be shown to leave it unchanged.
    const SimUnitState::Mode modeBefore = unit->mode();
    m_prompts->fileName = m_units.filePath(QStringLiteral("other.upd"));
    QVERIFY(writeUpdateFile(m_prompts->fileName, image));
    unit->clearRequests();

    device->currentWidget()
            ->findChild<QPushButton *>(QStringLiteral("btnUpdateFirmwareUpdateFromFile"))
            ->click();
    QCOMPARE(panelType(device), ZVMessageView::Error);
    QCOMPARE(unit->requestData(ResetCommand).size(), 0);
    QCOMPARE(receivedChunks(unit), 0);
    QCOMPARE(unit->mode(), modeBefore);
    QCOMPARE(device->currentState(), RotavisDevice::Initializing);
}

void tst_FamilyUpdate::restoreFirmwareBringsTheUnitBack_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("deviceClass");
    QTest::addColumn<QString>("comesBackAs");
    // `QSKIP` in a data function skips the whole test function for this family.
    if (familyUpdate().restores.isEmpty())
        QSKIP("The family's units carry no restore firmware.");
    for (const FamilyUpdate::Restore &restore : familyUpdate().restores)
        QTest::newRow(restore.row) << restore.kind << restore.deviceClass << restore.comesBackAs;
}

// No file to choose and no reset: the unit is in its bootloader already.
void tst_FamilyUpdate::restoreFirmwareBringsTheUnitBack()
{
    QFETCH(QString, kind);
    QFETCH(QString, deviceClass);
    QFETCH(QString, comesBackAs);
    SimulatedUnit *unit = m_units.start(kind);
    QVERIFY(unit);
    RotavisDevice *device = scanOne(deviceClass);
    QVERIFY(device);
    unit->clearRequests();
    QSignalSpy lost(&m_driver->driver, &RotavisDriver::deviceLost);

    device->currentWidget()
            ->findChild<QPushButton *>(QStringLiteral("btnUpdateFirmwareRestore"))
            ->click();
    QVERIFY(m_prompts->fileDialogs.isEmpty());
    QCOMPARE(unit->requestData(ResetCommand).size(), 0);
    // The expected count comes from parsing the family's restore image file, not from the
    // simulated image table.
    QCOMPARE(receivedChunks(unit),
             TYUpdate::fromFile(familyUpdate().restoreImage).getChunks().size());
    QCOMPARE(panelType(device), ZVMessageView::Success);

    const QPointer<RotavisDevice> gone(device);
    QVERIFY(lost.count() == 1 || lost.wait(EjectTimeout));
    QTRY_VERIFY(gone.isNull());
    QVERIFY(scanOne(comesBackAs));
    QCOMPARE(unit->mode(), SimUnitState::Mode::Application);
}

SERIAL_TEST_MAIN(tst_FamilyUpdate)
#include "tst_familyupdate.moc"
