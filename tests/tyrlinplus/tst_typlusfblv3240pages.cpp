// The Tyrlin Plus FBL 3.2 and 4.0 setup pages on the real devices and their main views,
// against simulated units: what they show after the unit's first read, what one click or
// edit writes to the unit, the FBL 4.0 governor and its gear ratio, and input the pages
// must refuse.
#include "messagecapture.h"
#include "scriptedprompts.h"
#include "serialtestmain.h"
#include "setupclicks.h"
#include "simapplication.h"
#include "typing.h"
#include "typlussetupunit.h"

#include <restorepointlistwidget.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

namespace {

// Builds the one-column table that most data functions share: an int "generation" column with a
// row for each of FBL 3.2 and 4.0. The enum is stored as int because the column type is int, and
// each test turns it back with Generation(generation).
void addGenerations()
{
    QTest::addColumn<int>("generation");
    QTest::newRow("FBL 3.2") << int(Generation::FBLv32);
    QTest::newRow("FBL 4.0") << int(Generation::FBLv40);
}

// Returns a profile change that captures its arguments by value and sets min and max on every
// parameter in the image whose id matches. If no id matches, the image is left as it was. The pair
// is stored as given, with no check of its order, so withRange(147, 560, 50) passes a maximum
// below the minimum straight to the page.
ProfileChange withRange(quint16 id, int minimum, int maximum)
{
    return [=](SimApplicationImage &image) {
        for (SimParameter &parameter : image.parameters) {
            if (parameter.id == id) {
                parameter.min = minimum;
                parameter.max = maximum;
            }
        }
    };
}

// The unit changes a value behind the page's back; the page reads it again.
void setOnUnit(TYPlusSetupUnit &unit, quint16 id, int value)
{
    // Changes the simulated unit's stored value first, then asks the data store to read that one
    // id again. The new value comes back through the event loop, so QTRY_COMPARE keeps polling
    // until current(id) matches or the timeout ends. Tests call this to model a change that the
    // page did not cause.
    unit.sim->withState([=](SimUnitState &state) { state.parameters().setValue(id, value); });
    unit.data->reload(id, id, 16, false);
    QTRY_COMPARE(unit.current(id), value);
}

} // namespace

// A Qt Test class: each private slot is one test, and a slot ending in _data supplies that test's
// rows.
class tst_TYPlusFBLv3240Pages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void pagesBindEveryWidgetByName_data();
    void pagesBindEveryWidgetByName();
    void showsTheUnitsValuesAndWritesNothing_data();
    void showsTheUnitsValuesAndWritesNothing();
    void clickIsOneWrite_data();
    void clickIsOneWrite();
    void deadbandBoxWritesCyclicAndRudder_data();
    void deadbandBoxWritesCyclicAndRudder();
    void pendingChangeTintsTheStoredCell_data();
    void pendingChangeTintsTheStoredCell();
    void customCellsTintTheirFrameAlone_data();
    void customCellsTintTheirFrameAlone();
    void trimLabelIsTintedWhileATrimPends();
    void buttonWithoutTheRowsPropertyWritesNothing();
    void governorFollowsTheGovernorType_data();
    void governorFollowsTheGovernorType();
    void presetListsAreOneWrite();
    void gearRatioMode_data();
    void gearRatioMode();
    void typedGearRatio_data();
    void typedGearRatio();
    void gearRatioWithoutAPresetWritesNothing_data();
    void gearRatioWithoutAPresetWritesNothing();
    void loadedRestorePointWritesOnlyItsValues_data();
    void loadedRestorePointWritesOnlyItsValues();
    void valueOfNoOptionKeepsTheCheck_data();
    void valueOfNoOptionKeepsTheCheck();
    void definitionWithMaximumBelowMinimumWritesNothing_data();
    void definitionWithMaximumBelowMinimumWritesNothing();

private:
    // The prompts' owner is the framework.
    ScriptedPrompts *m_prompts = nullptr;
};

// Runs once before any test. It installs the scripted prompts as the device prompt instance so
// that a question from a page gets the answer a test sets, such as answer = true before a restore
// point is loaded.
void tst_TYPlusFBLv3240Pages::initTestCase()
{
    m_prompts = new ScriptedPrompts;
    ZVDevicePrompts::setInstance(m_prompts);
}

void tst_TYPlusFBLv3240Pages::pagesBindEveryWidgetByName_data()
{
    // Runs the binding check on both forms.
    addGenerations();
}

