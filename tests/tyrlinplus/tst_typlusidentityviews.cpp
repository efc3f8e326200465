// The pages of units that cannot be set up, against simulated units: the unsupported-
// firmware page and the recovery page with their identity, picture, online content and
// update from a file.
#include "bootloaderunit.h"
#include "pageunit.h"
#include "serialtestmain.h"
#include "simulateddevice.h"
#include "updaterecorder.h"
#include <pagefactory.h>
#include <promptseam.h>

#include <onlinecontent.h>
#include <rotavisdeviceconfig.h>
#include <simfirmwareimage.h>
#include <simulatedunitfixture.h>
#include <typluscompatibilityview.h>
#include <typlusrecoveryview.h>
#include <updateimagewriter.h>

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QPushButton>

namespace {

// A unit with firmware 4.3.0 on hardware 2.1, which no supported generation accepts.
SimProfile unsupportedUnit()
{
    SimProfile profile = SimProfiles::application(4);
    // Only the firmware is overridden here; the hardware version comes from the profile, and
    // compatibilityShowsTheUnit expects it to read "2.1".
    profile.application->firmware = {4, 3, 0};
    return profile;
}

} // namespace

// Each test gets the prompts from PromptSeam: init installs them and cleanup removes them. Through
// m_prompts a test supplies answers and file names, and reads back the questions asked and the
// file dialogs opened.
class tst_TYPlusIdentityViews : public QObject, private PromptSeam
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void compatibilityShowsTheUnit();
    void recoveryShowsNoFirmware();
    void pictureAndName_data();
    void pictureAndName();
    void pictureFollowsTheLabelSize();
    void onlineFirmwareAsksFirst_data();
    void onlineFirmwareAsksFirst();
    void cancelledUpdateChangesNothing_data();
    void cancelledUpdateChangesNothing();
    void recoveryUpdatesWithoutReset();
};

void tst_TYPlusIdentityViews::init()
{
    // Stored device settings are cleared first, so that values written by one test, such as the
    // name and picture keys in pictureAndName, cannot reach the next.
    forgetStoredDeviceSettings();
    installPrompts();
}

void tst_TYPlusIdentityViews::cleanup()
{
    removePrompts();
}

