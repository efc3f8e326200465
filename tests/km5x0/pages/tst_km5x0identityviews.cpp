// The KM5x0 pages of units that cannot be set up, against simulated KM5x0 units: the
// unsupported-firmware page with versions, serial, picture, name and online content, and the
// recovery page with its hardware version, fixed name and the restore button.
#include "serialtestmain.h"
#include "simulateddevice.h"
#include "testpaths.h"
#include "testtranslators.h"
#include "updaterecorder.h"
#include <devicepicturetesting.h>
#include <km5x0resources.h>
#include <pagefactory.h>
#include <promptseam.h>

#include <km5x0compatibilityview.h>
#include <km5x0recovery.h>
#include <km5x0recoveryview.h>
#include <onlinecontent.h>
#include <simfirmwareimage.h>
#include <updateimagewriter.h>

#include <QFile>
#include <QPointer>
#include <rotavisdeviceconfig.h>
#include <rotavisdriverconfig.h>
#include <testdriver.h>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The simulated units: firmware 3.1.1 on hardware 8.1, and one answering only in its
// bootloader.
const QString Unsupported = QStringLiteral("km5x0-unsupported");
const QString Bootloader = QStringLiteral("km5x0-bootloader");

// The recovery page with the restore of any image, as another family's button would call it.
class RestoringPage : public KM5x0RecoveryView
{
public:
    using KM5x0RecoveryView::KM5x0RecoveryView;
    using KM5x0RecoveryView::restoreFirmware;
};

// Reports whether any recorded request went to the application with command 0. The reset rows of
// updateFileReset expect exactly such a request when the application resets first, and the restore
// tests expect none.
bool resetRequested(const QList<SimRequest> &requests)
{
    // any_of stops at the first match. An empty request list gives false, so a unit that was sent
    // nothing counts as not reset.
    return std::any_of(requests.cbegin(), requests.cend(), [](const SimRequest &request) {
        return request.frame.to == SimBus::Application && request.frame.command == 0;
    });
}

// The family's recovery device on a unit in its bootloader, showing the page.
struct RecoveryUnit
{
    // Fails when the temporary folder could not be made or the simulated unit does not start in
    // it. Otherwise it builds the recovery device, whose view factory stores the page it creates
    // in page. It succeeds only if the device did not end up Ejected and the factory actually ran,
    // since every test then dereferences page.
    bool start()
    {
        if (!folder.isValid() || !unit.start(folder.path()))
            return false;
        // The factory writes into this object's page field through the captured this, so the page
        // is reachable without asking the device for it.
        device = new KM5x0Recovery(&driver, unit.portPath(), QString(), [this](ZVDevice *device) {
            page = new RestoringPage(device, nullptr);
            return page;
        });
        // Both conditions are checked after construction: a device that ended Ejected, or one
        // whose factory never ran, leaves nothing to test.
        return device->currentState() != RotavisDevice::Ejected && page;
    }
    // Returns the requests seen so far and empties the log. Tests call it just before the action
    // under test, so later checks see only what that action sent.
    QList<SimRequest> takeRequests()
    {
        const QList<SimRequest> requests = unit.requests();
        unit.clearRequests();
        return requests;
    }
    // Working folder handed to the simulated unit. Members are destroyed in reverse order, so the
    // folder outlives the unit that uses it.
    QTemporaryDir folder;
    SimulatedUnit unit{Bootloader};
    TestDriver driver{QStringLiteral("KM5x0")};
    // A QPointer becomes null if the device is deleted elsewhere. It does not delete the device
    // itself.
    QPointer<KM5x0Recovery> device;
    RestoringPage *page = nullptr; // the device's
};

} // namespace

// The private PromptSeam base supplies m_prompts. Tests set its fileName before an action and read
// its fileDialogs and asked lists afterwards.
class tst_KM5x0IdentityViews : public QObject, private PromptSeam
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void unsupportedShowsTheUnit();
    void recoveryShowsTheBootloader();
    void unsupportedPictureAndName_data();
    void unsupportedPictureAndName();
    void recoveryKeepsItsNameAndPicture();
    void nameIsPlainText_data();
    void nameIsPlainText();
    void languageChangeKeepsTheUnit_data();
    void languageChangeKeepsTheUnit();
    void updateFileReset_data();
    void updateFileReset();
    void restoreStartsAtOnceWithoutReset();
    void restoreImageFlashesWithoutReset();
    void brokenRestoreImageShowsTheErrorPanel_data();
    void brokenRestoreImageShowsTheErrorPanel();
};

