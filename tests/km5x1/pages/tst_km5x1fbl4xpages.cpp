// The KM5x1 FBL 4.1 and 4.2 setup pages on simulated units: the row tables both families
// share and the KM5x1 ones, the gear ratio, the unit's identity, attitude enabling, the
// showing guard and the language change.
#include "bynameslots.h"
#include "km5x1setupunit.h"
#include "messagecapture.h"
#include "scriptedprompts.h"
#include "serialtestmain.h"
#include "setupclicks.h"
#include "simapplication.h"
#include "typing.h"

#include <restorepointlistwidget.h>

#include <QComboBox>
#include <QHeaderView>
#include <QTableView>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include <functional>

// Registers the generation enum so it can be a data column and be read back with QFETCH.
Q_DECLARE_METATYPE(KM5x1Generation)

namespace {

// Adds only the generation column; the caller adds its rows afterwards, one generation value per
// row.
void addGenerations()
{
    QTest::addColumn<KM5x1Generation>("generation");
}

using GenerationRow = std::function<QTestData &(const char *name)>;

// The same rows for each generation, named after it.
void forEachGeneration(const std::function<void(const GenerationRow &row)> &addRows)
{
    // Calls addRows once for 4.1 and once for 4.2, each time with a row maker. A made row is named
    // after the generation and already holds it, so row("9.5") under 4.2 gives the row '4.2: 9.5'
    // and the caller appends only the remaining columns.
    const QList<QPair<QByteArray, KM5x1Generation>> generations{
            {QByteArrayLiteral("4.1"), KM5x1Generation::FBLv41},
            {QByteArrayLiteral("4.2"), KM5x1Generation::FBLv42}};
    for (const auto &generation : generations) {
        // The lambda captures the loop element by reference, which is safe here only because
        // addRows uses it before the loop moves on.
        addRows([&generation](const char *name) -> QTestData & {
            return QTest::addRow("%s: %s", generation.first.constData(), name)
                    << generation.second;
        });
    }
}

// A record reported outside a read, as after a store or a loaded restore point.
bool report(const KM5x1SetupUnit &unit, quint16 id, int value)
{
    // Both id slots of the entry are set to the id, and the value is given twice; the other
    // arguments are the same for every report.
    const ZVDataEntry entry(id, id, 0, 2000, 0, value, value);
    // Calls the page's entryChanged synchronously on this thread, as a report from the device
    // would. It returns false when the page has no invokable entryChanged taking a ZVDataEntry,
    // which fails the calling QVERIFY.
    return QMetaObject::invokeMethod(unit.page(), "entryChanged", Qt::DirectConnection,
                                     Q_ARG(ZVDataEntry, entry));
}

ProfileChange withIdentity(quint16 features, int initCode)
{
    // The values are captured by copy, so the returned change stays valid after this call; it sets
    // them on whichever image it is given.
    return [=](SimApplicationImage &image) {
        image.features = features;
        image.initCode = initCode;
    };
}

} // namespace

// Slots with a _data partner run once per row; the 4.1 and 4.2 rows come either from
// forEachGeneration or from explicit newRow calls.
class tst_KM5x1FBL4xPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyByNameSlotFindsItsWidget_data();
    void everyByNameSlotFindsItsWidget();
    void clicksWriteTheirRow_data();
    void clicksWriteTheirRow();
    void pendingChangeTintsTheStoredOption_data();
    void pendingChangeTintsTheStoredOption();
    void typedGearRatio_data();
    void typedGearRatio();
    void gearRatioModeIsShown_data();
    void gearRatioModeIsShown();
    void showingWritesNothing_data();
    void showingWritesNothing();
    void identity_data();
    void identity();
    void attitudeModeEnablesItsSettings_data();
    void attitudeModeEnablesItsSettings();
    void governorTypeSwitchesTheGovernorRows_data();
    void governorTypeSwitchesTheGovernorRows();
    void softStartOnlyOnFBLv42();
    void languageChangeSetsTheUnitsTextsAgain_data();
    void languageChangeSetsTheUnitsTextsAgain();
    void deviceNameIsPlainText();
    void missingSoftStartShowsTheErrorPanel();
    void loadedRestorePointWritesOnlyItsValues();
    void newRestorePointKeepsTheColumnWidths();