// Every by-name slot finds its signal and every row its widget; the RnD tab is taken out.
void tst_TYPlusFBLv3240Pages::pagesBindEveryWidgetByName()
{
    QFETCH(int, generation);
    // The capture is created before the unit starts, so it collects every warning raised while the
    // page builds and binds.
    MessageCapture messages;
    TYPlusSetupUnit unit{Generation(generation)};
    QVERIFY(unit.start());
    // A row or slot whose widget the form lacks fails here by name.
    QVERIFY2(messages.warnings().isEmpty(), messages.warningText().constData());
    auto *tabs = unit.child<QTabWidget>("tabWidget");
    // The 4.0 form has one more tab than the 3.2 form (6 against 5). indexOf returning -1 shows
    // the RnD page still exists as a child but is no longer a tab.
    QCOMPARE(tabs->count(), Generation(generation) == Generation::FBLv32 ? 5 : 6);
    QCOMPARE(tabs->indexOf(unit.child<QWidget>("tabRnD")), -1);
    QCOMPARE(tabs->currentIndex(), 0);
}

void tst_TYPlusFBLv3240Pages::showsTheUnitsValuesAndWritesNothing_data()
{
    // Each row lists the radio buttons that must be checked once the unit's first read has been
    // shown.
    QTest::addColumn<int>("generation");
    QTest::addColumn<QStringList>("checkedButtons");
    // The factory defaults: sensor directions (1, 1) are "rev | rev" on the 3.2 form and
    // "nor | nor" on the 4.0 form.
    QTest::newRow("FBL 3.2") << int(Generation::FBLv32)
                             << QStringList{"rbSetupMounting0",           "rbSetupSwashFrequ1",
                                            "rbSetupTailPulse3",          "rbSetupSwashMixer3",
                                            "rbSetupSwashServoDir3",      "rbSetupSwashSensorDir0",
                                            "rbSetupPiroOptNor",          "rbSetupTailSensorNor",
                                            "rbParameterSwashPitchingUp1"};
    // The 4.0 row adds the governor type, throttle response, signal divider and gear-ratio mode
    // buttons that only the 4.0 form has.
    QTest::newRow("FBL 4.0") << int(Generation::FBLv40)
                             << QStringList{"rbSetupMounting0",
                                            "rbSetupSwashFrequ1",
                                            "rbSetupTailPulse3",
                                            "rbSetupSwashMixer3",
                                            "rbSetupSwashServoDir3",
                                            "rbSetupSwashSensorDir3",
                                            "rbSetupGovType_E",
                                            "rbParameterSwashPitchingUp1",
                                            "rbParameterThrottleResponse2",
                                            "rbGovernorRPMPrescaler2",
                                            "rbGearRatioPreset"};
}

void tst_TYPlusFBLv3240Pages::showsTheUnitsValuesAndWritesNothing()
{
    QFETCH(int, generation);
    QFETCH(QStringList, checkedButtons);
    TYPlusSetupUnit unit{Generation(generation)};
    QVERIFY(unit.start());
    // The button name is also the failure message, so a failing row reports which button was left
    // unchecked.
    for (const QString &name : checkedButtons)
        QVERIFY2(unit.checked(qPrintable(name)), qPrintable(name));
    // The tail pulse custom box shows the unit's 1520, and its tooltip gives the range and default
    // taken from the parameter definition.
    QCOMPARE(unit.child<QSpinBox>("sbSetupTailPulseCustomVal")->value(), 1520);
    QCOMPARE(unit.child<QSpinBox>("sbSetupTailPulseCustomVal")->toolTip(),
             QStringLiteral("Value: 500 - 1600 (default: 1520)"));
    QCOMPARE(unit.child<QSpinBox>("sbParameterStickDeadbandCustomVal")->value(), 2);
    // An empty style sheet means the overview cell is not tinted, so nothing is pending for that
    // row.
    QCOMPARE(unit.sheet("frmSetupOverviewB1"), QString());
    if (Generation(generation) == Generation::FBLv40) {
        // 249 = 950 is the preset 9.50; 270 = 905 the custom ratio.
        QCOMPARE(unit.child<QComboBox>("cmbGovernorF")->currentText(), QStringLiteral("9"));
        QCOMPARE(unit.child<QComboBox>("cmbGovernorGH")->currentText(), QStringLiteral("50"));
        // The lists stay enabled because the unit's ratio is shown in preset mode.
        QVERIFY(unit.child<QComboBox>("cmbGovernorF")->isEnabled());
        QCOMPARE(unit.child<QLineEdit>("lineEditCustomGearRatio")->text(), QStringLiteral("09.05"));
        QCOMPARE(unit.child<QSpinBox>("sbParameterThrottleResponseCustomVal")->value(), 50);
    }
    // Showing the first read must leave the data store clean and send nothing back to the unit.
    QCOMPARE(unit.data->pendingEntryCount(), 0);
    QCOMPARE(unit.writes(), 0);
}

