#include "km5x1processdriver.h"
#include "scriptedprompts.h"
#include "serialtestmain.h"
#include "simulatedunits.h"
#include "unplugging.h"

#include <devicepicture.h>
#include <dkn.h>
#include <dknetdatadescriptor.h>
#include <km5x1personalizeview.h>
#include <simfirmwareimage.h>

#include <QAbstractButton>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QtTest>

namespace {

enum class Prompt { UpdateFileDialog, FirmwareConfirmation, PictureFileDialog, PictureTooLarge };

DKNetDataDescriptor firmwareItem()
{
    return DKNetDataDescriptor::commonData(
            11, dkn::KM5x1, dkn::Firmware, QStringLiteral("KM5x1 FBL 4.2.3"),
            QStringLiteral("km5x1-fbl423.bin"), 0, QDateTime(), QDateTime());
}

} // namespace

Q_DECLARE_METATYPE(Prompt)
Q_DECLARE_METATYPE(UnitLoss)

// A KM5x1 unit pulled, or fallen silent, while a prompt of its unsupported-firmware, recovery
// or personalisation page is open: the device outlives the page's code after the prompt, is
// lost once, and then goes with its pages. Run under the sanitizer, nothing freed is touched.
class tst_KM5x1Unplug : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void unitLostWhilePrompting_data();
    void unitLostWhilePrompting();

private:
    // Opens the personalisation page over the device's page, as an easy-setup page holds and
    // opens it; it goes with the device's page.
    QWidget *openPersonalization(RotavisDevice *device);

    ScriptedPrompts *m_prompts = nullptr;
    SimulatedUnits m_units;
    std::unique_ptr<KM5x1ProcessDriver> m_driver;
};

void tst_KM5x1Unplug::init()
{
    m_prompts = new ScriptedPrompts;
    ZVDevicePrompts::setInstance(m_prompts);
    m_driver = std::make_unique<KM5x1ProcessDriver>();
}

void tst_KM5x1Unplug::cleanup()
{
    m_driver.reset();
    m_units.clear();
    ZVDevicePrompts::setInstance(nullptr);
}

QWidget *tst_KM5x1Unplug::openPersonalization(RotavisDevice *device)
{
    auto *mainView = qobject_cast<ZVDeviceView *>(device->currentWidget());
    if (!mainView)
        return nullptr;
    auto *page = new KM5x1PersonalizeView(static_cast<ZVDevice *>(device), nullptr);
    page->setParent(mainView, Qt::Widget);
    QMetaObject::invokeMethod(mainView, "overrideView", Qt::DirectConnection,
                              Q_ARG(ZVDeviceView *, page));
    return device->currentWidget() == page ? page : nullptr;
}

void tst_KM5x1Unplug::unitLostWhilePrompting_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("deviceClass");
    QTest::addColumn<Prompt>("prompt");
    // Whether the device's keep-alive runs while the prompt is open.
    QTest::addColumn<bool>("keepAliveRuns");
    QTest::addColumn<UnitLoss>("loss");

    struct Row
    {
        const char *name;
        const char *kind;
        const char *deviceClass;
        Prompt prompt;
        bool keepAliveRuns;
    };
    const Row rows[] = {
            {"unsupported firmware, update file dialog", "km5x1-unsupported", "KM5x1Compatibility",
             Prompt::UpdateFileDialog, false},
            {"unsupported firmware, firmware confirmation", "km5x1-unsupported",
             "KM5x1Compatibility", Prompt::FirmwareConfirmation, false},
            {"recovery, update file dialog", "km5x1-recovery", "KM5x1Recovery",
             Prompt::UpdateFileDialog, false},
            {"recovery, firmware confirmation", "km5x1-recovery", "KM5x1Recovery",
             Prompt::FirmwareConfirmation, false},
            {"personalisation, picture file dialog", "km5x1-fbl42", "KM5x1_FBL_v42",
             Prompt::PictureFileDialog, true},
            {"personalisation, picture too large", "km5x1-fbl42", "KM5x1_FBL_v42",
             Prompt::PictureTooLarge, true},
    };
    for (const Row &row : rows) {
        QTest::addRow("%s, unplugged", row.name) << row.kind << row.deviceClass << row.prompt
                                                 << row.keepAliveRuns << UnitLoss::Unplugged;
        QTest::addRow("%s, falls silent", row.name) << row.kind << row.deviceClass << row.prompt
                                                    << row.keepAliveRuns << UnitLoss::FallsSilent;
    }
}

