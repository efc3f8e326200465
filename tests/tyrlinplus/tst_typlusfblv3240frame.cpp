// The frame of the Tyrlin Plus FBL 3.2 and 4.0 setup pages against simulated units: the
// device overview, the links to the custom pages, restore points, firmware from the online
// service, the hidden RnD tab and the pages' own texts in German (the German round trip of
// the FBL 4.0 page runs with the 4.x frame's).
#include "recordingparent.h"
#include "scriptedprompts.h"
#include "serialtestmain.h"
#include "testpaths.h"
#include "typlussetupunit.h"

#include <dknetdatadescriptor.h>
#include <restorepoint.h>
#include <restorepointlistwidget.h>
#include <typlusfblv32easysetupview.h>
#include <typlusfblv40easysetupview.h>

#include <QDateTime>
#include <QLabel>
#include <QTableView>
#include <QTranslator>
#include <QtTest>

namespace {

// The 3.2 page's notice on a major update, line breaks included; the firmware test compares it
// exactly, and the German test needs its translation.
const QString Notice = QStringLiteral(
        "You're updating to a higher firmware major\nversion. Settings or parameters may "
        "change.\nPlease carefully follow the manual for this\nfirmware version and do not "
        "attempt to fly\nwithout checking the setup!");

QString labelText(const TYPlusSetupUnit &unit, const char *name)
{
    return unit.child<QLabel>(name)->text();
}

// One row per generation, stored as int so it fits a QTest column.
void addGenerations()
{
    QTest::addColumn<int>("generation");
    QTest::newRow("FBL 3.2") << int(Generation::FBLv32);
    QTest::newRow("FBL 4.0") << int(Generation::FBLv40);
}

// A Tyrlin Plus item of the given content type, so the page can tell firmware from a document.
DKNetDataDescriptor contentItem(dkn::ContentType type)
{
    return DKNetDataDescriptor::commonData(7, dkn::TyrlinPlus, type, QStringLiteral("FBL 4.0.0"),
                                           QStringLiteral("fbl400.bin"), 0, QDateTime(),
                                           QDateTime());
}

} // namespace

class tst_TYPlusFBLv3240Frame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void fblv40Overview_data();
    void fblv40Overview();
    void fblv32Overview();
    void linksOpenTheCustomPages_data();
    void linksOpenTheCustomPages();
    void restorePointIsOfTheTyrlinPlusProfile_data();
    void restorePointIsOfTheTyrlinPlusProfile();
    void firmwareFromTheService_data();
    void firmwareFromTheService();
    void rndResetSendsOneReset_data();
    void rndResetSendsOneReset();
    void rndTableHidesNoParameter();
    void everyTextOfThePagesIsInGerman();

private:
    // The prompts' owner is the framework.
    ScriptedPrompts *m_prompts = nullptr;
};

void tst_TYPlusFBLv3240Frame::initTestCase()
{
    // Installed once for the whole class, so cleanup must clear what each test recorded.
    m_prompts = new ScriptedPrompts;
    ZVDevicePrompts::setInstance(m_prompts);
}

void tst_TYPlusFBLv3240Frame::cleanup()
{
    // Resets the shared prompts after each test. whilePrompting goes back to a no-op because the
    // firmware test's lambda captures a local of that test by reference.
    m_prompts->asked.clear();
    m_prompts->notices.clear();
    m_prompts->failures.clear();
    m_prompts->answer = false;
    m_prompts->whilePrompting = [] {
    };
}

void tst_TYPlusFBLv3240Frame::fblv40Overview_data()
{
    QTest::addColumn<int>("features");
    QTest::addColumn<int>("initCode");
    QTest::addColumn<QString>("featureList");
    QTest::addColumn<QString>("initCodeText");
    // features is a bit set: 0x2 adds Governor, 0x80 adds the SRXL note, 0x1 and 0x800 add
    // nothing, and every row lists AttitudeControl. The init code shows as 0x and four lower-case
    // hex digits: 26 becomes 0x001a, and 0xbeef stays 0xbeef.
    QTest::newRow("bit 0 only") << 0x1 << 26 << "AttitudeControl"
                                << "0x001a";
    QTest::newRow("governor") << 0x2 << 0x1234 << "Governor, AttitudeControl"
                              << "0x1234";
    QTest::newRow("SRXL") << 0x80 << 0 << "AttitudeControl, KM900 SRXL compatibility (!)"
                          << "0x0000";
    QTest::newRow("governor and SRXL")
            << 0x82 << 0xbeef << "Governor, AttitudeControl, KM900 SRXL compatibility (!)"
            << "0xbeef";
    // No " beta" on this generation.
    QTest::newRow("beta bit") << 0x800 << 1 << "AttitudeControl"
                              << "0x0001";
}

