// The Tyrlin pages of units that cannot be set up, against simulated units: the
// unsupported-firmware page of both protocol generations with versions, serial and online
// content, and the recovery page with its hardware version, fixed name and restore button.
#include "serialtestmain.h"
#include "testpaths.h"
#include "updaterecorder.h"
#include <devicepicturetesting.h>
#include <promptseam.h>
#include <simulatedunit.h>

#include <tycompatibility.h>
#include <tycompatibilityview.h>
#include <tyrecovery.h>
#include <tyrecoveryview.h>
#include <tyrlinresources.h>
#include <onlinecontent.h>
#include <simprofileloader.h>
#include <testdriver.h>

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>

// Lets a SimProfile be held in a QVariant.
Q_DECLARE_METATYPE(SimProfile)

namespace {

// A device of the family on a simulated unit, built as the driver builds it, showing its page.
template<class Device, class Page>
struct Unit
{
    // Only copies the profile; the unit starts in start().
    explicit Unit(const SimProfile &profile)
        : unit(profile)
    { }
    bool start(const QString &identifier)
    {
        // Fails before any device is built when the temporary folder or the simulated unit cannot
        // be set up.
        if (!folder.isValid() || !unit.start(folder.path()))
            return false;
        // The device builds its page through this factory; the lambda keeps the page so the tests
        // can reach it, and returns it to the device.
        device = new Device(&driver, unit.portPath(), identifier, [this](ZVDevice *device) {
            page = new Page(device, nullptr);
            return page;
        });
        // True only when the device was not ejected while starting and the factory has run.
        return device->currentState() != RotavisDevice::Ejected && page;
    }
    // Text of a label on the page, looked up by object name.
    QString text(const char *name) const { return page->template findChild<QLabel *>(QLatin1String(name))->text(); }

    // Declared before the unit, so the folder is removed only after the unit is destroyed.
    QTemporaryDir folder;
    SimulatedUnit unit;
    TestDriver driver{QStringLiteral("Tyrlin")};
    // Becomes null once the test deletes the device.
    QPointer<Device> device;
    Page *page = nullptr; // the device's
};

using RecoveryUnit = Unit<TYRecovery, TYRecoveryView>;

// The profile's serial as upper-case hex, the identifier a device of that unit is built with.
QString identifier(const QString &kind)
{
    return QString::fromLatin1(SimProfileLoader::load(kind).serial.toHex().toUpper());
}

// True when any recorded frame went to address 1 with command 0; the restore test requires that
// none did.
bool resetRequested(const QList<SimRequest> &requests)
{
    return std::any_of(requests.cbegin(), requests.cend(), [](const SimRequest &request) {
        return request.frame.to == 1 && request.frame.command == 0;
    });
}

} // namespace

// installPrompts and m_prompts come from PromptSeam; the restore test reads the file dialogs and
// questions it records.
class tst_TyrlinIdentityViews : public QObject, private PromptSeam
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void unsupportedShowsTheUnit_data();
    void unsupportedShowsTheUnit();
    void recoveryShowsTheBootloader_data();
    void recoveryShowsTheBootloader();
    void recoveryNameKeepsItsLanguage();
    void restoreFlashesTheBuiltInImageAtOnce();
};

void tst_TyrlinIdentityViews::init()
{
    // Each test starts without stored device settings, then with the prompts installed.
    forgetStoredDeviceSettings();
    installPrompts();
}

void tst_TyrlinIdentityViews::cleanup()
{
    // Undoes installPrompts so no recorder outlives its test.
    removePrompts();
}

void tst_TyrlinIdentityViews::unsupportedShowsTheUnit_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("serial");
    // The serial column is how the page prints the profile's serial, in groups of eight hex
    // digits.
    QTest::newRow("first generation") << "tyrlin-gen1" << "2.0.0" << "2.0"
                                      << "54595230-31000000-000003B4";
    QTest::newRow("second generation") << "tyrlin-gen2" << "3.1.0" << "3.1"
                                       << "54595230-31000000-000003B3";
}

void tst_TyrlinIdentityViews::unsupportedShowsTheUnit()
{
    QFETCH(QString, kind);
    QFETCH(QString, serial);
    const SimProfile profile = SimProfileLoader::load(kind);
    QScopedPointer<RotavisDevice> keep;
    // A failing QTEST or QCOMPARE here returns from the lambda only, so the branch below still
    // deletes the device.
    const auto check = [&](ZVDevice *device, TYCompatibilityView *page) {
        QTEST(page->findChild<QLabel *>("lblDevInfoFWVer")->text(), "firmware");
        QCOMPARE(page->findChild<QLabel *>("lblDevInfoHWVer")->text(), QStringLiteral("1.0"));
        QTEST(page->findChild<QLabel *>("lblDevInfoHDataVer")->text(), "data");
        QCOMPARE(page->findChild<QLabel *>("lblDevInfoSerial")->text(), serial);
        auto *content = page->findChild<DKNetOnlineContent *>("dknetOnlineContent");
        QCOMPARE(content->deviceUID(), device->uniqueIdentifier());
        QCOMPARE(content->deviceSerial(), serial);
        // No device type set: the list keeps its default, the Tyrlin's content.
        QCOMPARE(int(content->deviceType()), 1);
    };
    // The device class is a template argument, so each generation gets its own branch.
    if (kind == QLatin1String("tyrlin-gen1")) {
        Unit<TYCompatibilityV1, TYCompatibilityView> unit(profile);
        QVERIFY(unit.start(identifier(kind)));
        check(unit.device, unit.page);
        // The page belongs to the device and goes with it.
        delete unit.device;
    } else {
        Unit<TYCompatibilityV2, TYCompatibilityView> unit(profile);
        QVERIFY(unit.start(identifier(kind)));
        check(unit.device, unit.page);
        delete unit.device;
    }
}