void tst_KM5x1Unplug::unitLostWhilePrompting()
{
    QFETCH(QString, kind);
    QFETCH(QString, deviceClass);
    QFETCH(Prompt, prompt);
    QFETCH(bool, keepAliveRuns);
    QFETCH(UnitLoss, loss);
    SimulatedUnit *unit = m_units.start(kind);
    QVERIFY(unit);
    QVERIFY(m_driver->scan());
    QCOMPARE(m_driver->devices().size(), 1);
    RotavisDevice *found = m_driver->devices().first();
    QCOMPARE(found->metaObject()->className(), qPrintable(deviceClass));
    if (prompt == Prompt::PictureFileDialog || prompt == Prompt::PictureTooLarge)
        QTRY_COMPARE_WITH_TIMEOUT(found->currentState(), RotavisDevice::Ready, 15000);
    const QPointer<RotavisDevice> device(found);
    const QPointer<QWidget> mainView(found->currentWidget());
    QSignalSpy lost(&m_driver->driver, &RotavisDriver::deviceLost);

    bool ejectedInTime = false;
    bool lossDone = false;
    m_prompts->whilePrompting = [&] {
        // The notice about a too large picture follows its file dialog.
        if (prompt == Prompt::PictureTooLarge && m_prompts->failures.isEmpty())
            return;
        lossDone = true;
        ejectedInTime = loseWhileWaiting(*unit, loss, device.data(), keepAliveRuns);
    };
    m_prompts->answer = true;
    QPointer<QWidget> page = mainView;

    switch (prompt) {
    case Prompt::UpdateFileDialog:
        m_prompts->fileName = m_units.filePath(QStringLiteral("fbl42.upd"));
        QVERIFY(writeUpdateFile(m_prompts->fileName, QStringLiteral("km5x1-fbl42")));
        page->findChild<QAbstractButton *>(QStringLiteral("btnUpdateFirmwareUpdateFromFile"))
                ->click();
        break;
    case Prompt::FirmwareConfirmation:
        QVERIFY(QMetaObject::invokeMethod(
                page, "dknetOnlineContentReady", Q_ARG(DKNetDataDescriptor, firmwareItem()),
                Q_ARG(QByteArray, SimFirmwareImage::updateImage(QStringLiteral("km5x1-fbl42")))));
        break;
    case Prompt::PictureFileDialog:
    case Prompt::PictureTooLarge: {
        page = openPersonalization(found);
        QVERIFY(page);
        m_prompts->fileName = m_units.filePath(QStringLiteral("picture.png"));
        if (prompt == Prompt::PictureFileDialog) {
            QImage picture(8, 8, QImage::Format_RGB32);
            picture.fill(Qt::red);
            QVERIFY(picture.save(m_prompts->fileName));
        } else {
            QFile file(m_prompts->fileName);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(DevicePicture::MaximumCustomImageBytes + 1));
        }
        page->findChild<QAbstractButton *>(QStringLiteral("btnImageLoadFromFile"))->click();
        break;
    }
    }
    QVERIFY(lossDone);
    QVERIFY(ejectedInTime);
    QVERIFY2(device, "freed while its page's prompt ran");

    // Lost once, at the latest by the keep-alive that follows; then freed with its pages.
    QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(device.isNull(), 10000);
    QTRY_VERIFY(page.isNull());
    QTRY_VERIFY(mainView.isNull());
    QCOMPARE(lost.count(), 1);
    QVERIFY(m_driver->devices().isEmpty());
}

SERIAL_TEST_MAIN(tst_KM5x1Unplug)
#include "tst_km5x1unplug.moc"
