// The frame of the Tyrlin Plus FBL 4.1 and 4.2 setup pages against simulated units: the
// device overview, the links to the custom pages and the personalisation page, restore
// points, the hidden RnD tab's table and reload, and the texts in German (FBL 4.0 too).
#include "recordingparent.h"
#include "scriptedprompts.h"
#include "serialtestmain.h"
#include "testpaths.h"
#include "typlussetupunit.h"

#include <restorepoint.h>
#include <restorepointlistwidget.h>
#include <rotavisdriverconfig.h>
#include <typlusfblv42easysetupview.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>
#include <QTranslator>
#include <QtTest>

namespace {

// Reads the text of the QLabel with this object name among the unit's children. Every caller
// passes a label name that the page is expected to hold.
QString labelText(const TYPlusSetupUnit &unit, const char *name)
{
    return unit.child<QLabel>(name)->text();
}

} // namespace

// Each slot builds its own TYPlusSetupUnit, so the units share no state. The only thing shared
// across slots is the scripted prompts object, which initTestCase installs once.
class tst_TYPlusFBLv4xFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void deviceOverview_data();
    void deviceOverview();
    void linksOpenTheCustomPages_data();
    void linksOpenTheCustomPages();
    void personalisationPageShowsOverThePage();
    void deviceNameIsPlainText();
    void restorePointCarriesTheListsProfile_data();
    void restorePointCarriesTheListsProfile();
    void restorePointIsRefusedWhileChangesPend();
    void rndTableListsNamedParametersOnly();
    void rndReloadReadsEveryParameter();
    void germanAndBack_data();
    void germanAndBack();

private:
    // The prompts' owner is the framework.
    ScriptedPrompts *m_prompts = nullptr;
};

// Installs the scripted prompts once for every slot, so failures a page reports land in m_prompts.
// restorePointIsRefusedWhileChangesPend reads them from there.
void tst_TYPlusFBLv4xFrame::initTestCase()
{
    m_prompts = new ScriptedPrompts;
    ZVDevicePrompts::setInstance(m_prompts);
}

// Each row pairs feature bits with the expected list. No bits gives only AttitudeControl; 0x2 puts
// Governor in front; 0x80 appends the SRXL text; 0x82 gives both. 0x800 leaves the list alone and
// adds " beta" to the firmware label. The init code is shown as 0x and four zero-padded hex
// digits, so 26 becomes "0x001a" and 1 becomes "0x0001".
void tst_TYPlusFBLv4xFrame::deviceOverview_data()
{
    QTest::addColumn<int>("features");
    QTest::addColumn<int>("initCode");
    QTest::addColumn<QString>("featureList");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("initCodeText");
    QTest::newRow("no bits") << 0 << 26 << "AttitudeControl"
                             << "4.2.3"
                             << "0x001a";
    QTest::newRow("governor") << 0x2 << 0x1234 << "Governor, AttitudeControl"
                              << "4.2.3"
                              << "0x1234";
    QTest::newRow("governor and SRXL")
            << 0x82 << 0xbeef << "Governor, AttitudeControl, KM900 SRXL compatibility (!)"
            << "4.2.3"
            << "0xbeef";
    QTest::newRow("SRXL") << 0x80 << 1 << "AttitudeControl, KM900 SRXL compatibility (!)"
                          << "4.2.3"
                          << "0x0001";
    QTest::newRow("beta") << 0x800 << 1 << "AttitudeControl"
                          << "4.2.3 beta"
                          << "0x0001";
}

void tst_TYPlusFBLv4xFrame::deviceOverview()
{
    QFETCH(int, features);
    QFETCH(int, initCode);
    // The lambda copies the fetched ints and patches the simulated image before start() reads it.
    // The features value is narrowed to quint16.
    TYPlusSetupUnit unit(Generation::FBLv42, [=](SimApplicationImage &image) {
        image.features = quint16(features);
        image.initCode = initCode;
    });
    QVERIFY(unit.start());
    QTEST(labelText(unit, "lblDevInfoFWFeatures"), "featureList");
    QTEST(labelText(unit, "lblDevInfoFWVer"), "firmware");
    QCOMPARE(labelText(unit, "lblDevInfoHWVer"), QStringLiteral("2.1"));
    QCOMPARE(labelText(unit, "lblDevInfoSerial"), unit.device->serialNumber());
    QTEST(labelText(unit, "lblRnDInfoInitCode"), "initCodeText");
    QCOMPARE(labelText(unit, "lblRnDInfoSVNRevision"), QStringLiteral("1234"));
    // The restore points are the unit's: its serial number and its plain version.
    auto *list = unit.child<RestorePointListWidget>("restorePointList");
    QCOMPARE(list->uniqueIdentifier(), unit.device->serialNumber());
    QCOMPARE(list->firmwareVersion(), QStringLiteral("4.2.3"));
}