void tst_TYPlusFBLv3240Pages::clickIsOneWrite_data()
{
    // addSetupClickColumns adds the button, ids and values columns that the rows below fill.
    QTest::addColumn<int>("generation");
    addSetupClickColumns();
    // The shared clicks are added once for each generation. The callback starts each row with a
    // "3.2 " or "4.0 " prefix so the row names stay distinct. It captures prefix and generation by
    // reference, which is valid because addSharedSetupClicks calls it inside this loop iteration.
    for (Generation generation : {Generation::FBLv32, Generation::FBLv40}) {
        const QString prefix = generation == Generation::FBLv32 ? QStringLiteral("3.2 ")
                                                                : QStringLiteral("4.0 ");
        addSharedSetupClicks([&](const char *name) -> QTestData & {
            return QTest::newRow(qPrintable(prefix + QLatin1String(name))) << int(generation);
        });
    }
    // The same labels, opposite signs: "rev | nor" is (-1, 1) on 3.2 and (1, -1) on 4.0.
    QTest::newRow("3.2 sensors rev | nor") << int(Generation::FBLv32) << "rbSetupSwashSensorDir1"
                                           << QList<quint16>{187, 188} << QList<qint16>{-1, 1};
    QTest::newRow("4.0 sensors rev | nor") << int(Generation::FBLv40) << "rbSetupSwashSensorDir1"
                                           << QList<quint16>{187, 188} << QList<qint16>{1, -1};
    // On 3.2 the default is rev | rev, stored as (1, 1). Choosing nor | nor therefore flips both
    // ids to -1.
    QTest::newRow("3.2 sensors nor | nor") << int(Generation::FBLv32) << "rbSetupSwashSensorDir3"
                                           << QList<quint16>{187, 188} << QList<qint16>{-1, -1};
    QTest::newRow("3.2 pirouette optimisation reversed")
            << int(Generation::FBLv32) << "rbSetupPiroOptRev" << QList<quint16>{190}
            << QList<qint16>{-1};
    QTest::newRow("3.2 upright") << int(Generation::FBLv32) << "rbSetupMounting1"
                                 << QList<quint16>{186} << QList<qint16>{1};
    // On 4.0 the mounting id takes the button's number as its value: button 6 writes 6.
    QTest::newRow("4.0 inverted flat, pins back") << int(Generation::FBLv40) << "rbSetupMounting6"
                                                  << QList<quint16>{186} << QList<qint16>{6};
    QTest::newRow("4.0 no governor") << int(Generation::FBLv40) << "rbSetupGovType_noGov"
                                     << QList<quint16>{247} << QList<qint16>{0};
    QTest::newRow("4.0 bail-out spool-up")
            << int(Generation::FBLv40) << "rbParameterBailoutSpoolupRate4" << QList<quint16>{252}
            << QList<qint16>{4};
    QTest::newRow("4.0 attitude control")
            << int(Generation::FBLv40) << "rbParameterAttitudeControl5" << QList<quint16>{265}
            << QList<qint16>{5};
    // The divider button's number is the value written: button 5 writes 5 to 248.
    QTest::newRow("4.0 signal divider 5") << int(Generation::FBLv40) << "rbGovernorRPMPrescaler5"
                                          << QList<quint16>{248} << QList<qint16>{5};
}

void tst_TYPlusFBLv3240Pages::clickIsOneWrite()
{
    QFETCH(int, generation);
    QFETCH(QString, button);
    QFETCH(QList<quint16>, ids);
    QFETCH(QList<qint16>, values);
    TYPlusSetupUnit unit{Generation(generation)};
    QVERIFY(unit.start());
    // click takes a const char*, so the QString button name is converted to Latin-1 first.
    unit.click(button.toLatin1().constData());
    QVERIFY(unit.writeAll());
    // Exactly one write, even for the sensor rows that change two ids. Both values travel in the
    // same write.
    QCOMPARE(unit.writes(), 1);
    for (int i = 0; i < ids.size(); ++i)
        QCOMPARE(unit.unitValue(ids.at(i)), values.at(i));
    // After the write the unit holds every listed value and nothing is left pending.
    QCOMPARE(unit.data->pendingEntryCount(), 0);
}

void tst_TYPlusFBLv3240Pages::deadbandBoxWritesCyclicAndRudder_data()
{
    // The deadband box is checked on both forms.
    addGenerations();
}