// Runs before each test function. Stored device settings are forgotten so one test's names and
// pictures cannot reach the next, and the prompts are installed afresh.
void tst_KM5x0IdentityViews::init()
{
    forgetStoredDeviceSettings();
    installPrompts();
}

// Pairs with init, so no test leaves its prompts installed for the next.
void tst_KM5x0IdentityViews::cleanup()
{
    removePrompts();
}

// The simulated unsupported unit reports firmware 3.1.1, hardware 8.1 and data layout 3.1; each
// value lands in its own label exactly as reported.
void tst_KM5x0IdentityViews::unsupportedShowsTheUnit()
{
    SimulatedDevice sim(Unsupported);
    QVERIFY(sim.start());
    KM5x0CompatibilityView page(sim.device, nullptr);
    QCOMPARE(page.findChild<QLabel *>("lblDevInfoFWVer")->text(), QStringLiteral("3.1.1"));
    QCOMPARE(page.findChild<QLabel *>("lblDevInfoHWVer")->text(), QStringLiteral("8.1"));
    QCOMPARE(page.findChild<QLabel *>("lblDevInfoHDataVer")->text(), QStringLiteral("3.1"));
    auto *serial = page.findChild<QLabel *>("lblDevInfoSerial");
    QCOMPARE(serial->text(), QStringLiteral("4B4D0801-31010000-000008C3"));
    // PlainText keeps the serial from being read as markup.
    QCOMPARE(serial->textFormat(), Qt::PlainText);

    // The online content is told which unit it serves: its unique identifier, the same serial, and
    // device type 2.
    auto *content = page.findChild<DKNetOnlineContent *>("dknetOnlineContent");
    QCOMPARE(content->deviceUID(), sim.device->uniqueIdentifier());
    QCOMPARE(content->deviceSerial(), QStringLiteral("4B4D0801-31010000-000008C3"));
    QCOMPARE(int(content->deviceType()), 2);
}

// Even from the bootloader the page learns the hardware version 8.1. It has no firmware version or
// serial to show.
void tst_KM5x0IdentityViews::recoveryShowsTheBootloader()
{
    RecoveryUnit unit;
    QVERIFY(unit.start());
    QCOMPARE(unit.page->findChild<QLabel *>("lblDevInfoHWVer")->text(), QStringLiteral("8.1"));
    // The device names itself; the page shows that name.
    auto *name = unit.page->findChild<QLabel *>("lblDevInfoDeviceName");
    QCOMPARE(name->text(), unit.device->name());
    QCOMPARE(name->textFormat(), Qt::PlainText);
    // findChild without a name matches any object of the type, so null means the recovery page has
    // no online content at all.
    QVERIFY(!unit.page->findChild<DKNetOnlineContent *>());
}

// useCustom is a QVariant so that "nothing stored" can pass an invalid value, which differs from
// an explicit false.
void tst_KM5x0IdentityViews::unsupportedPictureAndName_data()
{
    QTest::addColumn<QVariant>("useCustom");
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QString>("shown"); // "default", "custom" or "none"
    const QByteArray red = pictureBytes(Qt::red);
    QTest::newRow("nothing stored") << QVariant() << QByteArray() << "default";
    QTest::newRow("default chosen") << QVariant(false) << red << "default";
    QTest::newRow("custom picture") << QVariant(true) << red << "custom";
    // Bytes that cannot be decoded as a picture leave the label with no picture at all, rather
    // than falling back to the default.
    QTest::newRow("custom undecodable") << QVariant(true) << QByteArray("\x89PNG no") << "none";
}

