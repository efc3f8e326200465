/*
 * Serves a firmware item from a local online service, starts a KM5x1 unit with unsupported
 * firmware, and double-clicks the item in the online-content table on the unit's compatibility
 * page. Each row varies the image bytes and whether the listed checksum matches them. It then
 * checks whether the update question was asked, whether the unit got the reset command and the
 * firmware chunks, and which message panel the device ends on. init resets the service, logs on
 * and installs the scripted prompts before it makes the driver. cleanup destroys the driver first,
 * then the units, then removes the prompt instance.
 */
#include <km5x1driver.h>
#include <processdriver.h>
#include "scriptedprompts.h"
#include "serialtestmain.h"
#include "servicefixture.h"
#include "simulatedunits.h"

#include <dknetdatalistmodel.h>
#include <netsimstore.h>
#include <onlinecontent.h>
#include <simfirmwareimage.h>
#include <zvmessageview.h>

#include <QTableView>
#include <QtTest>

namespace {

// Chooses whether the item's listed checksum matches its bytes.
enum class Listed { Right, Wrong };

// The item's id. The description is looked up in the table's description column and quoted in the
// expected question.
const int ItemId = 901;
const char ItemDescription[] = "KM5x1 FBL 4.2.3";
// The command that resets a running application, into its bootloader for an update.
constexpr quint8 ResetCommand = 0;

// Reads the count inside withState, which hands over the unit's state.
int receivedChunks(SimulatedUnit *unit)
{
    int chunks = 0;
    unit->withState([&](SimUnitState &state) { chunks = state.receivedChunks(); });
    return chunks;
}

// Gives -1 when the current widget is not a message view, so it equals no real panel type.
ZVMessageView::Type panelType(const RotavisDevice *device)
{
    const auto *panel = qobject_cast<const ZVMessageView *>(device->currentWidget());
    return panel ? panel->type() : ZVMessageView::Type(-1);
}

} // namespace

Q_DECLARE_METATYPE(Listed)

// Firmware of the local online service, listed on the unsupported-firmware page of a KM5x1
// unit and chosen there by a double click: checked against the listed checksum and the unit's
// hardware 9 before anything goes to the unit.
class tst_KM5x1OnlineUpdate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void listedFirmwareIsCheckedBeforeFlashing_data();
    void listedFirmwareIsCheckedBeforeFlashing();

private:
    ServiceFixture m_service;
    ScriptedPrompts *m_prompts = nullptr;
    SimulatedUnits m_units;
    std::unique_ptr<ProcessDriver> m_driver;
};

void tst_KM5x1OnlineUpdate::initTestCase()
{
    QVERIFY2(m_service.start(), qPrintable(m_service.errorString()));
}

void tst_KM5x1OnlineUpdate::init()
{
    QVERIFY(m_service.reset());
    QVERIFY(m_service.logOn());
    m_prompts = new ScriptedPrompts;
    ZVDevicePrompts::setInstance(m_prompts);
    m_driver = makeProcessDriver<KM5x1Driver>();
}

void tst_KM5x1OnlineUpdate::cleanup()
{
    m_driver.reset();
    m_units.clear();
    ZVDevicePrompts::setInstance(nullptr);
}

void tst_KM5x1OnlineUpdate::listedFirmwareIsCheckedBeforeFlashing_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<Listed>("checksum");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("flashed");

    QTest::newRow("hardware 9") << "km5x1-fbl42" << Listed::Right << true << true;
    // The question is still asked for a hardware 2 image, but nothing reaches the unit, so the
    // hardware check comes after the user agrees.
    QTest::newRow("hardware 2") << "tyrlinplus-fbl42" << Listed::Right << true << false;
    // The list's checksum does not match the bytes: the download is not handed on.
    QTest::newRow("hardware 9, wrong checksum") << "km5x1-fbl42" << Listed::Wrong << false << false;
}