void tst_TYPlusFBLv4xFrame::linksOpenTheCustomPages_data()
{
    // Each link label maps to the subview index that the page asks its parent to switch to: 1, 2
    // or 3.
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("subview");
    QTest::newRow("swashplate mixer") << "lblSetupOverviewHCustom" << 1;
    QTest::newRow("control behaviour") << "lblParameterOverviewBCustom" << 2;
    QTest::newRow("ZizeZod") << "lblParameterOverviewFCustom" << 3;
}

void tst_TYPlusFBLv4xFrame::linksOpenTheCustomPages()
{
    QFETCH(QString, link);
    TYPlusSetupUnit unit;
    QVERIFY(unit.start());
    // The recording parent keeps every switch request in switches. The page under test is a second
    // view built on the unit's device with this parent, so its requests land here and not in
    // unit.view.
    RecordingParent parent(unit.device);
    TYPlusFBLv42EasySetupView page(unit.device, &parent);
    auto *label = page.findChild<QLabel *>(link);
    QVERIFY(label);
    // The link text is "anything": for these labels the switch does not depend on the link string.
    emit label->linkActivated(QStringLiteral("anything"));
    QFETCH(int, subview);
    // Exactly one switch is expected, and opening a page queues no change for the unit.
    QCOMPARE(parent.switches, QList<int>{subview});
    QCOMPARE(unit.data->pendingEntryCount(), 0);
}

void tst_TYPlusFBLv4xFrame::personalisationPageShowsOverThePage()
{
    // The personalisation link replaces the device's current widget. The new widget is checked by
    // its class name string, not by pointer.
    TYPlusSetupUnit unit;
    QVERIFY(unit.start());
    QWidget *before = unit.device->currentWidget();
    emit unit.child<QLabel>("lblCustomizeDevice")
            ->linkActivated(QStringLiteral("personalizeDevice"));
    QWidget *shown = unit.device->currentWidget();
    QVERIFY(shown != before);
    QCOMPARE(shown->metaObject()->className(), "TYPlusPersonalizeView");
}

void tst_TYPlusFBLv4xFrame::deviceNameIsPlainText()
{
    // The default has to be inserted before start(), since only a new unit takes the driver's
    // default name.
    TYPlusSetupUnit unit;
    // New units take the driver's default name.
    unit.driver.config().insertValue(QStringLiteral("deviceName"), QStringLiteral("<b>Goblin</b>"),
                                     RotavisDriverConfig::DeviceDefaults);
    QVERIFY(unit.start());
    unit.view->show();
    auto *name = unit.child<QLabel>("lblDevInfoDeviceName");
    // The markup comes back literally because the label's text format is plain text, so
    // "<b>Goblin</b>" is not rendered bold.
    QCOMPARE(name->text(), QStringLiteral("<b>Goblin</b>"));
    QCOMPARE(name->textFormat(), Qt::PlainText);
}

void tst_TYPlusFBLv4xFrame::restorePointCarriesTheListsProfile_data()
{
    QTest::addColumn<int>("generation");
    QTest::addColumn<int>("profile");
    // The FBL 4.2 form sets no profile: its restore points keep the list's default.
    QTest::newRow("FBL 4.1") << int(Generation::FBLv41) << int(RestorePoint::TyrlinPlus_FBL);
    QTest::newRow("FBL 4.2") << int(Generation::FBLv42) << int(RestorePoint::Tyrlin_FBL);
}

void tst_TYPlusFBLv4xFrame::restorePointCarriesTheListsProfile()
{
    // Points are stored in the unit's own folder, so loadAll sees only the one point this click
    // creates. It carries the unit's serial number and the unit's value 905 for parameter 270,
    // which the page shows as "09.05".
    QFETCH(int, generation);
    TYPlusSetupUnit unit{Generation(generation)};
    QVERIFY(unit.start());
    auto *list = unit.child<RestorePointListWidget>("restorePointList");
    list->setCustomStoragePath(unit.folder.filePath(QStringLiteral("points")));
    unit.click("btnBackupRestoreCreateRestorepoint");
    const QList<RestorePoint> points = RestorePoint::loadAll(list->storagePath());
    QCOMPARE(points.size(), 1);
    QTEST(int(points.first().profile()), "profile");
    QCOMPARE(points.first().uniqueIdentifier(), unit.device->serialNumber());
    QCOMPARE(points.first().entries().value(270), 905);
}

void tst_TYPlusFBLv4xFrame::restorePointIsRefusedWhileChangesPend()
{
    TYPlusSetupUnit unit;
    QVERIFY(unit.start());
    auto *list = unit.child<RestorePointListWidget>("restorePointList");
    list->setCustomStoragePath(unit.folder.filePath(QStringLiteral("points")));
    // This click leaves a pending change. The failures are cleared after it, so the refusal is the
    // only failure counted.
    unit.click("rbSetupSwashFrequ3");
    m_prompts->failures.clear();
    unit.click("btnBackupRestoreCreateRestorepoint");
    QCOMPARE(m_prompts->failures.size(), 1);
    QCOMPARE(m_prompts->failures.first().text,
             QStringLiteral("Save or undo any pending changes before creating a RestorePoint."));
    // Nothing may reach the storage folder while the change is pending.
    QVERIFY(RestorePoint::loadAll(list->storagePath()).isEmpty());
}