void tst_TYPlusFBLv3240Pages::deadbandBoxWritesCyclicAndRudder()
{
    QFETCH(int, generation);
    TYPlusSetupUnit unit{Generation(generation)};
    QVERIFY(unit.start());
    // One custom box feeds two parameters. Setting 17 makes both 162 and 164 pending with 17, and
    // the box is tinted while they wait.
    unit.child<QSpinBox>("sbParameterStickDeadbandCustomVal")->setValue(17);
    QCOMPARE(unit.current(162), 17);
    QCOMPARE(unit.current(164), 17);
    QCOMPARE(unit.sheet("sbParameterStickDeadbandCustomVal"), Tint);
    // The option stays as it was: a custom value does not choose the custom option.
    QCOMPARE(unit.current(161), 2);
    // Both ids go out in one write. The tint clears once the unit holds 17 for each.
    QVERIFY(unit.writeAll());
    QCOMPARE(unit.writes(), 1);
    QCOMPARE(unit.unitValue(162), qint16(17));
    QCOMPARE(unit.unitValue(164), qint16(17));
    QCOMPARE(unit.sheet("sbParameterStickDeadbandCustomVal"), QString());
}

void tst_TYPlusFBLv3240Pages::pendingChangeTintsTheStoredCell_data()
{
    // storedCell is the overview frame for the value the unit holds, and chosenCell is the frame
    // for the clicked button. Frame letters and numbers need not match button numbers: on 4.0 the
    // default divider button 2 maps to E1, and divider 7 maps to E6.
    QTest::addColumn<int>("generation");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("storedCell");
    QTest::addColumn<QString>("chosenCell");
    // Rows whose values differ between the generations.
    QTest::newRow("3.2 sensors rev | nor") << int(Generation::FBLv32) << "rbSetupSwashSensorDir1"
                                           << "frmSetupOverviewM0"
                                           << "frmSetupOverviewM1";
    // On 4.0 the unit's default sensor value is shown in cell M3 rather than M0, so the same
    // button click tints a different stored cell than on 3.2.
    QTest::newRow("4.0 sensors inv | nor") << int(Generation::FBLv40) << "rbSetupSwashSensorDir1"
                                           << "frmSetupOverviewM3"
                                           << "frmSetupOverviewM1";
    QTest::newRow("3.2 pirouette optimisation") << int(Generation::FBLv32) << "rbSetupPiroOptRev"
                                                << "frmSetupOverviewNNor"
                                                << "frmSetupOverviewNRev";
    QTest::newRow("4.0 nitro governor") << int(Generation::FBLv40) << "rbSetupGovType_N"
                                        << "frmSetupOverviewN1"
                                        << "frmSetupOverviewN2";
    QTest::newRow("3.2 upright") << int(Generation::FBLv32) << "rbSetupMounting1"
                                 << "frmSetupOverviewA0"
                                 << "frmSetupOverviewA1";
    QTest::newRow("4.0 upright inverted, pins back")
            << int(Generation::FBLv40) << "rbSetupMounting7"
            << "frmSetupOverviewA0"
            << "frmSetupOverviewA7";
    QTest::newRow("4.0 throttle response")
            << int(Generation::FBLv40) << "rbParameterThrottleResponse5"
            << "frmParameterOverviewI2"
            << "frmParameterOverviewI5";
    QTest::newRow("4.0 attitude control")
            << int(Generation::FBLv40) << "rbParameterAttitudeControl3"
            << "frmParameterOverviewL0"
            << "frmParameterOverviewL3";
    QTest::newRow("4.0 signal divider 7") << int(Generation::FBLv40) << "rbGovernorRPMPrescaler7"
                                          << "frmGovernorOverviewE1"
                                          << "frmGovernorOverviewE6";
}

// The checked button shows the choice, the tinted cell what the unit still holds; the write
// clears the tint and the unit holds the choice.
void tst_TYPlusFBLv3240Pages::pendingChangeTintsTheStoredCell()
{
    QFETCH(int, generation);
    QFETCH(QString, button);
    QFETCH(QString, storedCell);
    QFETCH(QString, chosenCell);
    TYPlusSetupUnit unit{Generation(generation)};
    QVERIFY(unit.start());
    // The click only makes the change pending. Until the write, the stored cell carries CellTint
    // and the chosen cell stays plain.
    unit.click(qPrintable(button));
    QVERIFY(unit.checked(qPrintable(button)));
    QCOMPARE(unit.sheet(qPrintable(storedCell)), CellTint);
    QCOMPARE(unit.sheet(qPrintable(chosenCell)), QString());
    QVERIFY(unit.writeAll());
    QCOMPARE(unit.writes(), 1);
    // After the write the choice stays checked and the stored cell's tint is gone, because the
    // unit now holds the choice.
    QVERIFY(unit.checked(qPrintable(button)));
    QCOMPARE(unit.sheet(qPrintable(storedCell)), QString());
}