void tst_KM5x1OnlineUpdate::listedFirmwareIsCheckedBeforeFlashing()
{
    QFETCH(QString, image);
    QFETCH(Listed, checksum);
    QFETCH(bool, asked);
    QFETCH(bool, flashed);
    NetSimItem item;
    item.id = ItemId;
    item.dataType = QStringLiteral("firmware");
    item.deviceTypeId = 5;
    item.description = QLatin1String(ItemDescription);
    item.filename = QStringLiteral("km5x1-fbl423.bin");
    item.created = item.modified = QDateTime::currentDateTimeUtc();
    item.bytes = SimFirmwareImage::updateImage(image);
    // XOR with 0x0101 changes the listed value only in Wrong rows; XOR with 0 leaves the true
    // checksum.
    item.checksum = NetSimStore::checksumOf(item.bytes) ^ (checksum == Listed::Wrong ? 0x0101 : 0);
    m_service.server().store().items << item;

    SimulatedUnit *unit = m_units.start(QStringLiteral("km5x1-unsupported"));
    QVERIFY(unit);
    QVERIFY(m_driver->scan());
    QCOMPARE(m_driver->devices().size(), 1);
    RotavisDevice *device = m_driver->devices().first();
    QWidget *page = device->currentWidget();
    // The page shown first for an unsupported unit must be the compatibility view that holds the
    // online content.
    QCOMPARE(page->metaObject()->className(), "KM5x1CompatibilityView");
    auto *content = page->findChild<DKNetOnlineContent *>(QStringLiteral("dknetOnlineContent"));
    QVERIFY(content);
    // These prompts belong to the content alone; the update question is counted by m_prompts.
    content->setPrompts(new RecordingPrompts);
    // The page is sized and shown so the table lays out its rows and visualRect gives a position
    // that can be clicked.
    page->resize(900, 700);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    auto *table = content->findChild<QTableView *>(QStringLiteral("tblOnlineContent"));
    QVERIFY(table);
    QModelIndex index;
    // Polls until the model lists the item, leaving index on its description cell.
    QTRY_VERIFY([&] {
        const QAbstractItemModel *model = table->model();
        for (int row = 0; model && row < model->rowCount(); ++row) {
            index = model->index(row, DKNetDataListModel::DescriptionColumn);
            if (index.data().toString() == QLatin1String(ItemDescription))
                return true;
        }
        return false;
    }());
    // Clears earlier traffic, so only requests after the double click count toward the reset
    // check.
    unit->clearRequests();
    // Answers yes, so any update that does not happen is due to the checks and not to a refusal.
    m_prompts->answer = true;

    const QPoint pos = table->visualRect(index).center();
    // The single click selects the row before the double click opens it.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
    // The download must be requested in every row, including the rows that end without flashing.
    QTRY_VERIFY(!m_service.requests(QStringLiteral("getData")).isEmpty());
    QTRY_COMPARE(m_prompts->asked.size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(m_prompts->asked.first().text,
                 QStringLiteral("Are you sure you want to update this device with the firmware "
                                "\"%1\"?")
                         .arg(QLatin1String(ItemDescription)));
    }
    if (!flashed) {
        // Nothing may reach the unit: no reset, no chunks, and the unit stays in its application
        // with the device still Initializing.
        QCOMPARE(unit->requestData(ResetCommand).size(), 0);
        QCOMPARE(receivedChunks(unit), 0);
        QCOMPARE(unit->mode(), SimUnitState::Mode::Application);
        QCOMPARE(device->currentState(), RotavisDevice::Initializing);
        // The error panel is expected only in the row where the question was asked.
        if (asked)
            QCOMPARE(panelType(device), ZVMessageView::Error);
        return;
    }
    QCOMPARE(unit->requestData(ResetCommand).size(), 1);
    // Every chunk of the image must arrive, and the device ends on the success panel.
    QCOMPARE(receivedChunks(unit), SimFirmwareImage::chunks(image).size());
    QCOMPARE(panelType(device), ZVMessageView::Success);
}

SERIAL_TEST_MAIN(tst_KM5x1OnlineUpdate)
#include "tst_km5x1onlineupdate.moc"