private:
    // The prompts' owner is the framework.
    ScriptedPrompts *m_prompts = nullptr;
};

// Installs the scripted prompts once for the whole class, so tests that raise a confirmation can
// set m_prompts->answer beforehand.
void tst_KM5x1FBL4xPages::initTestCase()
{
    m_prompts = new ScriptedPrompts;
    ZVDevicePrompts::setInstance(m_prompts);
}

void tst_KM5x1FBL4xPages::everyByNameSlotFindsItsWidget_data()
{
    addGenerations();
    QTest::newRow("FBL 4.1") << KM5x1Generation::FBLv41;
    QTest::newRow("FBL 4.2") << KM5x1Generation::FBLv42;
}

// Every by-name slot of the page names a widget of its form, every row binds; the RnD tab
// stays out of the tabs.
void tst_KM5x1FBL4xPages::everyByNameSlotFindsItsWidget()
{
    QFETCH(KM5x1Generation, generation);
    // Capturing starts before the unit is built, so a warning raised while the page is set up,
    // such as a row that does not bind, fails the test.
    MessageCapture messages;
    KM5x1SetupUnit unit(generation);
    QVERIFY(unit.start());
    QVERIFY2(messages.warnings().isEmpty(), messages.warningText().constData());
    // Each object name taken from the page's by-name slots must be found among the page's
    // children.
    const QStringList named = byNameSlotObjects(unit.page());
    for (const QString &widget : named)
        QVERIFY2(unit.page()->findChild<QObject *>(widget), qPrintable(widget));
    // Makes sure the list is not empty; otherwise the loop above would pass without checking
    // anything.
    QVERIFY(!named.isEmpty());
    // The unit's throttle response has no custom value on these forms.
    QVERIFY(!named.contains(QStringLiteral("sbParameterThrottleResponseCustomVal")));
    QVERIFY(!unit.page()->findChild<QObject *>(
            QStringLiteral("sbParameterThrottleResponseCustomVal")));
    auto *tabs = unit.child<QTabWidget>("tabWidget");
    // Seven tabs on both generations, and an indexOf of -1 shows that tabRnD is not one of the tab
    // widget's pages.
    QCOMPARE(tabs->count(), 7);
    QCOMPARE(tabs->indexOf(unit.child<QWidget>("tabRnD")), -1);
}

void tst_KM5x1FBL4xPages::clicksWriteTheirRow_data()
{
    // The remaining columns come from addSetupClickColumns: the button to click, then the ids and
    // the values the unit must hold afterwards.
    QTest::addColumn<KM5x1Generation>("generation");
    addSetupClickColumns();
    forEachGeneration([](const GenerationRow &row) {
        addSharedSetupClicks(row);
        // The KM5x1 rows: governor type cells N0-N2, attitude mode, divider, throttle
        // response of the governor.
        row("governor nitro") << "rbSetupGovType_N" << QList<quint16>{247} << QList<qint16>{2};
        row("attitude mode 2") << "rbParameterAttitudeControl2" << QList<quint16>{265}
                               << QList<qint16>{2};
        row("divider 3") << "rbGovernorRPMPrescaler3" << QList<quint16>{248} << QList<qint16>{3};
        row("control behaviour custom")
                << "rbParameterControlBehavior0" << QList<quint16>{234} << QList<qint16>{0};
    });
}

void tst_KM5x1FBL4xPages::clicksWriteTheirRow()
{
    QFETCH(KM5x1Generation, generation);
    QFETCH(QString, button);
    QFETCH(QList<quint16>, ids);
    QFETCH(QList<qint16>, values);
    KM5x1SetupUnit unit(generation);
    QVERIFY(unit.start());
    // One click followed by writeAll must reach the unit as exactly one write, and afterwards each
    // listed id holds its listed value.
    unit.click(button.toLatin1().constData());
    QVERIFY(unit.writeAll());
    QCOMPARE(unit.writes(), 1);
    for (int i = 0; i < ids.size(); ++i)
        QCOMPARE(unit.unitValue(ids.at(i)), values.at(i));
}