void tst_TYPlusFBLv3240Frame::fblv40Overview()
{
    QFETCH(int, features);
    QFETCH(int, initCode);
    // The lambda changes the simulated unit's image before it starts, so the page reads these
    // values from it.
    TYPlusSetupUnit unit(Generation::FBLv40, [=](SimApplicationImage &image) {
        image.features = quint16(features);
        image.initCode = initCode;
    });
    QVERIFY(unit.start());
    QTEST(labelText(unit, "lblDevInfoFWFeatures"), "featureList");
    QCOMPARE(labelText(unit, "lblDevInfoFWVer"), QStringLiteral("4.0.0"));
    QCOMPARE(labelText(unit, "lblDevInfoHWVer"), QStringLiteral("2.1"));
    QCOMPARE(labelText(unit, "lblDevInfoSerial"), unit.device->serialNumber());
    QTEST(labelText(unit, "lblRnDInfoInitCode"), "initCodeText");
    QCOMPARE(labelText(unit, "lblRnDInfoSVNRevision"), QStringLiteral("1001"));
    // The restore point list is tied to the unit's serial number and firmware version.
    auto *list = unit.child<RestorePointListWidget>("restorePointList");
    QCOMPARE(list->uniqueIdentifier(), unit.device->serialNumber());
    QCOMPARE(list->firmwareVersion(), QStringLiteral("4.0.0"));
}

void tst_TYPlusFBLv3240Frame::fblv32Overview()
{
    TYPlusSetupUnit unit(Generation::FBLv32,
                         [](SimApplicationImage &image) { image.initCode = 26; });
    QVERIFY(unit.start());
    QCOMPARE(labelText(unit, "lblDevInfoFWVer"), QStringLiteral("3.2.0"));
    QCOMPARE(labelText(unit, "lblDevInfoHWVer"), QStringLiteral("2.1"));
    QCOMPARE(labelText(unit, "lblDevInfoSerial"), unit.device->serialNumber());
    QCOMPARE(labelText(unit, "lblRnDInfoInitCode"), QStringLiteral("0x001a"));
    // The 3.2 page has no features label at all.
    QVERIFY(!unit.page()->findChild<QLabel *>(QStringLiteral("lblDevInfoFWFeatures")));
    QCOMPARE(unit.child<RestorePointListWidget>("restorePointList")->firmwareVersion(),
             QStringLiteral("3.2.0"));
}

void tst_TYPlusFBLv3240Frame::linksOpenTheCustomPages_data()
{
    QTest::addColumn<int>("generation");
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("subview");
    // Each generation gets the same three links, opening subviews 1 to 3.
    for (Generation generation : {Generation::FBLv32, Generation::FBLv40}) {
        const QString prefix = generation == Generation::FBLv32 ? QStringLiteral("3.2 ")
                                                                : QStringLiteral("4.0 ");
        QTest::newRow(qPrintable(prefix + QStringLiteral("swashplate mixer")))
                << int(generation) << "lblSetupOverviewHCustom" << 1;
        QTest::newRow(qPrintable(prefix + QStringLiteral("control behaviour")))
                << int(generation) << "lblParameterOverviewBCustom" << 2;
        QTest::newRow(qPrintable(prefix + QStringLiteral("ZizeZod")))
                << int(generation) << "lblParameterOverviewFCustom" << 3;
    }
}

void tst_TYPlusFBLv3240Frame::linksOpenTheCustomPages()
{
    QFETCH(int, generation);
    QFETCH(QString, link);
    TYPlusSetupUnit unit{Generation(generation)};
    QVERIFY(unit.start());
    // Records each subview the page asks its parent to switch to.
    RecordingParent parent(unit.device);
    std::unique_ptr<ZVDeviceView> page;
    // A page of the tested generation is built here with the recording parent, because the switch
    // goes to the page's parent.
    if (Generation(generation) == Generation::FBLv32)
        page = std::make_unique<TYPlusFBLv32EasySetupView>(unit.device, &parent);
    else
        page = std::make_unique<TYPlusFBLv40EasySetupView>(unit.device, &parent);
    auto *label = page->findChild<QLabel *>(link);
    QVERIFY(label);
    // The link text does not matter; the label alone chooses the subview, and no data entry is
    // changed.
    emit label->linkActivated(QStringLiteral("anything"));
    QFETCH(int, subview);
    QCOMPARE(parent.switches, QList<int>{subview});
    QCOMPARE(unit.data->pendingEntryCount(), 0);
}