void tst_TYPlusFBLv3240Pages::customCellsTintTheirFrameAlone_data()
{
    // The tint column holds the expected style sheet for the stored cell. QTEST compares against
    // it by column name.
    QTest::addColumn<int>("generation");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("storedCell");
    QTest::addColumn<QString>("tint");
    // The unit holds the custom option of rows B and F.
    QTest::newRow("3.2 control behaviour")
            << int(Generation::FBLv32) << "rbParameterControlBehavior2"
            << "frmParameterOverviewB0" << CellTint;
    QTest::newRow("3.2 torque precompensation")
            << int(Generation::FBLv32) << "rbParameterTailZizeZod1"
            << "frmParameterOverviewF0" << CellTint;
    QTest::newRow("4.0 control behaviour")
            << int(Generation::FBLv40) << "rbParameterControlBehavior4"
            << "frmParameterOverviewB0" << CellTint;
    QTest::newRow("4.0 torque precompensation")
            << int(Generation::FBLv40) << "rbParameterTailZizeZod3"
            << "frmParameterOverviewF0" << CellTint;
    // Unlike them, the FBL 4.2 page tints the button and the link inside the cell too.
    QTest::newRow("4.2 control behaviour")
            << int(Generation::FBLv42) << "rbParameterControlBehavior2"
            << "frmParameterOverviewB0" << Tint;
    QTest::newRow("4.2 torque precompensation")
            << int(Generation::FBLv42) << "rbParameterTailZizeZod1"
            << "frmParameterOverviewF0" << Tint;
}

void tst_TYPlusFBLv3240Pages::customCellsTintTheirFrameAlone()
{
    QFETCH(int, generation);
    QFETCH(QString, button);
    QFETCH(QString, storedCell);
    // Both profile changes are applied to the same image, so the unit starts with 0 at 234 and
    // 225. Every row therefore begins from the custom option of rows B and F.
    TYPlusSetupUnit unit(Generation(generation), [](SimApplicationImage &image) {
        withValue(234, 0)(image);
        withValue(225, 0)(image);
    });
    QVERIFY(unit.start());
    unit.click(qPrintable(button));
    QTEST(unit.sheet(qPrintable(storedCell)), "tint");
}

void tst_TYPlusFBLv3240Pages::trimLabelIsTintedWhileATrimPends()
{
    // The two forms spell row A's label differently.
    for (Generation generation : {Generation::FBLv32, Generation::FBLv40}) {
        TYPlusSetupUnit unit(generation);
        QVERIFY(unit.start());
        const char *label = generation == Generation::FBLv32 ? "lblPArameterOverviewA"
                                                             : "lblParameterOverviewA";
        // The trim is made pending through the data store directly, with no widget involved. Only
        // the row label shows the pending state.
        unit.data->setValue(118, 5);
        QCOMPARE(unit.sheet(label), Tint);
        // The write empties the pending entry, which clears the label's tint.
        QVERIFY(unit.writeAll());
        QCOMPARE(unit.sheet(label), QString());
    }
}

// On FBL 4.0 rows I to L read "ZVValue" only.
void tst_TYPlusFBLv3240Pages::buttonWithoutTheRowsPropertyWritesNothing()
{
    TYPlusSetupUnit unit(Generation::FBLv40);
    QVERIFY(unit.start());
    auto *button = unit.child<QAbstractButton>("rbParameterThrottleResponse4");
    // This confirms the button has the property before it is removed, so the click below really
    // tests a button without it.
    QVERIFY(button->property("ZVValue").isValid());
    // Setting an invalid QVariant removes the dynamic property. The "value" property added next is
    // one the page does not read.
    button->setProperty("ZVValue", QVariant());
    button->setProperty("value", 4);
    button->click();
    // 254 keeps the unit's 2 and nothing becomes pending, so a button without ZVValue changes
    // nothing on click.
    QCOMPARE(unit.current(254), 2);
    QCOMPARE(unit.data->pendingEntryCount(), 0);
}

void tst_TYPlusFBLv3240Pages::governorFollowsTheGovernorType_data()
{
    // Value 0 (no governor) disables the governor widgets. Electric (1) and nitro (2) enable them.
    QTest::addColumn<int>("governorType");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("no governor") << 0 << false;
    QTest::newRow("electric") << 1 << true;
    QTest::newRow("nitro") << 2 << true;
}