void tst_KM5x1FBL4xPages::pendingChangeTintsTheStoredOption_data()
{
    // Reuses the plain rows, one for FBL 4.1 and one for FBL 4.2.
    everyByNameSlotFindsItsWidget_data();
}

void tst_KM5x1FBL4xPages::pendingChangeTintsTheStoredOption()
{
    QFETCH(KM5x1Generation, generation);
    KM5x1SetupUnit unit(generation);
    QVERIFY(unit.start());
    // Reads the option stored under id 213 before the click; that option's cell is the one
    // expected to be tinted.
    const int stored = unit.current(213);
    unit.click("rbParameterSwashPitchingUp5");
    QVERIFY(unit.checked("rbParameterSwashPitchingUp5"));
    // Cell names end in the option number, so a stored 3 gives frmParameterOverviewC3. The stored
    // option's cell gets CellTint, the clicked 5 has an empty style sheet, and nothing is written
    // before a save.
    const QByteArray storedCell = "frmParameterOverviewC" + QByteArray::number(stored);
    QCOMPARE(unit.sheet(storedCell.constData()), CellTint);
    QCOMPARE(unit.sheet("frmParameterOverviewC5"), QString());
    QCOMPARE(unit.writes(), 0);
}

void tst_KM5x1FBL4xPages::typedGearRatio_data()
{
    QTest::addColumn<KM5x1Generation>("generation");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("written");
    QTest::addColumn<QString>("shown");
    // Ratios are written in hundredths: '9.5' becomes 950 and shows as 09.50, and '10.' becomes
    // 1000. Input without a whole part, '.' or '.5', leaves the stored 905 and its text 09.05.
    forEachGeneration([](const GenerationRow &row) {
        // The unit holds 9.05.
        row("9.5") << "9.5" << 950 << "09.50";
        row("8.05") << "8.05" << 805 << "08.05";
        row("10.") << "10." << 1000 << "10.00";
        row("nothing typed") << "." << 905 << "09.05";
        row("no whole part") << ".5" << 905 << "09.05";
    });
}

void tst_KM5x1FBL4xPages::typedGearRatio()
{
    QFETCH(KM5x1Generation, generation);
    QFETCH(QString, typed);
    KM5x1SetupUnit unit(generation);
    QVERIFY(unit.start());
    // Every row starts from the 905 the simulated unit holds under id 270; typing may change only
    // that id, and id 249 must keep its value.
    QCOMPARE(unit.current(270), 905);
    const int mode = unit.current(249);
    auto *ratio = unit.child<QLineEdit>("lineEditCustomGearRatio");
    typeInto(ratio, typed);
    QTEST(unit.current(270), "written");
    QTEST(ratio->text(), "shown");
    QCOMPARE(unit.current(249), mode);
}

void tst_KM5x1FBL4xPages::gearRatioModeIsShown_data()
{
    QTest::addColumn<KM5x1Generation>("generation");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("custom");
    QTest::addColumn<bool>("preset");
    QTest::addColumn<int>("integerIndex");
    QTest::addColumn<int>("hundredthsIndex");
    // Traced rows: as a preset, 935 shows integer item 1 with hundredths item 7, and 800 shows
    // items 0 and 0. As a custom ratio, 735 puts the hundredths on item 7, 700 on item 0, and 799
    // matches no item (-1).
    forEachGeneration([](const GenerationRow &row) {
        row("custom 735") << 735 << true << false << -2 << 7;
        row("custom 700") << 700 << true << false << -2 << 0;
        // Off the lists' steps: no hundredths item stands for it.
        row("custom 799") << 799 << true << false << -2 << -1;
        row("preset 935") << 935 << false << true << 1 << 7;
        row("preset 800") << 800 << false << true << 0 << 0;
        // Below the custom ratios no mode and no item stand for the value.
        row("699") << 699 << false << false << -1 << -1;
    });
}

