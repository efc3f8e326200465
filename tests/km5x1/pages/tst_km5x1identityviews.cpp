// The KM5x1 pages of units that cannot be set up, against simulated units: the unsupported-
// firmware page and the recovery page with their identity, picture, name, online content and
// update from a file.
#include "serialtestmain.h"
#include "simulateddevice.h"
#include "testtranslators.h"
#include "updaterecorder.h"
#include <devicepicturetesting.h>
#include <km5x1resources.h>
#include <pagefactory.h>
#include <promptseam.h>

#include <km5x1compatibilityview.h>
#include <km5x1recoveryview.h>
#include <onlinecontent.h>
#include <simfirmwareimage.h>
#include <simulatedunitfixture.h>
#include <updateimagewriter.h>

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

// A KM5x1 unit (hardware 9.1) with firmware 4.3.0, which no supported generation accepts.
SimProfile unsupportedUnit()
{
    SimProfile profile = SimProfiles::application(4);
    // Only hardware and firmware are overridden; the rest of the profile comes from
    // SimProfiles::application(4).
    profile.application->hardware = {9, 1};
    profile.application->firmware = {4, 3, 0};
    return profile;
}

// Data shared by slots that must hold for both pages: one row per page, each with a factory that
// builds the page on a device.
void addBothPages()
{
    QTest::addColumn<PageFactory>("create");
    QTest::newRow("unsupported") << factory<KM5x1CompatibilityView>();
    QTest::newRow("recovery") << factory<KM5x1RecoveryView>();
}

} // namespace

class tst_KM5x1IdentityViews : public QObject, private PromptSeam
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void compatibilityShowsTheUnit();
    void recoveryShowsNoFirmware();
    void beforeTheFirstShow_data();
    void beforeTheFirstShow();
    void pictureAndName_data();
    void pictureAndName();
    void nameIsPlainText_data();
    void nameIsPlainText();
    void languageChangeKeepsTheUnit_data();
    void languageChangeKeepsTheUnit();
    void onlineFirmwareAsksFirst_data();
    void onlineFirmwareAsksFirst();
    void cancelledUpdateChangesNothing_data();
    void cancelledUpdateChangesNothing();
    void updateFileReset_data();
    void updateFileReset();
};

void tst_KM5x1IdentityViews::init()
{
    // Run before each test, so a name or picture stored by an earlier row cannot leak into the
    // next.
    forgetStoredDeviceSettings();
    installPrompts();
}

void tst_KM5x1IdentityViews::cleanup()
{
    removePrompts();
}

void tst_KM5x1IdentityViews::compatibilityShowsTheUnit()
{
    SimulatedDevice sim(unsupportedUnit());
    QVERIFY(sim.start());
    // The identity is checked right after construction, without a show, so the page fills these
    // labels while it is being built.
    KM5x1CompatibilityView page(sim.device, nullptr);
    QCOMPARE(page.findChild<QLabel *>("lblDevInfoFWVer")->text(), QStringLiteral("4.3.0"));
    QCOMPARE(page.findChild<QLabel *>("lblDevInfoHWVer")->text(), QStringLiteral("9.1"));
    auto *serial = page.findChild<QLabel *>("lblDevInfoSerial");
    // The non-empty check comes first so that the equality below cannot pass with two empty
    // strings.
    QVERIFY(!serial->text().isEmpty());
    QCOMPARE(serial->text(), sim.device->serialNumber());
    // The serial comes from the unit, so its label must not interpret markup.
    QCOMPARE(serial->textFormat(), Qt::PlainText);

    auto *content = page.findChild<DKNetOnlineContent *>("dknetOnlineContent");
    QCOMPARE(content->deviceUID(), sim.device->uniqueIdentifier());
    QCOMPARE(content->deviceSerial(), sim.device->serialNumber());
    QCOMPARE(int(content->deviceType()), 5);
}

