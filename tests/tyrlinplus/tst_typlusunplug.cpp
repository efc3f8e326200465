#include "loadeddriver.h"
#include "scriptedprompts.h"
#include "serialtestmain.h"
#include "multirotorunit.h"
#include "typlussetupunit.h"
#include "unplugging.h"

#include <dkn.h>
#include <dknetdatadescriptor.h>
#include <rotavisdriver.h>
#include <simfirmwareimage.h>
#include <simprofileloader.h>

#include <QImage>
#include <QLabel>
#include <QPointer>

namespace {

enum class Prompt { FirmwareNotice, PictureFileDialog, FirmwareConfirmation };

DKNetDataDescriptor firmwareItem()
{
    return DKNetDataDescriptor::commonData(
            7, dkn::TyrlinPlus, dkn::Firmware, QStringLiteral("FBL 4.0.0"),
            QStringLiteral("fbl400.bin"), 0, QDateTime(), QDateTime());
}

} // namespace

Q_DECLARE_METATYPE(Prompt)

namespace {

// The unit of a row: a generation of the FBL pages, or the multirotor line (-1).
std::unique_ptr<SetupUnit> setupUnit(int generation)
{
    if (generation < 0)
        return std::make_unique<SetupUnit>(multirotor());
    return std::make_unique<TYPlusSetupUnit>(Generation(generation));
}

} // namespace

// A Tyrlin Plus unit pulled while one of its pages' prompts is open: the device is ejected,
// outlives the page's code after the prompt, and then goes with its pages.
class tst_TYPlusUnplug : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void unplugWhilePrompting_data();
    void unplugWhilePrompting();
    void unitLostDuringTheFirstRead();

private:
    ScriptedPrompts *m_prompts = nullptr;
    QTemporaryDir m_folder;
};

void tst_TYPlusUnplug::initTestCase()
{
    m_prompts = new ScriptedPrompts;
    ZVDevicePrompts::setInstance(m_prompts);
}

void tst_TYPlusUnplug::unplugWhilePrompting_data()
{
    QTest::addColumn<int>("generation");
    QTest::addColumn<Prompt>("prompt");
    QTest::addColumn<bool>("keepAliveRuns");
    QTest::newRow("FBL 3.2 firmware notice")
            << int(Generation::FBLv32) << Prompt::FirmwareNotice << true;
    QTest::newRow("personalisation picture dialog")
            << int(Generation::FBLv32) << Prompt::PictureFileDialog << true;
    QTest::newRow("FBL 4.0 firmware confirmation")
            << int(Generation::FBLv40) << Prompt::FirmwareConfirmation << false;
    QTest::newRow("multirotor firmware confirmation") << -1 << Prompt::FirmwareConfirmation
                                                      << false;
    QTest::newRow("multirotor personalisation picture dialog")
            << -1 << Prompt::PictureFileDialog << true;
}

void tst_TYPlusUnplug::unplugWhilePrompting()
{
    QFETCH(int, generation);
    QFETCH(Prompt, prompt);
    QFETCH(bool, keepAliveRuns);
    const std::unique_ptr<SetupUnit> owned = setupUnit(generation);
    SetupUnit &unit = *owned;
    QVERIFY(unit.open());
    const QPointer<ZVDevice> device(unit.device);
    const QPointer<QWidget> page(unit.page());
    bool ejectedInTime = false;
    m_prompts->whilePrompting = [&] {
        ejectedInTime
                = loseWhileWaiting(*unit.sim, UnitLoss::Unplugged, unit.device, keepAliveRuns);
    };
    m_prompts->answer = true;

    switch (prompt) {
    case Prompt::FirmwareNotice:
    case Prompt::FirmwareConfirmation:
        QVERIFY(QMetaObject::invokeMethod(
                unit.page(), "dknetOnlineContentReady", Q_ARG(DKNetDataDescriptor, firmwareItem()),
                Q_ARG(QByteArray, SimFirmwareImage::updateImage(QStringLiteral("gen4")))));
        break;
    case Prompt::PictureFileDialog: {
        m_prompts->fileName = m_folder.filePath(QStringLiteral("picture.png"));
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(m_prompts->fileName));
        QMetaObject::invokeMethod(unit.child<QLabel>("lblCustomizeDevice"), "linkActivated",
                                  Q_ARG(QString, QString()));
        auto *personalize = qobject_cast<QWidget *>(unit.device->currentWidget());
        QVERIFY(personalize && personalize != unit.view);
        auto *load
                = personalize->findChild<QAbstractButton *>(QStringLiteral("btnImageLoadFromFile"));
        QVERIFY(load);
        load->click();
        break;
    }
    }
    QVERIFY(ejectedInTime);
    QVERIFY2(device, "freed while its page's prompt ran");

    // Ejected at the latest by the keep-alive that follows, then freed with its pages.
    QTRY_VERIFY_WITH_TIMEOUT(device.isNull(), 10000);
    unit.device = nullptr;
    QTRY_VERIFY(page.isNull());
}

// The FBL 5.0 device's loading window: the keep-alive fails inside the window's first update.
void tst_TYPlusUnplug::unitLostDuringTheFirstRead()
{
    QTemporaryDir folder;
    SimulatedUnit unit(SimProfileLoader::load(QStringLiteral("tyrlinplus-fbl50")));
    QVERIFY(unit.start(folder.path()));
    LoadedDriver::setExtraPorts({unit.portPath()});
    LoadedDriver plugin;
    QVERIFY(plugin.load());
    QPointer<RotavisDevice> device;
    // The first block of the read answers late, so that the keep-alive is due when the window
    // shows it; from then on the unit is silent.
    connect(&plugin, &LoadedDriver::deviceDiscovered, this, [&](RotavisDevice *found) {
        device = found;
        const int next = unit.requestCount() + 1;
        unit.addFault(SimFault::slowAnswer(150).atRequest(next));
        unit.addFault(SimFault(SimFault::NoAnswer).fromRequest(next + 1).times(-1));
    });
    QSignalSpy lost(plugin.driver(), &RotavisDriver::deviceLost);
    QVERIFY(plugin.scan());
    QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, 15000);
    QTRY_VERIFY(device.isNull());

    // Answering again, the unit is found by the next scan.
    unit.clearFaults();
    disconnect(&plugin, &LoadedDriver::deviceDiscovered, this, nullptr);
    QVERIFY(plugin.scan());
    QCOMPARE(plugin.devices().size(), 1);
    LoadedDriver::setExtraPorts({});
}

SERIAL_TEST_MAIN(tst_TYPlusUnplug)
#include "tst_typlusunplug.moc"