// A reported ratio mode checks its button, enables the lists for a preset only and shows the
// preset's items; integerIndex -2: the integer list is left as it was.
void tst_KM5x1FBL4xPages::gearRatioModeIsShown()
{
    QFETCH(KM5x1Generation, generation);
    QFETCH(int, value);
    QFETCH(bool, custom);
    QFETCH(bool, preset);
    QFETCH(int, integerIndex);
    QFETCH(int, hundredthsIndex);
    // withValue sets id 249 in the simulated unit, so the page sees this value on its first read.
    KM5x1SetupUnit unit(generation, withValue(249, value));
    QVERIFY(unit.start());
    QCOMPARE(unit.checked("rbGearRatioCustom"), custom);
    QCOMPARE(unit.checked("rbGearRatioPreset"), preset);
    auto *integers = unit.child<QComboBox>("cmbGovernorF");
    QCOMPARE(integers->isEnabled(), !custom);
    QCOMPARE(unit.child<QComboBox>("cmbGovernorGH")->isEnabled(), !custom);
    // -2 in the data skips this check; the custom rows use it because their integer list is left
    // untouched.
    if (integerIndex != -2)
        QCOMPARE(integers->currentIndex(), integerIndex);
    QCOMPARE(unit.child<QComboBox>("cmbGovernorGH")->currentIndex(), hundredthsIndex);
    // Showing a value that was read must leave nothing pending.
    QCOMPARE(unit.data->pendingEntryCount(), 0);
}

void tst_KM5x1FBL4xPages::showingWritesNothing_data()
{
    QTest::addColumn<KM5x1Generation>("generation");
    QTest::addColumn<quint16>("id");
    QTest::addColumn<int>("value");
    forEachGeneration([](const GenerationRow &row) {
        // The custom ratio moves the hundredths list, whose slot writes a preset.
        row("custom ratio 735") << quint16(249) << 735;
        // Below the custom ratios the integer list has no item: no negative index is written.
        row("ratio 699") << quint16(249) << 699;
        // 1203 has hundredths that no item matches, and 1500 lies above the lists; neither may
        // select an item whose slot would then write a preset.
        row("ratio 1203, off the lists' steps") << quint16(249) << 1203;
        row("ratio 1500, above the lists") << quint16(249) << 1500;
        // Off the tenth: the tilt box shows 45 and writes no 450.
        row("tilt 455") << quint16(273) << 455;
        // 1999 is more than the deadband box can hold, and showing it must not come back as a
        // write.
        row("deadband above the box") << quint16(162) << 1999;
    });
}

// Records reported outside a read (after a store, from a restore point) set the controls
// whose slots write: nothing becomes pending.
void tst_KM5x1FBL4xPages::showingWritesNothing()
{
    QFETCH(KM5x1Generation, generation);
    QFETCH(quint16, id);
    QFETCH(int, value);
    KM5x1SetupUnit unit(generation);
    QVERIFY(unit.start());
    // Reports the value as a record changed outside a read. The page must show it without a
    // pending entry, so writeAll then has nothing to send.
    QVERIFY(report(unit, id, value));
    QCOMPARE(unit.data->pendingEntryCount(), 0);
    QVERIFY(unit.writeAll());
    QCOMPARE(unit.writes(), 0);
    // For the tilt, 455 shows as 45 in the box, the value cut to the tenth.
    if (id == 273)
        QCOMPARE(unit.child<QSpinBox>("sbMaximumTilt")->value(), 45);
    // The custom ratio 735 checks the custom button and moves the hundredths list to item 7; that
    // move is the one whose slot must not write.
    if (id == 249 && value == 735) {
        QVERIFY(unit.checked("rbGearRatioCustom"));
        QCOMPARE(unit.child<QComboBox>("cmbGovernorGH")->currentIndex(), 7);
    }
}

