/*
 * Puts one firmware item for the family, and a copy of it marked for another device type, into the
 * local online service's store. It then starts a simulated unit of the family's unsupported kind,
 * opens its page and double-clicks the family's item in the online-content table. init resets the
 * service, logs on and installs scripted prompts; cleanup drops the driver and the units before
 * removing the prompts. Each row sets the image, whether the listed checksum matches, and whether
 * the user should be asked and the unit flashed.
 */
#include "familyonlineupdate.h"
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

enum class Listed { Right, Wrong };

// The two items need different ids so that both can sit in the store at once.
const int ItemId = 901;
const int OtherFamilysItemId = 902;
const char OtherFamilysDescription[] = "Firmware of another family";
// The command that resets a running application, into its bootloader for an update.
constexpr quint8 ResetCommand = 0;

// Copies the count out of the callback that withState runs on the unit's state.
int receivedChunks(SimulatedUnit *unit)
{
    int chunks = 0;
    unit->withState([&](SimUnitState &state) { chunks = state.receivedChunks(); });
    return chunks;
}

// Type(-1) stands for "no message panel shown", so a compare with Error or Success fails when the
// device shows some other widget.
ZVMessageView::Type panelType(const RotavisDevice *device)
{
    const auto *panel = qobject_cast<const ZVMessageView *>(device->currentWidget());
    return panel ? panel->type() : ZVMessageView::Type(-1);
}

} // namespace

Q_DECLARE_METATYPE(Listed)

// Firmware of the local online service, listed on the unsupported-firmware page of a family's
// unit and chosen there by a double click: checked against the listed checksum and the unit's
// hardware before anything goes to the unit. Only the family's content is listed.
class tst_FamilyOnlineUpdate : public QObject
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

void tst_FamilyOnlineUpdate::initTestCase()
{
    QVERIFY2(m_service.start(), qPrintable(m_service.errorString()));
}

void tst_FamilyOnlineUpdate::init()
{
    QVERIFY(m_service.reset());
    QVERIFY(m_service.logOn());
    // A new ScriptedPrompts for each row, so its record of questions starts empty.
    m_prompts = new ScriptedPrompts;
    ZVDevicePrompts::setInstance(m_prompts);
    m_driver = familyOnlineUpdate().makeDriver();
}

void tst_FamilyOnlineUpdate::cleanup()
{
    // Torn down in the reverse order of setup: the driver, then the units, then the prompt
    // instance.
    m_driver.reset();
    m_units.clear();
    ZVDevicePrompts::setInstance(nullptr);
}

void tst_FamilyOnlineUpdate::listedFirmwareIsCheckedBeforeFlashing_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<Listed>("checksum");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("flashed");

    const FamilyOnlineUpdate &family = familyOnlineUpdate();
    // The row names come from the hardware numbers: with hardwareMajor 3 they read "hardware 3"
    // and "hardware 3, wrong checksum".
    const QByteArray own = "hardware " + QByteArray::number(family.hardwareMajor);
    const QByteArray other = "hardware " + QByteArray::number(family.otherHardwareMajor);
    QTest::newRow(own.constData()) << family.image << Listed::Right << true << true;
    // The other hardware's image gets past the checksum and the question, but by the row's values
    // it never reaches the unit.
    QTest::newRow(other.constData())
            << family.otherHardwareImage << Listed::Right << true << false;
    // The list's checksum does not match the bytes: the download is not handed on.
    QTest::newRow((own + ", wrong checksum").constData())
            << family.image << Listed::Wrong << false << false;
}