void tst_KM5x1IdentityViews::recoveryShowsNoFirmware()
{
    SimulatedDevice sim(unsupportedUnit());
    QVERIFY(sim.start());
    KM5x1RecoveryView page(sim.device, nullptr);
    // The recovery page has no firmware label at all, so the lookup must return null.
    QVERIFY(!page.findChild<QLabel *>("lblDevInfoFWVer"));
    QCOMPARE(page.findChild<QLabel *>("lblDevInfoHWVer")->text(), QStringLiteral("9.1"));
    QCOMPARE(page.findChild<QLabel *>("lblDevInfoSerial")->text(), sim.device->serialNumber());
    auto *content = page.findChild<DKNetOnlineContent *>("dknetOnlineContent");
    QCOMPARE(content->deviceUID(), sim.device->uniqueIdentifier());
    QCOMPARE(content->deviceSerial(), sim.device->serialNumber());
    QCOMPARE(int(content->deviceType()), 5);
}

void tst_KM5x1IdentityViews::beforeTheFirstShow_data()
{
    addBothPages();
}

void tst_KM5x1IdentityViews::beforeTheFirstShow()
{
    QFETCH(PageFactory, create);
    SimulatedDevice sim(unsupportedUnit());
    QVERIFY(sim.start());
    // A name is stored, yet before the first show the label keeps the form's "Device Name" with no
    // picture; only the hardware version is already filled.
    storeNameAndPicture(sim.device, QStringLiteral("Trainer"), QVariant(), QByteArray());
    QScopedPointer<ZVDeviceView> page(create(sim.device));
    QCOMPARE(page->findChild<QLabel *>("lblDevInfoDeviceName")->text(),
             QStringLiteral("Device Name"));
    QVERIFY(!hasPicture(page->findChild<QLabel *>("lblDeviceImage")));
    QCOMPARE(page->findChild<QLabel *>("lblDevInfoHWVer")->text(), QStringLiteral("9.1"));
}

void tst_KM5x1IdentityViews::pictureAndName_data()
{
    QTest::addColumn<PageFactory>("create");
    QTest::addColumn<QVariant>("useCustom");
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QString>("shown"); // "default", "custom" or "none"
    // Bytes that begin like a PNG file but fail to decode.
    const QByteArray broken("\x89PNG but not really");
    const QByteArray red = pictureBytes(Qt::red);
    const QList<QPair<const char *, PageFactory>> pages
            = {{"unsupported", factory<KM5x1CompatibilityView>()},
               {"recovery", factory<KM5x1RecoveryView>()}};
    // Five rows for each page: a stored choice of false falls back to the default picture even
    // when red bytes are stored, and a custom choice with undecodable or no bytes shows no picture
    // at all.
    for (const auto &page : pages) {
        QTest::addRow("%s, nothing stored", page.first)
                << page.second << QVariant() << QByteArray() << "default";
        QTest::addRow("%s, default chosen", page.first)
                << page.second << QVariant(false) << red << "default";
        QTest::addRow("%s, custom picture", page.first)
                << page.second << QVariant(true) << red << "custom";
        QTest::addRow("%s, custom undecodable", page.first)
                << page.second << QVariant(true) << broken << "none";
        QTest::addRow("%s, custom without bytes", page.first)
                << page.second << QVariant(true) << QByteArray() << "none";
    }
}

void tst_KM5x1IdentityViews::pictureAndName()
{
    QFETCH(PageFactory, create);
    QFETCH(QVariant, useCustom);
    QFETCH(QByteArray, image);
    QFETCH(QString, shown);
    SimulatedDevice sim(unsupportedUnit());
    QVERIFY(sim.start());
    storeNameAndPicture(sim.device, QStringLiteral("Trainer"), useCustom, image);

    QScopedPointer<ZVDeviceView> page(create(sim.device));
    page->show();
    QCOMPARE(page->findChild<QLabel *>("lblDevInfoDeviceName")->text(), QStringLiteral("Trainer"));
    auto *picture = page->findChild<QLabel *>("lblDeviceImage");
    // The shown column picks the check: the default resource, a red centre from the custom bytes,
    // or an empty label.
    if (shown == QLatin1String("default"))
        QVERIFY(showsPicture(picture, QLatin1String(C_DeviceDefaultImage)));
    else if (shown == QLatin1String("custom"))
        QCOMPARE(centreColour(picture), QColor(Qt::red));
    else
        QVERIFY(!hasPicture(picture));
    // Whatever picture is shown is at most 100 pixels wide.
    if (hasPicture(picture))
        QVERIFY(pictureOf(picture).width() <= 100);

    // Each show reads the store again.
    page->hide();
    // The new name with the default choice must replace both the name and a custom picture at the
    // next show.
    storeNameAndPicture(sim.device, QStringLiteral("Goblin"), false, QByteArray());
    page->show();
    QCOMPARE(page->findChild<QLabel *>("lblDevInfoDeviceName")->text(), QStringLiteral("Goblin"));
    QVERIFY(showsPicture(picture, QLatin1String(C_DeviceDefaultImage)));
}