void tst_KM5x1FBL4xPages::identity_data()
{
    QTest::addColumn<KM5x1Generation>("generation");
    QTest::addColumn<int>("features");
    QTest::addColumn<QString>("featureList");
    QTest::addColumn<bool>("beta");
    // As these rows show, bit 0x2 adds Governor, AttitudeControl is listed on every row, and bit
    // 0x1 adds nothing. 0x800 marks a beta on FBL 4.2 only, since the 4.1 row with 0x802 shows no
    // beta.
    QTest::newRow("4.2 with governor")
            << KM5x1Generation::FBLv42 << 0x2 << "Governor, AttitudeControl" << false;
    QTest::newRow("4.2 without governor, beta")
            << KM5x1Generation::FBLv42 << 0x800 << "AttitudeControl" << true;
    // The receiver-compatibility bit lists nothing on these units.
    QTest::newRow("4.2 with bit 0x1") << KM5x1Generation::FBLv42 << 0x3
                                      << "Governor, AttitudeControl" << false;
    QTest::newRow("4.1 never beta")
            << KM5x1Generation::FBLv41 << 0x802 << "Governor, AttitudeControl" << false;
}

void tst_KM5x1FBL4xPages::identity()
{
    QFETCH(KM5x1Generation, generation);
    QFETCH(int, features);
    QFETCH(bool, beta);
    // Init code 171 is 0xab, shown in four lower-case hex digits as 0x00ab.
    KM5x1SetupUnit unit(generation, withIdentity(quint16(features), 171));
    QVERIFY(unit.start());
    QTEST(unit.child<QLabel>("lblDevInfoFWFeatures")->text(), "featureList");
    const QString version = unit.device->firmwareVersion();
    // A beta firmware shows ' beta' after the version the device reports.
    QCOMPARE(unit.child<QLabel>("lblDevInfoFWVer")->text(),
             beta ? version + QStringLiteral(" beta") : version);
    QCOMPARE(unit.child<QLabel>("lblRnDInfoInitCode")->text(), QStringLiteral("0x00ab"));
}

void tst_KM5x1FBL4xPages::attitudeModeEnablesItsSettings_data()
{
    QTest::addColumn<KM5x1Generation>("generation");
    QTest::addColumn<int>("mode");
    // More pitch, no stick input, pitch lock, maximum tilt with its label.
    QTest::addColumn<QList<bool>>("enabled");
    // Modes 1 and 2 enable more pitch; 1, 2 and 4 enable no stick input; 2 and 4 enable pitch
    // lock; only 5 enables the maximum tilt; and 0 disables all four.
    forEachGeneration([](const GenerationRow &row) {
        row("off") << 0 << QList<bool>{false, false, false, false};
        row("mode 1") << 1 << QList<bool>{true, true, false, false};
        row("mode 2") << 2 << QList<bool>{true, true, true, false};
        row("mode 4") << 4 << QList<bool>{false, true, true, false};
        row("mode 5") << 5 << QList<bool>{false, false, false, true};
    });
}

void tst_KM5x1FBL4xPages::attitudeModeEnablesItsSettings()
{
    QFETCH(KM5x1Generation, generation);
    QFETCH(int, mode);
    QFETCH(QList<bool>, enabled);
    KM5x1SetupUnit unit(generation, withValue(265, mode));
    QVERIFY(unit.start());
    QCOMPARE(unit.child<QWidget>("cbApplyMorePitch")->isEnabled(), enabled.at(0));
    QCOMPARE(unit.child<QWidget>("cbNoStickInput")->isEnabled(), enabled.at(1));
    QCOMPARE(unit.child<QWidget>("cbPitchLock")->isEnabled(), enabled.at(2));
    QCOMPARE(unit.child<QWidget>("sbMaximumTilt")->isEnabled(), enabled.at(3));
    // label_4 must follow the tilt box, the fourth flag.
    QCOMPARE(unit.child<QWidget>("label_4")->isEnabled(), enabled.at(3));
}

void tst_KM5x1FBL4xPages::governorTypeSwitchesTheGovernorRows_data()
{
    QTest::addColumn<KM5x1Generation>("generation");
    QTest::addColumn<int>("features");
    QTest::addColumn<int>("governorType");
    QTest::addColumn<bool>("enabled");
    // The rows set the feature bit against the type: type 1 without bit 0x2 still enables the
    // rows, and type 0 with the bit still disables them.
    QTest::newRow("4.2 governor off") << KM5x1Generation::FBLv42 << 0x2 << 0 << false;
    QTest::newRow("4.2 electric without the bit") << KM5x1Generation::FBLv42 << 0 << 1 << true;
    QTest::newRow("4.1 nitro") << KM5x1Generation::FBLv41 << 0x2 << 2 << true;
    QTest::newRow("4.1 governor off") << KM5x1Generation::FBLv41 << 0x2 << 0 << false;
}