// The info byte holds the major version in its high nibble and the minor in its low nibble: 0x1F
// gives 1 and 15, shown as 1.15.
void tst_TyrlinIdentityViews::recoveryShowsTheBootloader_data()
{
    QTest::addColumn<int>("info");
    QTest::addColumn<QString>("hardware");
    QTest::newRow("0x10") << 0x10 << "1.0";
    QTest::newRow("0x1F") << 0x1F << "1.15";
}

void tst_TyrlinIdentityViews::recoveryShowsTheBootloader()
{
    QFETCH(int, info);
    SimProfile profile = SimProfileLoader::load(QStringLiteral("tyrlin-bootloader"));
    profile.bootloader.hardware = {info >> 4, info & 0x0F, 0};
    RecoveryUnit unit(profile);
    // The bootloader is started with an empty identifier.
    QVERIFY(unit.start(QString()));
    QTEST(unit.text("lblDevInfoHWVer"), "hardware");
    QCOMPARE(unit.device->name(), QStringLiteral("Tyrlin Recovery"));
    QCOMPARE(unit.device->description(), QStringLiteral("Tyrlin on cu.rvsim-tyrlin-bootloader"));
    QCOMPARE(unit.text("lblDevInfoDeviceName"), QStringLiteral("Tyrlin Recovery"));
    // The fixed name is shown as plain text.
    QCOMPARE(unit.page->findChild<QLabel *>("lblDevInfoDeviceName")->textFormat(),
             Qt::PlainText);
    // The recovery page has no online content.
    QVERIFY(!unit.page->findChild<DKNetOnlineContent *>());
    delete unit.device;
}

// The name is given when the device is built, in that moment's language.
void tst_TyrlinIdentityViews::recoveryNameKeepsItsLanguage()
{
    QTranslator german;
    QVERIFY(german.load(buildPath(QStringLiteral(TYRLIN_CATALOGUE))));
    QCoreApplication::installTranslator(&german);
    RecoveryUnit unit(SimProfileLoader::load(QStringLiteral("tyrlin-bootloader")));
    QVERIFY(unit.start(QString()));
    // Read while German is installed, before the page is shown.
    const QString germanName = unit.device->name();
    QVERIFY(germanName != QLatin1String("Tyrlin Recovery"));
    unit.page->show();
    auto *tabs = unit.page->findChild<QTabWidget *>("tabWidget");
    QTRY_COMPARE(tabs->tabText(0), QStringLiteral("Geräte Übersicht"));

    // The page's texts follow the language back to English, but the device name and its label keep
    // the German name given at construction.
    QCoreApplication::removeTranslator(&german);
    QTRY_COMPARE(tabs->tabText(0), QStringLiteral("Device Information"));
    QCOMPARE(unit.device->name(), germanName);
    QCOMPARE(unit.text("lblDevInfoDeviceName"), germanName);
    delete unit.device;
}

// The button flashes the plug-in's own image at once: no file dialog, no question, no reset.
void tst_TyrlinIdentityViews::restoreFlashesTheBuiltInImageAtOnce()
{
    RecoveryUnit unit(SimProfileLoader::load(QStringLiteral("tyrlin-bootloader")));
    QVERIFY(unit.start(QString()));
    // Records the task texts the device reports during the update.
    UpdateRecorder recorder(unit.device);
    // Only requests caused by the click are checked.
    unit.unit.clearRequests();
    unit.page->findChild<QPushButton *>("btnUpdateFirmwareRestore")->click();
    QVERIFY(m_prompts->fileDialogs.isEmpty());
    QVERIFY(m_prompts->asked.isEmpty());
    // Connecting to the bootloader happens and resetting to it does not, both in the task texts
    // and in the frames the unit received.
    QVERIFY(recorder.tasks.contains(QStringLiteral("Connecting bootloader...")));
    QVERIFY(!recorder.tasks.contains(QStringLiteral("Resetting to bootloader...")));
    QVERIFY(!resetRequested(unit.unit.requests()));
}

SERIAL_TEST_MAIN(tst_TyrlinIdentityViews)
#include "tst_tyrlinidentityviews.moc"