void tst_TYPlusIdentityViews::compatibilityShowsTheUnit()
{
    SimulatedDevice sim(unsupportedUnit());
    QVERIFY(sim.start());
    TYPlusCompatibilityView page(sim.device, nullptr);
    QCOMPARE(page.findChild<QLabel *>("lblDevInfoFWVer")->text(), QStringLiteral("4.3.0"));
    QCOMPARE(page.findChild<QLabel *>("lblDevInfoHWVer")->text(), QStringLiteral("2.1"));
    auto *serial = page.findChild<QLabel *>("lblDevInfoSerial");
    QCOMPARE(serial->text(), sim.device->serialNumber());
    QVERIFY(!serial->text().isEmpty());
    // The serial must be selectable by mouse and keyboard so the user can copy it. It must also be
    // plain text, so that markup in it is shown literally.
    QVERIFY(serial->textInteractionFlags() & Qt::TextSelectableByMouse);
    QVERIFY(serial->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    QCOMPARE(serial->textFormat(), Qt::PlainText);

    auto *content = page.findChild<DKNetOnlineContent *>("dknetOnlineContent");
    QCOMPARE(content->deviceUID(), sim.device->uniqueIdentifier());
    QCOMPARE(content->deviceSerial(), sim.device->serialNumber());
    QCOMPARE(content->deviceType(), dkn::TyrlinPlus);
    // The hidden set must be exactly these six flags; a missing or extra flag fails the
    // comparison.
    QCOMPARE(content->hiddenColumns(),
             DKNetOnlineContent::DataTypeColumn | DKNetOnlineContent::IDColumn
                     | DKNetOnlineContent::CacheStateColumn | DKNetOnlineContent::FilenameColumn
                     | DKNetOnlineContent::ChecksumColumn | DKNetOnlineContent::ErrorColumn);
}

void tst_TYPlusIdentityViews::recoveryShowsNoFirmware()
{
    SimulatedDevice sim(SimProfiles::application(4));
    QVERIFY(sim.start());
    TYPlusRecoveryView page(sim.device, nullptr);
    // The recovery page has no firmware label at all, so findChild returns null; an empty label
    // would fail this check.
    QVERIFY(!page.findChild<QLabel *>("lblDevInfoFWVer"));
    QCOMPARE(page.findChild<QLabel *>("lblDevInfoHWVer")->text(), sim.device->hardwareVersion());
    QCOMPARE(page.findChild<QLabel *>("lblDevInfoSerial")->text(), sim.device->serialNumber());
}

void tst_TYPlusIdentityViews::pictureAndName_data()
{
    QTest::addColumn<PageFactory>("create");
    QTest::addColumn<QVariant>("useCustom");
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<bool>("shown");
    // These bytes do not decode as an image, so rows that choose them test the undecodable path.
    const QByteArray broken("\x89PNG but not really");
    QTest::newRow("unsupported, built-in")
            << factory<TYPlusCompatibilityView>() << QVariant() << QByteArray() << true;
    // When the custom picture is chosen but cannot be decoded, no picture is expected at all, not
    // a fallback to the built-in one.
    QTest::newRow("unsupported, custom undecodable")
            << factory<TYPlusCompatibilityView>() << QVariant(true) << broken << false;
    // When the custom picture is not chosen, its data is ignored and the built-in picture is still
    // expected.
    QTest::newRow("unsupported, custom not chosen")
            << factory<TYPlusCompatibilityView>() << QVariant(false) << broken << true;
    QTest::newRow("recovery, custom undecodable")
            << factory<TYPlusRecoveryView>() << QVariant(true) << broken << false;
    // An 8x8 red picture is encoded as PNG in memory, giving one row data that decodes;
    // pictureAndName then checks for red at the centre.
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    QTest::newRow("unsupported, custom picture")
            << factory<TYPlusCompatibilityView>() << QVariant(true) << png << true;
    QTest::newRow("recovery, built-in")
            << factory<TYPlusRecoveryView>() << QVariant(false) << QByteArray() << true;
}

void tst_TYPlusIdentityViews::pictureAndName()
{
    QFETCH(PageFactory, create);
    QFETCH(QVariant, useCustom);
    QFETCH(QByteArray, image);
    SimulatedDevice sim(SimProfiles::application(4));
    QVERIFY(sim.start());
    RotavisDeviceConfig config = sim.device->config();
    // A name from the store is shown as it is, never as rich text.
    config.setValue(QStringLiteral("deviceName"), QStringLiteral("<b>Goblin</b>"));
    // An invalid QVariant leaves the key unset, so the page meets its absence. The image data is
    // written in every row, and is empty in the built-in rows.
    if (useCustom.isValid())
        config.setValue(QStringLiteral("useCustomDeviceImage"), useCustom);
    config.setValue(QStringLiteral("customDeviceImageData"), image);
    sim.device->setConfig(config);

    // The page is created only after the config is stored, so the values are already there when it
    // is built and shown.
    QScopedPointer<ZVDeviceView> page(create(sim.device));
    page->show();
    auto *name = page->findChild<QLabel *>("lblDevInfoDeviceName");
    QCOMPARE(name->text(), QStringLiteral("<b>Goblin</b>"));
    QCOMPARE(name->textFormat(), Qt::PlainText);
    auto *picture = page->findChild<QLabel *>("lblDeviceImage");
    QTEST(hasPicture(picture), "shown");
    // A red centre pixel shows that the custom picture, and not the built-in one, is on the label.
    if (useCustom.toBool() && hasPicture(picture)) {
        const QImage shown = picture->pixmap(Qt::ReturnByValue).toImage();
        QCOMPARE(shown.pixelColor(shown.rect().center()), QColor(Qt::red));
    }
}

void tst_TYPlusIdentityViews::pictureFollowsTheLabelSize()
{
    SimulatedDevice sim(SimProfiles::application(4));
    QVERIFY(sim.start());
    TYPlusCompatibilityView page(sim.device, nullptr);
    auto *picture = page.findChild<QLabel *>("lblDeviceImage");
    page.show();
    // On the first show the pixmap must fit within the label's width.
    QVERIFY(picture->pixmap(Qt::ReturnByValue).width() <= picture->width());
    page.hide();
    // After the label gets a fixed 100x40 size, showing the page again must give a pixmap exactly
    // 40 pixels high, so the picture is rescaled to the label's size.
    picture->setFixedSize(100, 40);
    page.show();
    QCOMPARE(picture->pixmap(Qt::ReturnByValue).height(), 40);
}

void tst_TYPlusIdentityViews::onlineFirmwareAsksFirst_data()
{
    QTest::addColumn<PageFactory>("create");
    QTest::newRow("unsupported") << factory<TYPlusCompatibilityView>();
    QTest::newRow("recovery") << factory<TYPlusRecoveryView>();
}

void tst_TYPlusIdentityViews::onlineFirmwareAsksFirst()
{
    QFETCH(PageFactory, create);
    SimulatedDevice sim(SimProfiles::application(4));
    QVERIFY(sim.start());
    QScopedPointer<ZVDeviceView> page(create(sim.device));
    auto *content = page->findChild<DKNetOnlineContent *>("dknetOnlineContent");
    // The confirmation is declined before the online content reports a downloaded firmware.
    m_prompts->answer = false;
    emit content->contentReady(DKNetDataDescriptor::commonData(3, dkn::TyrlinPlus, dkn::Firmware,
                                                               QStringLiteral("FBL 4.2.3"),
                                                               QString(), 0, QDateTime(),
                                                               QDateTime()),
                               QByteArray("image"));
    // Exactly one question, titled "Update Confirmation", is expected. Because it was declined,
    // the unit must not be ejected.
    QCOMPARE(m_prompts->asked.size(), 1);
    QCOMPARE(m_prompts->asked.first().title, QStringLiteral("Update Confirmation"));
    QVERIFY(!sim.ejected());
}

void tst_TYPlusIdentityViews::cancelledUpdateChangesNothing_data()
{
    // The same two page factories are reused.
    onlineFirmwareAsksFirst_data();
}

void tst_TYPlusIdentityViews::cancelledUpdateChangesNothing()
{
    QFETCH(PageFactory, create);
    SimulatedDevice sim(SimProfiles::application(4));
    QVERIFY(sim.start());
    QScopedPointer<ZVDeviceView> page(create(sim.device));
    // Once it is the device's main view, the page can be checked to still be the current widget
    // after the click.
    sim.device->setMainView(page.data());
    // Requests made while starting are drained, so only requests caused by the click are checked
    // below.
    sim.takeRequests();
    page->findChild<QPushButton *>("btnUpdateFirmwareUpdateFromFile")->click();
    // This test gives the prompts no file name. One file dialog is expected, with no page change
    // and no request to the unit.
    QCOMPARE(m_prompts->fileDialogs.size(), 1);
    QCOMPARE(sim.device->currentWidget(), page.data());
    QVERIFY(sim.takeRequests().isEmpty());
    // The scoped pointer releases the page without deleting it, since it was handed to the device
    // as its main view.
    page.take();
}

// The unit waits in its bootloader: the update goes there without asking for a reset, and
// the unit comes back with its new application.
void tst_TYPlusIdentityViews::recoveryUpdatesWithoutReset()
{
    BootloaderUnit waiting;
    QVERIFY(waiting.start());
    auto *page = new TYPlusRecoveryView(waiting.device, nullptr);
    waiting.device->setMainView(page);
    QCOMPARE(page->findChild<QLabel *>("lblDevInfoHWVer")->text(), QStringLiteral("2.1"));
    // The recorder collects the task texts of the update and the message panel shown at the end.
    UpdateRecorder recorder(waiting.device);
    QTemporaryDir folder;
    // A gen4 update image is written to the file the prompt returns when the page asks for one.
    m_prompts->fileName = folder.filePath(QStringLiteral("fbl42.upd"));
    QVERIFY(UpdateImageWriter::writeFile(
            m_prompts->fileName,
            UpdateImageWriter::toUpdText(SimFirmwareImage::updateImage(QStringLiteral("gen4")))));
    // Requests made while starting are cleared, so the check below sees only the update's traffic.
    waiting.unit.clearRequests();

    // The spy is created before the click so that a deviceLost during the update is not missed.
    QSignalSpy lost(&waiting.driver, &RotavisDriver::deviceLost);
    page->findChild<QPushButton *>("btnUpdateFirmwareUpdateFromFile")->click();
    // value(1) yields an empty string when fewer than two tasks were recorded, which also fails
    // the comparison.
    QCOMPARE(recorder.tasks.value(1), QStringLiteral("Connecting bootloader..."));
    QVERIFY(!recorder.tasks.contains(QStringLiteral("Resetting to bootloader...")));
    QCOMPARE(recorder.shownPanel()->type(), ZVMessageView::Success);
    const QList<SimRequest> requests = waiting.unit.requests();
    QVERIFY(!requests.isEmpty());
    // No request goes to the application, so the unit was never asked to reset into its
    // bootloader.
    QVERIFY(std::none_of(requests.cbegin(), requests.cend(), [](const SimRequest &request) {
        return request.frame.to == SimBus::Application;
    }));
    // The device is expected to be lost within 4 s, and the simulated unit then to run its
    // application.
    QVERIFY(lost.wait(4000));
    QTRY_VERIFY(waiting.unit.mode() == SimUnitState::Mode::Application);
}

SERIAL_TEST_MAIN(tst_TYPlusIdentityViews)
#include "tst_typlusidentityviews.moc"