void tst_KM5x0IdentityViews::unsupportedPictureAndName()
{
    QFETCH(QVariant, useCustom);
    QFETCH(QByteArray, image);
    QFETCH(QString, shown);
    SimulatedDevice sim(Unsupported);
    QVERIFY(sim.start());
    storeNameAndPicture(sim.device, QStringLiteral("Trainer"), useCustom, image);
    KM5x0CompatibilityView page(sim.device, nullptr);
    page.show();
    QCOMPARE(page.findChild<QLabel *>("lblDevInfoDeviceName")->text(), QStringLiteral("Trainer"));
    auto *picture = page.findChild<QLabel *>("lblDeviceImage");
    if (shown == QLatin1String("default"))
        QVERIFY(showsPicture(picture, QLatin1String(C_DeviceDefaultImage)));
    else if (shown == QLatin1String("custom"))
        QCOMPARE(centreColour(picture), QColor(Qt::red));
    else
        QVERIFY(!hasPicture(picture));

    // Each show reads the store again: a rename on another page appears.
    page.hide();
    // Switching back to no custom picture must also replace a custom picture the label showed in
    // the first pass with the default.
    storeNameAndPicture(sim.device, QStringLiteral("Goblin"), false, QByteArray());
    page.show();
    QCOMPARE(page.findChild<QLabel *>("lblDevInfoDeviceName")->text(), QStringLiteral("Goblin"));
    QVERIFY(showsPicture(picture, QLatin1String(C_DeviceDefaultImage)));
}

// Every unit in its bootloader shares one store: whatever it holds is not this unit's.
void tst_KM5x0IdentityViews::recoveryKeepsItsNameAndPicture()
{
    RecoveryUnit unit;
    QVERIFY(unit.start());
    const QString shownName
            = unit.page->findChild<QLabel *>("lblDevInfoDeviceName")->text();
    // The shared store is changed through the device's setConfig, called by name. QVERIFY fails if
    // no such invokable method exists.
    RotavisDeviceConfig shared = unit.device->config();
    shared.setValue(NameKey, QStringLiteral("Trainer"));
    shared.setValue(UseCustomKey, true);
    shared.setValue(ImageKey, pictureBytes(Qt::red));
    QVERIFY(QMetaObject::invokeMethod(unit.device, "setConfig",
                                      Q_ARG(RotavisDeviceConfig, shared)));
    unit.page->show();
    // The name stays the one read before the store changed, and the picture is the default, even
    // though the store now asks for a custom red one.
    QCOMPARE(unit.page->findChild<QLabel *>("lblDevInfoDeviceName")->text(), shownName);
    QCOMPARE(pictureOf(unit.page->findChild<QLabel *>("lblDeviceImage")),
             QPixmap(QLatin1String(C_DeviceDefaultImage)).toImage());
}

void tst_KM5x0IdentityViews::nameIsPlainText_data()
{
    QTest::addColumn<bool>("recovery");
    QTest::newRow("unsupported: the stored name") << false;
    QTest::newRow("recovery: the device's name") << true;
}

// A name that would read as rich text is shown as typed.
void tst_KM5x0IdentityViews::nameIsPlainText()
{
    QFETCH(bool, recovery);
    const QString name = QStringLiteral("<b>Goblin</b> <img src=\"x.png\">");
    // The recovery page shows whatever name its device has.
    SimulatedDevice sim(Unsupported);
    QVERIFY(sim.start());
    if (recovery)
        sim.device->setName(name);
    else
        storeNameAndPicture(sim.device, name, QVariant(), QByteArray());
    // The static_cast gives both branches of the conditional the common type ZVDeviceView*. The
    // scoped pointer deletes the page at the end of the test, before sim, which was declared
    // earlier.
    QScopedPointer<ZVDeviceView> page(recovery
                                              ? static_cast<ZVDeviceView *>(
                                                      new KM5x0RecoveryView(sim.device, nullptr))
                                              : new KM5x0CompatibilityView(sim.device, nullptr));
    page->show();
    auto *label = page->findChild<QLabel *>("lblDevInfoDeviceName");
    QCOMPARE(label->text(), name);
    QCOMPARE(label->textFormat(), Qt::PlainText);
}