// The governor type decides alone, whatever the feature bit says.
void tst_KM5x1FBL4xPages::governorTypeSwitchesTheGovernorRows()
{
    QFETCH(KM5x1Generation, generation);
    QFETCH(int, features);
    QFETCH(int, governorType);
    QFETCH(bool, enabled);
    // Features and id 247 are set in one change, because the unit takes a single ProfileChange.
    KM5x1SetupUnit unit(generation, [=](SimApplicationImage &image) {
        image.features = quint16(features);
        withValue(247, governorType)(image);
    });
    QVERIFY(unit.start());
    // The governor box, the cells I0, J5 and K3, and three labels must all follow the type; the
    // failing widget's name becomes the message.
    for (const char *name : {"frmGovernorSetupBox", "frmParameterOverviewI0",
                             "frmParameterOverviewJ5", "frmParameterOverviewK3", "label_61",
                             "label_70", "label_67"})
        QVERIFY2(unit.child<QWidget>(name)->isEnabled() == enabled, name);
}

void tst_KM5x1FBL4xPages::softStartOnlyOnFBLv42()
{
    // Id 193 starts at 0x01, and checking cb_noSoftstart gives 0x05, so the box adds bit 0x04 and
    // keeps the other bits.
    KM5x1SetupUnit unit(KM5x1Generation::FBLv42, withValue(193, 0x01));
    QVERIFY(unit.start());
    auto *softStart = unit.child<QCheckBox>("cb_noSoftstart");
    QVERIFY(!softStart->isChecked());
    unit.click("cb_noSoftstart");
    QVERIFY(unit.writeAll());
    QCOMPARE(unit.unitValue(193), qint16(0x05));

    // The FBL 4.1 form has no soft-start box at all.
    KM5x1SetupUnit older(KM5x1Generation::FBLv41);
    QVERIFY(older.start());
    QVERIFY(!older.page()->findChild<QWidget *>(QStringLiteral("cb_noSoftstart")));
}

void tst_KM5x1FBL4xPages::languageChangeSetsTheUnitsTextsAgain_data()
{
    everyByNameSlotFindsItsWidget_data();
}

void tst_KM5x1FBL4xPages::languageChangeSetsTheUnitsTextsAgain()
{
    QFETCH(KM5x1Generation, generation);
    // Revision 4711 gives the RnD label a known text to check after the language change.
    KM5x1SetupUnit unit(generation, [](SimApplicationImage &image) { image.revision = 4711; });
    QVERIFY(unit.start());
    auto *ratio = unit.child<QLineEdit>("lineEditCustomGearRatio");
    auto *swashFrequency = unit.child<QSpinBox>("sbSetupSwashFrequCustomVal");
    const QString rangeTip = swashFrequency->toolTip();
    QVERIFY(rangeTip.startsWith(QLatin1String("Value: ")));
    const QString firmware = unit.child<QLabel>("lblDevInfoFWVer")->text();

    // Sends the event a widget gets when the translation changes. The texts the page fills in at
    // runtime must read as before afterwards: the range tooltip, the revision, the firmware
    // version and the ratio. None of it may become pending or be written.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(unit.page(), &change);

    QCOMPARE(swashFrequency->toolTip(), rangeTip);
    QCOMPARE(unit.child<QLabel>("lblRnDInfoSVNRevision")->text(), QStringLiteral("4711"));
    QCOMPARE(unit.child<QLabel>("lblDevInfoFWVer")->text(), firmware);
    QCOMPARE(ratio->text(), QStringLiteral("09.05"));
    QCOMPARE(unit.data->pendingEntryCount(), 0);
    QCOMPARE(unit.writes(), 0);
}