// The unit lacks the governor feature bit; once 247 is read, it alone decides.
void tst_TYPlusFBLv3240Pages::governorFollowsTheGovernorType()
{
    QFETCH(int, governorType);
    QFETCH(bool, enabled);
    // The profile sets 247, so the first read decides the enabled state, while the feature bits
    // stay clear.
    TYPlusSetupUnit unit(Generation::FBLv40, withValue(247, governorType));
    QVERIFY(unit.start());
    QCOMPARE(unit.device->features() & 0x2, 0);
    // Each governor-dependent frame and label must share the same enabled state.
    for (const char *name :
         {"frmGovernorSetupBox", "frmParameterOverviewI0", "frmParameterOverviewJ3",
          "frmParameterOverviewK5", "label_61", "label_67", "label_70"})
        QCOMPARE(unit.child<QWidget>(name)->isEnabled(), enabled);
    // Never gated: the row letters and rows L and M.
    QVERIFY(unit.child<QWidget>("frmParameterOverviewL2")->isEnabled());
    QVERIFY(unit.child<QWidget>("frmParameterOverviewH2")->isEnabled());

    // The type the unit stores from then on decides.
    unit.click(enabled ? "rbSetupGovType_noGov" : "rbSetupGovType_E");
    QVERIFY(unit.writeAll());
    // The check comes after writeAll, so the written type is what moves the enabled state, in
    // either direction.
    QCOMPARE(unit.child<QWidget>("frmGovernorSetupBox")->isEnabled(), !enabled);
}

// "12", then "05": the unit gets the one preset 12.05.
void tst_TYPlusFBLv3240Pages::presetListsAreOneWrite()
{
    TYPlusSetupUnit unit(Generation::FBLv40);
    QVERIFY(unit.start());
    auto *integer = unit.child<QComboBox>("cmbGovernorF");
    auto *hundredths = unit.child<QComboBox>("cmbGovernorGH");
    // Picking only the integer list keeps the hundredths that were already shown: 12 combined with
    // 50 makes 1250 pending.
    integer->setCurrentIndex(integer->findText(QStringLiteral("12")));
    QCOMPARE(unit.current(249), 1250);
    // Picking the hundredths next replaces the same pending entry with 1205. That is why the later
    // write count is one and not two.
    hundredths->setCurrentIndex(hundredths->findText(QStringLiteral("05")));
    QCOMPARE(unit.current(249), 1205);
    // The F1 overview frame gets this light blue background while the ratio waits to be written.
    QCOMPARE(unit.sheet("frmGovernorOverviewF1"),
             QStringLiteral(".QFrame#frmGovernorOverviewF1 { background-color: rgb(225, 235, "
                            "255); }"));
    QVERIFY(unit.writeAll());
    QCOMPARE(unit.writes(), 1);
    QCOMPARE(unit.unitValue(249), qint16(1205));
    // After the write the lists are set again from the unit's 1205: "12" sits at index 4 and "05"
    // at index 1.
    QCOMPARE(integer->currentIndex(), 4);
    QCOMPARE(hundredths->currentIndex(), 1);
    QCOMPARE(unit.sheet("frmGovernorOverviewF1"), QString());
}

void tst_TYPlusFBLv3240Pages::gearRatioMode_data()
{
    // written is the value 249 must hold after the click, and listsEnabled is the state of the
    // integer list afterwards.
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("written");
    QTest::addColumn<bool>("listsEnabled");
    // The lists stand at 9 and 50.
    QTest::newRow("custom keeps the hundredths") << "rbGearRatioCustom" << 750 << false;
    QTest::newRow("preset") << "rbGearRatioPreset" << 950 << true;
}

void tst_TYPlusFBLv3240Pages::gearRatioMode()
{
    QFETCH(QString, button);
    QFETCH(bool, listsEnabled);
    TYPlusSetupUnit unit(Generation::FBLv40);
    QVERIFY(unit.start());
    unit.click(qPrintable(button));
    // written has no QFETCH, so QTEST reads it from the row both before and after the write.
    QTEST(unit.current(249), "written");
    QVERIFY(unit.writeAll());
    QTEST(int(unit.unitValue(249)), "written");
    // The integer list is enabled only in preset mode. The hundredths list keeps showing "50"
    // either way.
    QCOMPARE(unit.child<QComboBox>("cmbGovernorF")->isEnabled(), listsEnabled);
    QCOMPARE(unit.child<QComboBox>("cmbGovernorGH")->currentText(), QStringLiteral("50"));
}