void tst_KM5x1IdentityViews::nameIsPlainText_data()
{
    addBothPages();
}

// The user's name goes into a label that would otherwise take it for rich text.
void tst_KM5x1IdentityViews::nameIsPlainText()
{
    QFETCH(PageFactory, create);
    SimulatedDevice sim(unsupportedUnit());
    QVERIFY(sim.start());
    // The name holds tags and an img reference, so rich-text rendering would change what is shown
    // or try to load a resource.
    const QString name = QStringLiteral("<b>Goblin</b> <img src=\"x.png\">");
    storeNameAndPicture(sim.device, name, QVariant(), QByteArray());
    QScopedPointer<ZVDeviceView> page(create(sim.device));
    page->show();
    auto *label = page->findChild<QLabel *>("lblDevInfoDeviceName");
    QCOMPARE(label->text(), name);
    QCOMPARE(label->textFormat(), Qt::PlainText);
}

void tst_KM5x1IdentityViews::languageChangeKeepsTheUnit_data()
{
    addBothPages();
}

void tst_KM5x1IdentityViews::languageChangeKeepsTheUnit()
{
    QFETCH(PageFactory, create);
    SimulatedDevice sim(unsupportedUnit());
    QVERIFY(sim.start());
    storeNameAndPicture(sim.device, QStringLiteral("Trainer"), true, pictureBytes(Qt::red));
    QScopedPointer<ZVDeviceView> page(create(sim.device));
    page->show();

    MarkingTranslator marking;
    // The language change reaches the page later, so QTRY_COMPARE spins the event loop until the
    // marked tab text appears.
    QCoreApplication::installTranslator(&marking);
    auto *tabs = page->findChild<QTabWidget *>("tabWidget");
    // The language change reaches the page from the event loop.
    QTRY_COMPARE(tabs->tabText(0), MarkingTranslator::marked(QStringLiteral("Device Information")));
    QCOMPARE(page->findChild<QLabel *>("label_116")->text(),
             MarkingTranslator::marked(QStringLiteral("Online Content")));
    // The identity labels must keep the unit's values after retranslation and not fall back to the
    // form's defaults.
    QCOMPARE(page->findChild<QLabel *>("lblDevInfoDeviceName")->text(), QStringLiteral("Trainer"));
    QCOMPARE(page->findChild<QLabel *>("lblDevInfoHWVer")->text(), QStringLiteral("9.1"));
    QCOMPARE(page->findChild<QLabel *>("lblDevInfoSerial")->text(), sim.device->serialNumber());
    QCOMPARE(centreColour(page->findChild<QLabel *>("lblDeviceImage")), QColor(Qt::red));
    QCoreApplication::removeTranslator(&marking);
    // After removal the second tab must return to English, so the second language change is
    // handled as well.
    QTRY_COMPARE(tabs->tabText(1), QStringLiteral("Update Firmware"));
}

void tst_KM5x1IdentityViews::onlineFirmwareAsksFirst_data()
{
    addBothPages();
}