void tst_KM5x1FBL4xPages::deviceNameIsPlainText()
{
    KM5x1SetupUnit unit;
    QVERIFY(unit.open());
    // Stores a name with HTML tags in the device config through the device's setConfig slot.
    RotavisDeviceConfig config = unit.device->config();
    config.setValue(QStringLiteral("deviceName"), QStringLiteral("<b>Heli</b>"));
    QVERIFY(QMetaObject::invokeMethod(unit.device, "setConfig", Qt::DirectConnection,
                                      Q_ARG(RotavisDeviceConfig, config)));
    // Back from the personalisation page: the page is shown again.
    unit.view->switchSubview(SetupMainView::EasySetup);
    // Hiding and showing the page makes it go through being shown again with the new config.
    unit.page()->hide();
    unit.page()->show();
    auto *name = unit.child<QLabel>("lblDevInfoDeviceName");
    // Plain-text format keeps the tags as characters instead of rendering the name in bold.
    QCOMPARE(name->textFormat(), Qt::PlainText);
    QCOMPARE(name->text(), QStringLiteral("<b>Heli</b>"));
}

void tst_KM5x1FBL4xPages::missingSoftStartShowsTheErrorPanel()
{
    // without(193) leaves id 193 out of the simulated unit, so the click finds no entry. The error
    // panel must name 'Id 193', and nothing may be pending or written.
    KM5x1SetupUnit unit(KM5x1Generation::FBLv42, without(193));
    QVERIFY(unit.start());
    unit.click("cb_noSoftstart");
    QVERIFY(unit.panelTexts().join(QLatin1Char('\n')).contains(QLatin1String("Id 193")));
    QCOMPARE(unit.data->pendingEntryCount(), 0);
    QCOMPARE(unit.writes(), 0);
}

// A restore point of the KM5x1 profile changes only its own ids, shown without a further
// change.
void tst_KM5x1FBL4xPages::loadedRestorePointWritesOnlyItsValues()
{
    KM5x1SetupUnit unit;
    QVERIFY(unit.start());
    auto *list = unit.child<RestorePointListWidget>("restorePointList");
    // The list must use the KM5x1_FBL profile, the same one as the point built next.
    QCOMPARE(list->profile(), RestorePoint::KM5x1_FBL);
    RestorePoint point(RestorePoint::KM5x1_FBL, unit.device->serialNumber(),
                       unit.device->firmwareVersion());
    // Only two entries: 705, a ratio in the custom range like 700 and 735, and 455 for the tilt,
    // which the box shows as 45.
    point.addEntry(249, 705);
    point.addEntry(273, 455);
    // The confirmation before loading answers yes.
    m_prompts->answer = true;
    emit list->restorePointSelected(point);
    QCOMPARE(unit.current(249), 705);
    QCOMPARE(unit.current(273), 455);
    // Exactly two pending entries: showing the loaded values added no further change.
    QCOMPARE(unit.data->pendingEntryCount(), 2);
    QCOMPARE(unit.child<QSpinBox>("sbMaximumTilt")->value(), 45);
    QVERIFY(unit.checked("rbGearRatioCustom"));
}

void tst_KM5x1FBL4xPages::newRestorePointKeepsTheColumnWidths()
{
    KM5x1SetupUnit unit;
    QVERIFY(unit.open());
    QTemporaryDir storage;
    auto *list = unit.child<RestorePointListWidget>("restorePointList");
    // Restore points go to a temporary folder, so the file count below starts at zero and nothing
    // is left behind.
    list->setCustomStoragePath(storage.path());
    auto *table = list->findChild<QTableView *>(QStringLiteral("tblRestorePoints"));
    QVERIFY(table);
    // A width the table would not choose by itself, so a header reset after the new point is
    // created shows up in the check.
    table->horizontalHeader()->resizeSection(0, 333);
    m_prompts->answer = true;
    unit.click("btnBackupRestoreCreateRestorepoint");
    // Exactly one file, the restore point just created.
    QCOMPARE(QDir(storage.path()).entryList(QDir::Files).size(), 1);
    QCOMPARE(table->horizontalHeader()->sectionSize(0), 333);
}

// The test class is declared in this .cpp, so its moc output is included after it.
SERIAL_TEST_MAIN(tst_KM5x1FBL4xPages)
#include "tst_km5x1fbl4xpages.moc"