void tst_TYPlusFBLv3240Pages::typedGearRatio_data()
{
    // typed is the text entered in the custom field, written is the hundredths value 270 must then
    // hold, and shown is the text the field is reformatted to.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("written");
    QTest::addColumn<QString>("shown");
    QTest::newRow("9.5") << "9.5" << 950 << "09.50";
    QTest::newRow("9.05") << "9.05" << 905 << "09.05";
    // Input is clamped to the range 100..1999. 0.5 becomes 100 and is shown as "01.00", and 25.99
    // becomes 1999, shown as "19.99".
    QTest::newRow("0.5, the lowest") << "0.5" << 100 << "01.00";
    QTest::newRow("25.99, above the highest") << "25.99" << 1999 << "19.99";
    QTest::newRow("10.") << "10." << 1000 << "10.00";
    // No digits: the unit's ratio stays and is shown again.
    QTest::newRow("only the point") << "." << 905 << "09.05";
}

void tst_TYPlusFBLv3240Pages::typedGearRatio()
{
    QFETCH(QString, typed);
    QFETCH(int, written);
    TYPlusSetupUnit unit(Generation::FBLv40);
    QVERIFY(unit.start());
    auto *ratio = unit.child<QLineEdit>("lineEditCustomGearRatio");
    // Typing into the field sets 270 right away, and the field shows the value padded to two
    // integer digits and two decimals.
    typeInto(ratio, typed);
    QCOMPARE(unit.current(270), written);
    QTEST(ratio->text(), "shown");
    // The custom ratio lives only in 270. The preset ratio in 249 keeps its 950.
    QCOMPARE(unit.current(249), 950);
    QVERIFY(unit.writeAll());
    // 905 is what the unit already holds, so typing it again, or typing nothing usable, leaves
    // nothing to write.
    QCOMPARE(unit.writes(), written == 905 ? 0 : 1);
    QCOMPARE(int(unit.unitValue(270)), written);
}

void tst_TYPlusFBLv3240Pages::gearRatioWithoutAPresetWritesNothing_data()
{
    // stored is the value 249 starts with. Neither 1500 nor 1203 can be shown by the two lists.
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("presetMode");
    QTest::newRow("above the presets") << 1500 << false;
    QTest::newRow("between two presets") << 1203 << true;
}

void tst_TYPlusFBLv3240Pages::gearRatioWithoutAPresetWritesNothing()
{
    QFETCH(int, stored);
    // The range 700..1600 is set first and then the value. The range holds both stored values.
    TYPlusSetupUnit unit(Generation::FBLv40, [stored](SimApplicationImage &image) {
        withRange(249, 700, 1600)(image);
        withValue(249, stored)(image);
    });
    QVERIFY(unit.start());
    QCOMPARE(unit.current(249), stored);
    // No hundredths entry fits, so the list shows no selection (index -1). Custom mode stays
    // unchecked too.
    QCOMPARE(unit.child<QComboBox>("cmbGovernorGH")->currentIndex(), -1);
    QVERIFY(!unit.checked("rbGearRatioCustom"));
    QTEST(unit.checked("rbGearRatioPreset"), "presetMode");
    // One list's item alone makes no ratio.
    unit.child<QComboBox>("cmbGovernorF")->setCurrentIndex(3);
    QCOMPARE(unit.current(249), stored);
    QCOMPARE(unit.data->pendingEntryCount(), 0);
    QCOMPARE(unit.writes(), 0);
}

void tst_TYPlusFBLv3240Pages::loadedRestorePointWritesOnlyItsValues_data()
{
    // Loading a restore point is checked on both forms.
    addGenerations();
}

// Showing the loaded values writes nothing more: the deadband box does not copy 162 into
// 164, and the lists do not turn a custom ratio into a preset.
void tst_TYPlusFBLv3240Pages::loadedRestorePointWritesOnlyItsValues()
{
    QFETCH(int, generation);
    TYPlusSetupUnit unit{Generation(generation)};
    QVERIFY(unit.start());
    // The point is made for this unit's serial number and firmware version. It holds four entries
    // on both forms and two more on 4.0, which the loaded count follows.
    RestorePoint point(RestorePoint::TyrlinPlus_FBL, unit.device->serialNumber(),
                       unit.device->firmwareVersion());
    point.addEntry(110, 4);
    point.addEntry(115, -1);
    point.addEntry(162, 12);
    point.addEntry(214, 150);
    int loaded = 4;
    if (Generation(generation) == Generation::FBLv40) {
        point.addEntry(249, 715); // custom, with other hundredths than the lists show
        point.addEntry(270, 1111);
        loaded += 2;
    }
    // Loading asks a question first, and the scripted prompts answer yes so the values are taken.
    m_prompts->answer = true;
    // Emitting the list's signal directly models the user picking this point, without driving the
    // list widget.
    emit unit.child<RestorePointListWidget>("restorePointList")->restorePointSelected(point);
    // Exactly the point's entries become pending, 4 or 6, and the page adds none while it shows
    // them.
    QCOMPARE(unit.data->pendingEntryCount(), loaded);
    // 164 keeps its 2 even though the deadband box now shows 12 from 162.
    QCOMPARE(unit.current(164), 2);
    QCOMPARE(unit.child<QSpinBox>("sbParameterStickDeadbandCustomVal")->value(), 12);
    QCOMPARE(unit.child<QSpinBox>("sbParameterSwashPitchingUpCustomVal")->value(), 150);
    // 110 = 4 is shown by swash frequency button 4, and 214 = 150 by the pitching custom box.
    QVERIFY(unit.checked("rbSetupSwashFrequ4"));
    if (Generation(generation) == Generation::FBLv40) {
        QCOMPARE(unit.current(249), 715);
        QVERIFY(unit.checked("rbGearRatioCustom"));
        // 715 switches the page to custom mode. The hundredths list follows it to "15", and 270 =
        // 1111 appears in the field as "11.11".
        QCOMPARE(unit.child<QComboBox>("cmbGovernorGH")->currentText(), QStringLiteral("15"));
        QCOMPARE(unit.child<QLineEdit>("lineEditCustomGearRatio")->text(), QStringLiteral("11.11"));
    }
}