// values lists the labels filled from the unit. After the language change their texts must be
// exactly what they were before.
void tst_KM5x0IdentityViews::languageChangeKeepsTheUnit_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<PageFactory>("create");
    QTest::addColumn<QStringList>("values"); // labels the unit filled
    QTest::newRow("unsupported")
            << Unsupported << factory<KM5x0CompatibilityView>()
            << QStringList{"lblDevInfoDeviceName", "lblDevInfoFWVer", "lblDevInfoHWVer",
                           "lblDevInfoHDataVer", "lblDevInfoSerial"};
    QTest::newRow("recovery") << Unsupported << factory<KM5x0RecoveryView>()
                              << QStringList{"lblDevInfoDeviceName", "lblDevInfoHWVer"};
}

void tst_KM5x0IdentityViews::languageChangeKeepsTheUnit()
{
    QFETCH(QString, kind);
    QFETCH(PageFactory, create);
    QFETCH(QStringList, values);
    SimulatedDevice sim(kind);
    QVERIFY(sim.start());
    sim.device->setName(QStringLiteral("Trainer"));
    storeNameAndPicture(sim.device, QStringLiteral("Trainer"), QVariant(), QByteArray());
    // The factory from the data row builds the page, so one body covers both page kinds.
    QScopedPointer<ZVDeviceView> page(create(sim.device));
    page->show();
    QStringList before;
    for (const QString &name : values)
        before << page->findChild<QLabel *>(name)->text();
    // If a label still held its form placeholder, the later equality check would prove nothing
    // about keeping the unit's values.
    QVERIFY(!before.contains(QStringLiteral("hardware version")));

    QTranslator german;
    // A catalogue that fails to load stops the test here instead of timing out in QTRY_COMPARE.
    QVERIFY(german.load(buildPath(QStringLiteral(KM5X0_CATALOGUE))));
    QCoreApplication::installTranslator(&german);
    auto *tabs = page->findChild<QTabWidget *>("tabWidget");
    // The language change reaches the page from the event loop.
    QTRY_COMPARE(tabs->tabText(0), QStringLiteral("Geräte Übersicht"));
    // Once the first tab shows German, the second tab and the Hardware caption are compared
    // directly.
    QCOMPARE(tabs->tabText(1), QStringLiteral("Firmware Update"));
    QCOMPARE(page->findChild<QLabel *>("label_2")->text(), QStringLiteral("Hardware"));
    for (int i = 0; i < values.size(); ++i)
        QCOMPARE(page->findChild<QLabel *>(values.at(i))->text(), before.at(i));
    // Removing the translator must return the page to English, which also leaves the application
    // untranslated for later tests.
    QCoreApplication::removeTranslator(&german);
    QTRY_COMPARE(tabs->tabText(0), QStringLiteral("Device Information"));
}

void tst_KM5x0IdentityViews::updateFileReset_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<PageFactory>("create");
    QTest::addColumn<bool>("reset");
    QTest::newRow("unsupported: the application resets first")
            << Unsupported << factory<KM5x0CompatibilityView>() << true;
    QTest::newRow("recovery: the bootloader waits already")
            << Unsupported << factory<KM5x0RecoveryView>() << false;
}

// Clicking update-from-file on each page kind must open exactly one file dialog. The second task
// recorded then tells whether the application was reset or the bootloader was contacted directly.
void tst_KM5x0IdentityViews::updateFileReset()
{
    QFETCH(QString, kind);
    QFETCH(PageFactory, create);
    QFETCH(bool, reset);
    SimulatedDevice sim(kind, 0);
    QVERIFY(sim.start());
    // The page becomes the device's main view, and the button is then reached through
    // currentWidget.
    sim.device->setMainView(create(sim.device));
    UpdateRecorder recorder(sim.device);
    QTemporaryDir folder;
    // The update file is written at the name the prompt seam holds for file dialogs, before the
    // button is clicked.
    m_prompts->fileName = folder.filePath(QStringLiteral("fbl31.upd"));
    QVERIFY(UpdateImageWriter::writeFile(
            m_prompts->fileName,
            UpdateImageWriter::toUpdText(SimFirmwareImage::updateImage(QStringLiteral("km5x0-fbl31")))));
    // Requests from start-up are discarded, so resetRequested below sees only what the click
    // caused.
    sim.takeRequests();

    sim.device->currentWidget()
            ->findChild<QPushButton *>("btnUpdateFirmwareUpdateFromFile")
            ->click();
    QCOMPARE(m_prompts->fileDialogs.size(), 1);
    QCOMPARE(m_prompts->fileDialogs.first().title, QStringLiteral("Open update file..."));
    // QList::value returns an empty string when fewer than two tasks were recorded, so a short
    // list fails the comparison instead of reading out of range.
    QCOMPARE(recorder.tasks.value(1),
             reset ? QStringLiteral("Resetting to bootloader...")
                   : QStringLiteral("Connecting bootloader..."));
    QCOMPARE(resetRequested(sim.unit.requests()), reset);
}