void tst_TYPlusFBLv3240Frame::restorePointIsOfTheTyrlinPlusProfile_data()
{
    addGenerations();
}

void tst_TYPlusFBLv3240Frame::restorePointIsOfTheTyrlinPlusProfile()
{
    QFETCH(int, generation);
    TYPlusSetupUnit unit{Generation(generation)};
    QVERIFY(unit.start());
    auto *list = unit.child<RestorePointListWidget>("restorePointList");
    QCOMPARE(list->profile(), RestorePoint::TyrlinPlus_FBL);
    // Points are saved under the unit's own folder, and loadAll reads them back from there.
    list->setCustomStoragePath(unit.folder.filePath(QStringLiteral("points")));
    unit.click("btnBackupRestoreCreateRestorepoint");
    const QList<RestorePoint> points = RestorePoint::loadAll(list->storagePath());
    QCOMPARE(points.size(), 1);
    QCOMPARE(points.first().profile(), RestorePoint::TyrlinPlus_FBL);
    QCOMPARE(points.first().uniqueIdentifier(), unit.device->serialNumber());
    // The point holds the unit's values as read, here 3 for parameter 148, and creating it writes
    // nothing to the unit.
    QCOMPARE(points.first().entries().value(148), 3);
    QCOMPARE(unit.writes(), 0);
}

void tst_TYPlusFBLv3240Frame::firmwareFromTheService_data()
{
    QTest::addColumn<int>("generation");
    QTest::addColumn<int>("contentType");
    QTest::addColumn<int>("notices");
    QTest::addColumn<int>("confirmations");
    QTest::addColumn<bool>("confirmed");
    // Only 3.2 firmware shows the notice, only firmware asks for confirmation, and a document
    // prompts nothing.
    QTest::newRow("3.2 firmware") << int(Generation::FBLv32) << int(dkn::Firmware) << 1 << 1
                                  << false;
    QTest::newRow("3.2 document") << int(Generation::FBLv32) << int(dkn::PDFDocument) << 0 << 0
                                  << true;
    QTest::newRow("4.0 firmware") << int(Generation::FBLv40) << int(dkn::Firmware) << 0 << 1
                                  << false;
    // The notice, then the framework's checks.
    QTest::newRow("3.2 firmware, confirmed")
            << int(Generation::FBLv32) << int(dkn::Firmware) << 1 << 1 << true;
}

// The 3.2 page tells about the major version before the framework asks; a refused
// confirmation updates nothing.
void tst_TYPlusFBLv3240Frame::firmwareFromTheService()
{
    QFETCH(int, generation);
    QFETCH(int, contentType);
    QFETCH(bool, confirmed);
    TYPlusSetupUnit unit{Generation(generation)};
    QVERIFY(unit.start());
    m_prompts->answer = confirmed;
    // Set, on the first prompt seen once a notice is recorded, to how many questions had been
    // asked by then; 0 means the notice came before any question.
    int askedBeforeNotice = -1;
    m_prompts->whilePrompting = [&] {
        if (askedBeforeNotice < 0 && !m_prompts->notices.isEmpty())
            askedBeforeNotice = m_prompts->asked.size();
    };
    // Calls the page's slot by name as the online service would, with bytes that are no firmware
    // image.
    QVERIFY(QMetaObject::invokeMethod(
            unit.page(), "dknetOnlineContentReady",
            Q_ARG(DKNetDataDescriptor, contentItem(dkn::ContentType(contentType))),
            Q_ARG(QByteArray, QByteArray("not an update"))));
    QTEST(m_prompts->notices.size(), "notices");
    QTEST(m_prompts->asked.size(), "confirmations");
    if (!m_prompts->notices.isEmpty()) {
        QCOMPARE(askedBeforeNotice, 0);
        QCOMPARE(m_prompts->notices.first().title, QStringLiteral("Notice"));
        QCOMPARE(m_prompts->notices.first().text, Notice);
    }
    // Bytes that are no update are refused with the framework's error panel; the unit is
    // not reset.
    const bool refused = confirmed && contentType == dkn::Firmware;
    // Only a confirmed firmware row gets as far as the refusal, which replaces the view as the
    // device's current widget.
    QCOMPARE(unit.device->currentWidget() != static_cast<QWidget *>(unit.view), refused);
    // No row may reset the unit or write to it.
    for (const SimRequest &request : unit.sim->requests())
        QVERIFY(request.frame.command != SimAppCommand::Reset);
    QCOMPARE(unit.writes(), 0);
}