void tst_TYPlusFBLv3240Pages::valueOfNoOptionKeepsTheCheck_data()
{
    // Each row writes a value that matches none of the row's buttons. button is the button checked
    // before that value arrives, and cell is its overview frame.
    QTest::addColumn<int>("generation");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("cell");
    QTest::newRow("3.2 mixer 9") << int(Generation::FBLv32) << 135 << 9 << "rbSetupSwashMixer3"
                                 << "frmSetupOverviewH3";
    QTest::newRow("3.2 7 on the pirouette row")
            << int(Generation::FBLv32) << 190 << 7 << "rbSetupPiroOptNor"
            << "frmSetupOverviewNNor";
    QTest::newRow("4.0 7 on the tail sensor row")
            << int(Generation::FBLv40) << 189 << 7 << "rbSetupTailSensorNor"
            << "frmSetupOverviewFNor";
    QTest::newRow("4.0 divider 9")
            << int(Generation::FBLv40) << 248 << 9 << "rbGovernorRPMPrescaler2"
            << "frmGovernorOverviewE1";
}

void tst_TYPlusFBLv3240Pages::valueOfNoOptionKeepsTheCheck()
{
    QFETCH(int, generation);
    QFETCH(int, id);
    QFETCH(int, value);
    QFETCH(QString, button);
    QFETCH(QString, cell);
    // The range -10..10 makes the row's off-option value (7 or 9) a legal value for the unit to
    // hold.
    TYPlusSetupUnit unit(Generation(generation), withRange(quint16(id), -10, 10));
    QVERIFY(unit.start());
    QVERIFY(unit.checked(qPrintable(button)));
    // The value changes on the unit side only, so any write that follows would have to come from
    // the page.
    setOnUnit(unit, quint16(id), value);
    // The earlier button stays checked and its cell stays plain. The page also makes no fallback
    // choice that would become pending or be written.
    QVERIFY(unit.checked(qPrintable(button)));
    QCOMPARE(unit.sheet(qPrintable(cell)), QString());
    QCOMPARE(unit.data->pendingEntryCount(), 0);
    QCOMPARE(unit.writes(), 0);
}

void tst_TYPlusFBLv3240Pages::definitionWithMaximumBelowMinimumWritesNothing_data()
{
    // The reversed range is checked on both forms.
    addGenerations();
}

void tst_TYPlusFBLv3240Pages::definitionWithMaximumBelowMinimumWritesNothing()
{
    QFETCH(int, generation);
    // 147's definition gets minimum 560 and maximum 50, so the maximum is below the minimum.
    TYPlusSetupUnit unit(Generation(generation), withRange(147, 560, 50));
    QVERIFY(unit.start());
    auto *box = unit.child<QSpinBox>("sbSetupTailFrequCustomVal");
    // The tail frequency box ends with maximum 50 and value 50. Bringing the value into that range
    // must not create a pending entry or a write.
    QCOMPARE(box->maximum(), 50);
    QCOMPARE(box->value(), 50);
    QCOMPARE(unit.data->pendingEntryCount(), 0);
    QCOMPARE(unit.writes(), 0);
}

// The moc include that follows is needed because this Q_OBJECT class is declared in a .cpp file
// rather than a header.
SERIAL_TEST_MAIN(tst_TYPlusFBLv3240Pages)
#include "tst_typlusfblv3240pages.moc"