void tst_KM5x1IdentityViews::onlineFirmwareAsksFirst()
{
    QFETCH(PageFactory, create);
    SimulatedDevice sim(unsupportedUnit());
    QVERIFY(sim.start());
    QScopedPointer<ZVDeviceView> page(create(sim.device));
    auto *content = page->findChild<DKNetOnlineContent *>("dknetOnlineContent");
    // The prompt answers no, so the page must ask once and then not start the update.
    m_prompts->answer = false;
    // contentReady is emitted by hand as if a firmware named "FBL 4.2.3" had arrived; the question
    // must quote that name.
    emit content->contentReady(DKNetDataDescriptor::commonData(
                                       3, dkn::KM5x1, dkn::Firmware, QStringLiteral("FBL 4.2.3"),
                                       QString(), 0, QDateTime(), QDateTime()),
                               QByteArray("image"));
    QCOMPARE(m_prompts->asked.size(), 1);
    QCOMPARE(m_prompts->asked.first().title, QStringLiteral("Update Confirmation"));
    QCOMPARE(m_prompts->asked.first().text,
             QStringLiteral("Are you sure you want to update this device with the firmware "
                            "\"FBL 4.2.3\"?"));
    // With the answer no, the simulated unit is never ejected.
    QVERIFY(!sim.ejected());
}

void tst_KM5x1IdentityViews::cancelledUpdateChangesNothing_data()
{
    addBothPages();
}

void tst_KM5x1IdentityViews::cancelledUpdateChangesNothing()
{
    QFETCH(PageFactory, create);
    SimulatedDevice sim(unsupportedUnit());
    QVERIFY(sim.start());
    QScopedPointer<ZVDeviceView> page(create(sim.device));
    sim.device->setMainView(page.data());
    // Requests made so far are taken, so the emptiness check below covers only the click.
    sim.takeRequests();
    // The click must open exactly one file dialog with the update filter, then leave the page
    // shown and send nothing to the unit.
    page->findChild<QPushButton *>("btnUpdateFirmwareUpdateFromFile")->click();
    QCOMPARE(m_prompts->fileDialogs.size(), 1);
    QCOMPARE(m_prompts->fileDialogs.first().title, QStringLiteral("Open update file..."));
    QCOMPARE(m_prompts->fileDialogs.first().text, QStringLiteral("firmware update files (*.upd)"));
    QCOMPARE(sim.device->currentWidget(), page.data());
    QVERIFY(sim.takeRequests().isEmpty());
    // The device owns its main view.
    page.take();
}

void tst_KM5x1IdentityViews::updateFileReset_data()
{
    QTest::addColumn<PageFactory>("create");
    QTest::addColumn<bool>("reset");
    QTest::newRow("unsupported: the application resets first")
            << factory<KM5x1CompatibilityView>() << true;
    QTest::newRow("recovery: the bootloader waits already")
            << factory<KM5x1RecoveryView>() << false;
}

void tst_KM5x1IdentityViews::updateFileReset()
{
    QFETCH(PageFactory, create);
    QFETCH(bool, reset);
    SimulatedDevice sim(unsupportedUnit(), 0);
    QVERIFY(sim.start());
    QScopedPointer<ZVDeviceView> page(create(sim.device));
    sim.device->setMainView(page.data());
    // After take() the test no longer holds the page, so the click below finds the button through
    // the device's current widget.
    page.take();
    UpdateRecorder recorder(sim.device);
    QTemporaryDir folder;
    m_prompts->fileName = folder.filePath(QStringLiteral("fbl42.upd"));
    QVERIFY(UpdateImageWriter::writeFile(m_prompts->fileName,
                                         UpdateImageWriter::toUpdText(SimFirmwareImage::updateImage(
                                                 QStringLiteral("km5x1-fbl42")))));
    sim.takeRequests();

    sim.device->currentWidget()
            ->findChild<QPushButton *>("btnUpdateFirmwareUpdateFromFile")
            ->click();
    // The second task the recorder saw tells the two paths apart: the unsupported page first
    // resets the application, while the recovery page connects straight to the waiting bootloader.
    QCOMPARE(recorder.tasks.value(1),
             reset ? QStringLiteral("Resetting to bootloader...")
                   : QStringLiteral("Connecting bootloader..."));
    const QList<SimRequest> requests = sim.unit.requests();
    // A reset is recognised as any request to the application with command 0; it must be present
    // exactly when the row expects one.
    const bool resetSent
            = std::any_of(requests.cbegin(), requests.cend(), [](const SimRequest &request) {
                  return request.frame.to == SimBus::Application && request.frame.command == 0;
              });
    QCOMPARE(resetSent, reset);
}

SERIAL_TEST_MAIN(tst_KM5x1IdentityViews)
#include "tst_km5x1identityviews.moc"