void tst_TYPlusFBLv3240Frame::rndResetSendsOneReset_data()
{
    QTest::addColumn<int>("generation");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("request");
    // The guard, then the action's letter complemented and plain.
    for (Generation generation : {Generation::FBLv32, Generation::FBLv40}) {
        const QString prefix = generation == Generation::FBLv32 ? QStringLiteral("3.2 ")
                                                                : QStringLiteral("4.0 ");
        QTest::newRow(qPrintable(prefix + QStringLiteral("application")))
                << int(generation) << "btnRnDResetToApplication"
                << QByteArray::fromHex("52564953AD52");
        QTest::newRow(qPrintable(prefix + QStringLiteral("bootloader")))
                << int(generation) << "btnRnDResetToBootloader"
                << QByteArray::fromHex("52564953BD42");
        QTest::newRow(qPrintable(prefix + QStringLiteral("factory defaults")))
                << int(generation) << "btnRnDResetToApplicationWithFactoryDefaults"
                << QByteArray::fromHex("52564953B946");
    }
}

// Though its tab is taken out, the RnD page is wired; each button sends one reset.
void tst_TYPlusFBLv3240Frame::rndResetSendsOneReset()
{
    QFETCH(int, generation);
    QFETCH(QString, button);
    QFETCH(QByteArray, request);
    TYPlusSetupUnit unit{Generation(generation)};
    QVERIFY(unit.start());
    // Exactly one reset frame must follow the click, with the bytes given in the row.
    unit.click(qPrintable(button));
    QList<QByteArray> resets;
    for (const SimRequest &sent : unit.sim->requests()) {
        if (sent.frame.command == SimAppCommand::Reset)
            resets << sent.frame.data;
    }
    QCOMPARE(resets, QList<QByteArray>{request});
}

// Unlike the 4.1 and 4.2 pages, these list every parameter of the unit.
void tst_TYPlusFBLv3240Frame::rndTableHidesNoParameter()
{
    // Adds a parameter at 300 to the unit's image; the check below covers every row of the table,
    // this one included.
    TYPlusSetupUnit unit(Generation::FBLv40, [](SimApplicationImage &image) {
        image.parameters.append({300, 300, 0, 10, 0, 0});
    });
    QVERIFY(unit.start());
    auto *table = unit.child<QTableView>("tableViewRnDEEPROM");
    QVERIFY(table->model() && table->model()->rowCount() > 0);
    // Rows are checked after switching tabs, so a switch that hid rows would fail here.
    unit.child<QTabWidget>("tabWidget")->setCurrentIndex(2);
    for (int row = 0; row < table->model()->rowCount(); ++row)
        QVERIFY(!table->isRowHidden(row));

    // Reloading must finish one update, write nothing and leave the gear-ratio preset checked.
    QSignalSpy finished(unit.data, &ZVData::dataUpdateFinished);
    unit.click("btnRnDReloadEeprom");
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(unit.writes(), 0);
    QVERIFY(unit.checked("rbGearRatioPreset"));
}

void tst_TYPlusFBLv3240Frame::everyTextOfThePagesIsInGerman()
{
    QTranslator german;
    // The catalogue is loaded from the build tree.
    QVERIFY(german.load(buildPath(QStringLiteral(TYPLUS_PAGES_CATALOGUE_PREFIX "de"))));
    // Source texts each page looks up in its own context, including the notice and the format
    // strings with placeholders.
    const QList<QPair<const char *, QStringList>> texts{
            {"TYPlusFBLv32EasySetupView", {"Value: %1 - %2 (default: %3)", "Notice", Notice}},
            {"TYPlusFBLv40EasySetupView",
             {"Governor", "AttitudeControl", "KM900 SRXL compatibility",
              "Value: %1 - %2 (default: %3)", "%1.%2", "%1.0%2", "Default: %1.%2",
              "Value: %1.%2 - %3.%4 (default: %5.%6)"}},
    };
    for (const auto &context : texts) {
        // QTranslator::translate returns an empty string when the catalogue has no entry, so each
        // missing text fails with its context and text.
        for (const QString &text : context.second)
            QVERIFY2(!german.translate(context.first, text.toUtf8().constData()).isEmpty(),
                     qPrintable(QLatin1String(context.first) + QLatin1Char(' ') + text));
    }
}

SERIAL_TEST_MAIN(tst_TYPlusFBLv3240Frame)
#include "tst_typlusfblv3240frame.moc"