void tst_FamilyOnlineUpdate::listedFirmwareIsCheckedBeforeFlashing()
{
    QFETCH(QString, image);
    QFETCH(Listed, checksum);
    QFETCH(bool, asked);
    QFETCH(bool, flashed);
    const FamilyOnlineUpdate &family = familyOnlineUpdate();
    const QString itemDescription = QLatin1String(family.description);
    NetSimItem item;
    item.id = ItemId;
    item.dataType = QStringLiteral("firmware");
    item.deviceTypeId = family.deviceTypeId;
    item.description = itemDescription;
    item.filename = family.fileName;
    item.created = item.modified = QDateTime::currentDateTimeUtc();
    item.bytes = SimFirmwareImage::updateImage(image);
    // XOR with 0x0101 flips the lowest bit of each of the two low bytes, so a computed 0x1234 is
    // listed as 0x1335; XOR with 0 leaves the listed checksum equal to the real one.
    item.checksum = NetSimStore::checksumOf(item.bytes) ^ (checksum == Listed::Wrong ? 0x0101 : 0);
    // The copy differs only in id, device type and description, so its absence from the table
    // shows that the list is filtered by device type.
    NetSimItem otherFamilys = item;
    otherFamilys.id = OtherFamilysItemId;
    otherFamilys.deviceTypeId = family.otherDeviceTypeId;
    otherFamilys.description = QLatin1String(OtherFamilysDescription);
    m_service.server().store().items << item << otherFamilys;

    SimulatedUnit *unit = m_units.start(family.unsupportedKind);
    QVERIFY(unit);
    QVERIFY(m_driver->scan());
    QCOMPARE(m_driver->devices().size(), 1);
    RotavisDevice *device = m_driver->devices().first();
    QWidget *page = device->currentWidget();
    QCOMPARE(page->metaObject()->className(), family.pageClass);
    auto *content = page->findChild<DKNetOnlineContent *>(QStringLiteral("dknetOnlineContent"));
    QVERIFY(content);
    content->setPrompts(new RecordingPrompts);
    // A fixed size, and waiting until the page is exposed, let the table lay out its rows so that
    // visualRect gives a point inside one.
    page->resize(900, 700);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    auto *table = content->findChild<QTableView *>(QStringLiteral("tblOnlineContent"));
    QVERIFY(table);
    QModelIndex index;
    QStringList listed;
    // Each try reads the whole description column again, because the list fills after the page is
    // shown. index is set only once the family's row appears, and listed keeps the last read for
    // the failure message below.
    QTRY_VERIFY([&] {
        const QAbstractItemModel *model = table->model();
        listed.clear();
        for (int row = 0; model && row < model->rowCount(); ++row)
            listed << model->index(row, DKNetDataListModel::DescriptionColumn).data().toString();
        const int row = listed.indexOf(itemDescription);
        if (row >= 0)
            index = model->index(row, DKNetDataListModel::DescriptionColumn);
        return row >= 0;
    }());
    QVERIFY2(!listed.contains(QLatin1String(OtherFamilysDescription)),
             qPrintable(listed.join(QLatin1String(" | "))));
    unit->clearRequests();
    // The user answers yes, so a row that asks the question goes on to flash unless a later check
    // stops it.
    m_prompts->answer = true;

    const QPoint pos = table->visualRect(index).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
    // Waits until the service has handed out the data before counting questions, so a count of
    // zero in the wrong-checksum row is not read too early.
    QTRY_VERIFY(!m_service.requests(QStringLiteral("getData")).isEmpty());
    QTRY_COMPARE(m_prompts->asked.size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(m_prompts->asked.first().text,
                 QStringLiteral("Are you sure you want to update this device with the firmware "
                                "\"%1\"?")
                         .arg(itemDescription));
    }
    // Not flashed: no reset command, no chunks, the unit still in application mode and the device
    // still initialising. The error panel is expected only where the user was asked.
    if (!flashed) {
        QCOMPARE(unit->requestData(ResetCommand).size(), 0);
        QCOMPARE(receivedChunks(unit), 0);
        QCOMPARE(unit->mode(), SimUnitState::Mode::Application);
        QCOMPARE(device->currentState(), RotavisDevice::Initializing);
        if (asked)
            QCOMPARE(panelType(device), ZVMessageView::Error);
        return;
    }
    // Flashed: exactly one reset, then every chunk of the image received, and a success panel.
    QCOMPARE(unit->requestData(ResetCommand).size(), 1);
    QCOMPARE(receivedChunks(unit), SimFirmwareImage::chunks(image).size());
    QCOMPARE(panelType(device), ZVMessageView::Success);
}

SERIAL_TEST_MAIN(tst_FamilyOnlineUpdate)
#include "tst_familyonlineupdate.moc"