void tst_TYPlusFBLv4xFrame::rndTableListsNamedParametersOnly()
{
    // Id 300 has no name in the name table.
    TYPlusSetupUnit unit(Generation::FBLv42, [](SimApplicationImage &image) {
        image.parameters.append({300, 300 + 768, 0, 10, 0, 0});
    });
    QVERIFY(unit.start());
    // The table has to hold rows before the check means anything.
    auto *table = unit.child<QTableView>("tableViewRnDEEPROM");
    QAbstractItemModel *model = table->model();
    QVERIFY(model && model->rowCount() > 0);
    // The rows are checked after a tab switch, so the hiding must hold with another tab current.
    unit.child<QTabWidget>("tabWidget")->setCurrentIndex(2);
    int named = 0;
    // A row is hidden exactly when column 0 holds no name. The final count requires at least one
    // shown row and at least one hidden row, the unnamed id 300 among them.
    for (int row = 0; row < model->rowCount(); ++row) {
        const bool hasName = !model->index(row, 0).data().toString().isEmpty();
        QCOMPARE(table->isRowHidden(row), !hasName);
        named += hasName;
    }
    QVERIFY(named > 0 && named < model->rowCount());
}

void tst_TYPlusFBLv4xFrame::rndReloadReadsEveryParameter()
{
    TYPlusSetupUnit unit;
    QVERIFY(unit.start());
    // The count is read with no wait, so the reload's reads finish within the click. It must read
    // from the simulator, write nothing, and leave the custom gear-ratio mode checked.
    QSignalSpy finished(unit.data, &ZVData::dataUpdateFinished);
    unit.click("btnRnDReloadEeprom");
    QCOMPARE(finished.count(), 1);
    QVERIFY(unit.sim->requestCount() > 0);
    QCOMPARE(unit.writes(), 0);
    QCOMPARE(unit.checked("rbGearRatioCustom"), true);
}

void tst_TYPlusFBLv4xFrame::germanAndBack_data()
{
    // FBL 4.0 is in the rows too, so the German catalogue must cover its page as well.
    QTest::addColumn<int>("generation");
    QTest::addColumn<QString>("firmware");
    QTest::newRow("FBL 4.0") << int(Generation::FBLv40) << "4.0.0";
    QTest::newRow("FBL 4.2") << int(Generation::FBLv42) << "4.2.3";
}

// The page's own texts in its language; the unit's values stay, and nothing is written.
void tst_TYPlusFBLv4xFrame::germanAndBack()
{
    QFETCH(int, generation);
    TYPlusSetupUnit unit(Generation(generation),
                         [](SimApplicationImage &image) { image.features = 0x82; });
    QVERIFY(unit.start());
    unit.view->show();
    auto *ratio = unit.child<QLineEdit>("lineEditCustomGearRatio");
    auto *pulse = unit.child<QSpinBox>("sbSetupTailPulseCustomVal");

    QTranslator german;
    // The catalogue path is the build prefix macro followed by "de". If the load fails, the test
    // stops before any translator is installed.
    QVERIFY(german.load(buildPath(QStringLiteral(TYPLUS_PAGES_CATALOGUE_PREFIX "de"))));
    QCoreApplication::installTranslator(&german);
    // The application posts the language change to its windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(labelText(unit, "lblDevInfoFWFeatures"),
             QStringLiteral("Governor, AttitudeControl, KM900-SRXL-Kompatibilität (!)"));
    // The tooltip's numbers stay the same and only the words are translated, while the ratio keeps
    // the unit's value "09.05".
    QCOMPARE(pulse->toolTip(), QStringLiteral("Wert: 500 - 1600 (Vorgabe: 1520)"));
    QCOMPARE(unit.child<QComboBox>("cmbGovernorF")->toolTip(), QStringLiteral("Vorgabe: 9.50"));
    QCOMPARE(ratio->text(), QStringLiteral("09.05"));

    // Removing the translator and delivering the language change again has to bring back the
    // English texts.
    QCoreApplication::removeTranslator(&german);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(labelText(unit, "lblDevInfoFWFeatures"),
             QStringLiteral("Governor, AttitudeControl, KM900 SRXL compatibility (!)"));
    QCOMPARE(pulse->toolTip(), QStringLiteral("Value: 500 - 1600 (default: 1520)"));
    QCOMPARE(ratio->text(), QStringLiteral("09.05"));
    // After the round trip the firmware label still shows "4.0.0" or "4.2.3" for its row, and
    // nothing is pending or written.
    QTEST(labelText(unit, "lblDevInfoFWVer"), "firmware");
    QCOMPARE(unit.data->pendingEntryCount(), 0);
    QCOMPARE(unit.writes(), 0);
}

SERIAL_TEST_MAIN(tst_TYPlusFBLv4xFrame)
#include "tst_typlusfblv4xframe.moc"