// The button flashes the built-in image at once: no file dialog, no reset request. Until the
// image is part of the plug-in, reading it fails with the framework's error panel.
void tst_KM5x0IdentityViews::restoreStartsAtOnceWithoutReset()
{
    RecoveryUnit unit;
    QVERIFY(unit.start());
    UpdateRecorder recorder(unit.device);
    unit.takeRequests();
    unit.page->findChild<QPushButton *>("btnUpdateFirmwareRestore")->click();
    QVERIFY(m_prompts->fileDialogs.isEmpty());
    QVERIFY(m_prompts->asked.isEmpty());
    // Both outcomes are accepted depending on whether the built-in image exists. Either way no
    // prompt appears and no reset is requested.
    if (QFile::exists(QLatin1String(C_RestoreFirmwareImage))) {
        QVERIFY(recorder.tasks.contains(QStringLiteral("Connecting bootloader...")));
    } else {
        QCOMPARE(recorder.shownPanel()->type(), ZVMessageView::Error);
        QCOMPARE(recorder.shownText("lblTask"), QStringLiteral("Error reading update-file"));
    }
    QVERIFY(!resetRequested(unit.unit.requests()));
}

// Calls restoreFirmware directly, which RestoringPage makes public, with a valid image in a
// temporary folder. The page must connect to the bootloader without ever resetting.
void tst_KM5x0IdentityViews::restoreImageFlashesWithoutReset()
{
    RecoveryUnit unit;
    QVERIFY(unit.start());
    UpdateRecorder recorder(unit.device);
    QTemporaryDir folder;
    const QString image = folder.filePath(QStringLiteral("restore.upd"));
    QVERIFY(UpdateImageWriter::writeFile(
            image, UpdateImageWriter::toUpdText(
                           SimFirmwareImage::updateImage(QStringLiteral("km5x0-restored")))));
    unit.takeRequests();
    unit.page->restoreFirmware(image);
    QVERIFY(m_prompts->fileDialogs.isEmpty());
    QVERIFY(recorder.tasks.contains(QStringLiteral("Connecting bootloader...")));
    QVERIFY(!recorder.tasks.contains(QStringLiteral("Resetting to bootloader...")));
    QVERIFY(!resetRequested(unit.unit.requests()));
}

// A null QByteArray stands for no file, while QByteArray("") is empty but not null. So "missing"
// and "empty" reach the page as different cases.
void tst_KM5x0IdentityViews::brokenRestoreImageShowsTheErrorPanel_data()
{
    QTest::addColumn<QByteArray>("bytes"); // null: no file
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("garbage") << QByteArray("not an update file\n");
}

void tst_KM5x0IdentityViews::brokenRestoreImageShowsTheErrorPanel()
{
    QFETCH(QByteArray, bytes);
    RecoveryUnit unit;
    QVERIFY(unit.start());
    UpdateRecorder recorder(unit.device);
    QTemporaryDir folder;
    const QString image = folder.filePath(QStringLiteral("restore.upd"));
    // Only the null row skips writing, so "empty" creates a file of zero bytes.
    if (!bytes.isNull())
        QVERIFY(UpdateImageWriter::writeFile(image, bytes));
    unit.takeRequests();
    unit.page->restoreFirmware(image);
    QCOMPARE(recorder.shownPanel()->type(), ZVMessageView::Error);
    QCOMPARE(recorder.shownText("lblTask"), QStringLiteral("Error reading update-file"));
    // Once reading the image fails, nothing at all may have been sent to the unit.
    QVERIFY(unit.takeRequests().isEmpty());
}

SERIAL_TEST_MAIN(tst_KM5x0IdentityViews)
#include "tst_km5x0identityviews.moc"
