// The KM5x0 FBL 3.1 and 4.0 setup pages on simulated units: the write table, what the unit's
// values show and tint, the gear ratio's lists, the showing guard, bad input and the language
// change.
#include "testpaths.h"

#include <bynameslots.h>
#include <km5x0fblmainviews.h>
#include <km5x0fblv3.h>
#include <km5x0fblv4.h>

#include <messagecapture.h>
#include <scriptedprompts.h>
#include <serialtestmain.h>
#include <fbl3xpagechecks.h>

#include <restorepointlistwidget.h>
#include <zvdeviceprompts.h>

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QTranslator>
#include <QtTest>

namespace {

// The two firmware lines the data-driven tests run on; each value picks both the device class and
// its main view.
enum class Line { FBLv31, FBLv40 };

// Pairs a profile name with a maker templated on the device class and its main view: FBLv31 gets
// KM5x0_FBL_v3 with KM5x0_FBL_v3_MainView, and every other value gets the v4 pair.
SetupUnitKind kindOf(Line line, const char *profile)
{
    if (line == Line::FBLv31)
        return {QLatin1String(profile), SetupUnitKind::maker<KM5x0_FBL_v3, KM5x0_FBL_v3_MainView>()};
    return {QLatin1String(profile), SetupUnitKind::maker<KM5x0_FBL_v4, KM5x0_FBL_v4_MainView>()};
}

// Units set up away from the defaults: no click of the tables below is a no-op.
struct KM5x0Unit : Fbl3xPageUnit
{
    // Each line gets its own default profile: "km5x0-fbl31-setup" for 3.1 and "km5x0-fbl40-setup"
    // for 4.0. Any change callback is passed unchanged to Fbl3xPageUnit;
    // identityAndHiddenServiceTab uses one to set the image's initCode.
    explicit KM5x0Unit(Line line, const ProfileChange &change = nullptr)
        : Fbl3xPageUnit(
                kindOf(line, line == Line::FBLv31 ? "km5x0-fbl31-setup" : "km5x0-fbl40-setup"),
                change)
    { }
    // Loads a named profile, always with the 4.0 classes; showingWritesNothing uses it to load a
    // unit that holds a gear ratio of 13.00.
    KM5x0Unit(const char *profile, const ProfileChange &change = nullptr)
        : Fbl3xPageUnit(kindOf(Line::FBLv40, profile), change)
    { }

    // Short form of child<QComboBox> for the two gear ratio lists, cmbGovernorG and cmbGovernorHI.
    QComboBox *list(const char *name) const { return child<QComboBox>(name); }
};

// Data function shared by the tests whose only column is the line: one row tagged "FBL 3.1" and
// one tagged "FBL 4.0".
void addLines()
{
    QTest::addColumn<Line>("line");
    QTest::newRow("FBL 3.1") << Line::FBLv31;
    QTest::newRow("FBL 4.0") << Line::FBLv40;
}

using IdValues = QList<QPair<quint16, int>>;

} // namespace

// Both declarations are needed so that QTest columns and QFETCH can carry Line values and IdValues
// lists.
Q_DECLARE_METATYPE(Line)
Q_DECLARE_METATYPE(IdValues)

class tst_KM5x0FBLPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyByNameSlotFindsItsWidget_data();
    void everyByNameSlotFindsItsWidget();
    void clicksWriteTheirRow_data();
    void clicksWriteTheirRow();
    void customValuesWriteTheirAddresses_data();
    void customValuesWriteTheirAddresses();
    void gearRatioListsWriteTheRatio_data();
    void gearRatioListsWriteTheRatio();
    void reportedValuesShowAndTint_data();
    void reportedValuesShowAndTint();
    void pendingRowsOfSeveralAddresses_data();
    void pendingRowsOfSeveralAddresses();
    void gearRatioIsShown_data();
    void gearRatioIsShown();
    void definitionGivesRangeAndToolTip_data();
    void definitionGivesRangeAndToolTip();
    void showingWritesNothing_data();
    void showingWritesNothing();
    void missingParameterShowsTheErrorPanel();
    void identityAndHiddenServiceTab_data();
    void identityAndHiddenServiceTab();
    void customLinksSwitchTheSubview_data();
    void customLinksSwitchTheSubview();
    void languageChangeWritesNothing_data();
    void languageChangeWritesNothing();
    void deviceNameIsPlainText();
    void newRestorePointIsListed();

private:
    // Created once in initTestCase and installed as the ZVDevicePrompts instance, so every unit
    // built by a later test uses it.
    ScriptedPrompts *m_prompts = nullptr;
};

// QtTest runs initTestCase before any test slot, so the prompts are installed before the first
// unit is built.
void tst_KM5x0FBLPages::initTestCase()
{
    m_prompts = new ScriptedPrompts;
    ZVDevicePrompts::setInstance(m_prompts);
}

void tst_KM5x0FBLPages::everyByNameSlotFindsItsWidget_data()
{
    addLines();
}

// Every by-name slot of the page names a widget of its form and every row binds (a missing
// widget is logged); the RnD tab is out of the tabs.
void tst_KM5x0FBLPages::everyByNameSlotFindsItsWidget()
{
    QFETCH(Line, line);
    // The capture is created before the unit so that warnings logged during start, such as a
    // by-name slot whose widget is missing, are caught.
    MessageCapture messages;
    KM5x0Unit unit(line);
    QVERIFY(unit.start());
    // The captured warning text is the failure message, so a failure names the widget that could
    // not be bound.
    QVERIFY2(messages.warnings().isEmpty(), messages.warningText().constData());
    const QStringList named = byNameSlotObjects(unit.page());
    // Checking for a known firmware button first means an empty name list cannot pass the loop
    // below without testing anything.
    QVERIFY(named.contains(QStringLiteral("btnUpdateFirmwareUpdateFromFile")));
    for (const QString &widget : named)
        QVERIFY2(unit.page()->findChild<QObject *>(widget), qPrintable(widget));
    auto *tabs = unit.child<QTabWidget>("tabWidget");
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    // The tab titles expected, in their order on 3.1.
    QStringList expected{"Device Information", "Setup Overview", "Parameter Overview",
                         "Backup/Restore", "Update Firmware"};
    // On 4.0 the governor tab sits at index 2, between "Setup Overview" and "Parameter Overview".
    if (line == Line::FBLv40)
        expected.insert(2, QStringLiteral("Governor Setup Overview"));
    QCOMPARE(titles, expected);
    // tabRnD still exists as a child of the page, but indexOf returns -1 because it is not one of
    // the tab widget's pages.
    QCOMPARE(tabs->indexOf(unit.child<QWidget>("tabRnD")), -1);
}

void tst_KM5x0FBLPages::clicksWriteTheirRow_data()
{
    QTest::addColumn<Line>("line");
    QTest::addColumn<QString>("button");
    QTest::addColumn<IdValues>("written");
    // Adds each option to both lines under a "3.1: " and a "4.0: " tag, with the same button and
    // the same expected writes.
    const auto both = [](const char *name, const char *button, const IdValues &written) {
        QTest::addRow("3.1: %s", name) << Line::FBLv31 << QString::fromLatin1(button) << written;
        QTest::addRow("4.0: %s", name) << Line::FBLv40 << QString::fromLatin1(button) << written;
    };
    // Each row is an option button and the list of (address, value) pairs it must set. For
    // example, the flat mounting option sets 0x107c to 0.
    both("flat", "rbSetupMounting0", {{0x107c, 0}});
    both("65 Hz", "rbSetupSwashFrequ2", {{0x1000, 2}});
    both("swash custom", "rbSetupSwashFrequ0", {{0x1000, 0}});
    both("960 us", "rbSetupTailPulse1", {{0x1060, 1}});
    both("tail 50 Hz", "rbSetupTailFrequ1", {{0x1058, 1}});
    both("tail sensor normal", "rbSetupTailSensorNor", {{0x1088, 1}});
    both("mixer 90", "rbSetupSwashMixer2", {{0x1040, 2}});
    // A servo direction option sets all three servo addresses at once: option 2 gives nor, rev,
    // nor as 1, -1, 1.
    both("nor | rev | nor", "rbSetupSwashServoDir2",
         {{0x1010, 1}, {0x1011, -1}, {0x1012, 1}});
    // A sensor direction option sets both sensor addresses, with -1 for rev and 1 for nor.
    both("sensors rev | rev", "rbSetupSwashSensorDir0", {{0x1084, -1}, {0x1080, -1}});
    both("sensors nor | rev", "rbSetupSwashSensorDir2", {{0x1084, 1}, {0x1080, -1}});
    both("pirouette normal", "rbSetupPiroOptNor", {{0x108c, 1}});
    both("control behaviour extreme", "rbParameterControlBehavior4", {{0x1128, 4}});
    both("pitching up very high", "rbParameterSwashPitchingUp5", {{0x110c, 5}});
    both("heading lock custom", "rbParameterTailHeadlinglockGain0", {{0x1154, 0}});
    // A deadband preset sets the cyclic address (0x1098) and the tail address (0x10a0) to the same
    // preset number.
    both("Preset 3, cyclic and tail", "rbParameterStickDeadband3", {{0x1098, 3}, {0x10a0, 3}});
    both("precompensation high - rev", "rbParameterTailZizeZod5", {{0x1170, 5}});
    both("cyclic response very high", "rbParameterCyclicResponse5", {{0x1125, 5}});
    both("pitch boost off", "rbParameterPitchBoost1", {{0x111e, 1}});
    // Rows for the governor options, which are added for 4.0 only.
    const auto v40 = [](const char *name, const char *button, const IdValues &written) {
        QTest::addRow("4.0: %s", name) << Line::FBLv40 << QString::fromLatin1(button) << written;
    };
    v40("governor off", "rbGovernorOff", {{0x1190, 0}});
    // The option named "off" on the prescaler row writes 1, not 0.
    v40("prescaler off* is 1", "rbGovernorRPMPrescaler1", {{0x1194, 1}});
    v40("divide by 7", "rbGovernorRPMPrescaler7", {{0x1194, 7}});
    v40("throttle response custom", "rbParameterGovernorThrottleResponse0", {{0x11bc, 0}});
    v40("spool-up very high", "rbParameterGovernorInitialRPMSpoolUp5", {{0x11a8, 5}});
    v40("bailout custom", "rbParameterGovernorBailout0", {{0x11b0, 0}});
}

// One click: the option's values become pending and reach the unit in one write.
void tst_KM5x0FBLPages::clicksWriteTheirRow()
{
    QFETCH(Line, line);
    QFETCH(QString, button);
    QFETCH(IdValues, written);
    KM5x0Unit unit(line);
    QVERIFY(unit.start());
    // Both the click and the checks look buttons up by their object name, so the QString tag is
    // turned back into Latin-1 bytes.
    unit.click(button.toLatin1().constData());
    QVERIFY(unit.checked(button.toLatin1().constData()));
    // Before any write, each address of the row must already hold the option's value as a pending
    // change.
    for (const auto &pair : written)
        QCOMPARE(unit.current(pair.first), pair.second);
    QVERIFY(unit.writeAll());
    // A single write must carry every address of the row; a count of 2 would mean a multi-address
    // row was split.
    QCOMPARE(unit.writes(), 1);
    for (const auto &pair : written)
        QCOMPARE(unit.unitValue(pair.first), qint16(pair.second));
}

void tst_KM5x0FBLPages::customValuesWriteTheirAddresses_data()
{
    QTest::addColumn<Line>("line");
    QTest::addColumn<QString>("spinBox");
    QTest::addColumn<int>("value");
    QTest::addColumn<QList<quint16>>("ids");
    QTest::newRow("3.1: swash frequency") << Line::FBLv31 << "sbSetupSwashFrequCustomVal" << 333
                                          << QList<quint16>{0x1004};
    // The deadband custom value goes to both the cyclic address (0x109c) and the tail address
    // (0x10a4).
    QTest::newRow("3.1: deadband 25, cyclic and tail")
            << Line::FBLv31 << "sbParameterStickDeadbandCustomVal" << 25
            << QList<quint16>{0x109c, 0x10a4};
    QTest::newRow("4.0: tail pulse") << Line::FBLv40 << "sbSetupTailPulseCustomVal" << 700
                                     << QList<quint16>{0x1064};
    QTest::newRow("4.0: throttle response")
            << Line::FBLv40 << "sbParameterGovernorThrottleResponseCustomVal" << 70
            << QList<quint16>{0x11c0};
    QTest::newRow("4.0: spool-up rate")
            << Line::FBLv40 << "sbParameterGovernorInititalRPMSpoolUpRateCustomVal" << 80
            << QList<quint16>{0x11ac};
    QTest::newRow("4.0: bailout") << Line::FBLv40 << "sbParameterGovernorBailoutCustomVal" << 250
                                  << QList<quint16>{0x11b4};
}

// A custom value is written on its own: the row's option stays.
void tst_KM5x0FBLPages::customValuesWriteTheirAddresses()
{
    QFETCH(Line, line);
    QFETCH(QString, spinBox);
    QFETCH(int, value);
    QFETCH(QList<quint16>, ids);
    KM5x0Unit unit(line);
    QVERIFY(unit.start());
    // The swash frequency option is read before the change, so the last check can show that
    // setting a custom value does not move its row's option.
    const int swashOption = unit.current(0x1000);
    unit.child<QSpinBox>(spinBox.toLatin1().constData())->setValue(value);
    QVERIFY(unit.writeAll());
    QCOMPARE(unit.writes(), 1);
    // Every address listed for the spin box must hold the value after the single write.
    for (quint16 id : ids)
        QCOMPARE(unit.unitValue(id), qint16(value));
    QCOMPARE(unit.current(0x1000), swashOption);
}

void tst_KM5x0FBLPages::gearRatioListsWriteTheRatio_data()
{
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("hundredths");
    QTest::addColumn<int>("ratio");
    // The unit holds 9.50.
    QTest::newRow("12 with 95") << "12" << "95" << 1295;
    QTest::newRow("6 with 00") << "6" << "00" << 600;
    QTest::newRow("9 with 95") << "9" << "95" << 995;
    QTest::newRow("11 with 50") << "11" << "50" << 1150;
}

void tst_KM5x0FBLPages::gearRatioListsWriteTheRatio()
{
    QFETCH(QString, whole);
    QFETCH(QString, hundredths);
    QFETCH(int, ratio);
    KM5x0Unit unit(Line::FBLv40);
    QVERIFY(unit.start());
    // The ratio is set one list at a time, yet after both are set 0x1198 holds the combined value
    // and a single write carries it.
    unit.list("cmbGovernorG")->setCurrentText(whole);
    unit.list("cmbGovernorHI")->setCurrentText(hundredths);
    QCOMPARE(unit.current(0x1198), ratio);
    QVERIFY(unit.writeAll());
    QCOMPARE(unit.writes(), 1);
    QCOMPARE(unit.unitValue(0x1198), qint16(ratio));
}

void tst_KM5x0FBLPages::reportedValuesShowAndTint_data()
{
    QTest::addColumn<Line>("line");
    QTest::addColumn<quint16>("id");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("checkedButton");
    QTest::addColumn<QString>("tinted");
    QTest::addColumn<QString>("tint");
    QTest::addColumn<QStringList>("clear");
    // Every shared case from fbl3xReportedValues is run on both lines, with the line name as a
    // prefix in the tag.
    for (Line line : {Line::FBLv31, Line::FBLv40}) {
        const char *name = line == Line::FBLv31 ? "3.1" : "4.0";
        for (const ReportedValue &value : fbl3xReportedValues())
            QTest::addRow("%s: %s", name, value.row)
                    << line << value.id << value.current << value.stored << value.checkedButton
                    << value.tinted << value.tint << value.clear;
    }
    // The unit stores 0 on the prescaler, which matches no option. Current 2 still checks option
    // 2, no cell is tinted and all three option cells stay clear.
    QTest::newRow("4.0: prescaler stored as 0, no such option")
            << Line::FBLv40 << quint16(0x1194) << 2 << 0 << "rbGovernorRPMPrescaler2" << QString()
            << QString()
            << QStringList{"frmGovernorSetupOverviewF1", "frmGovernorSetupOverviewF2",
                           "frmGovernorSetupOverviewF3"};
    // Governor on (1) is pending over a stored off (0): the on button is checked, the stored
    // option's cell A0 carries CellTint and A1 stays clear.
    QTest::newRow("4.0: governor on pending")
            << Line::FBLv40 << quint16(0x1190) << 1 << 0 << "rbGovernorOn"
            << "frmGovernorSetupOverviewA0" << CellTint
            << QStringList{"frmGovernorSetupOverviewA1"};
    // A pending custom bailout value (90 against a stored 100) checks no button and tints the spin
    // box as a whole with Tint.
    QTest::newRow("4.0: bailout custom value pending")
            << Line::FBLv40 << quint16(0x11b4) << 90 << 100 << QString()
            << "sbParameterGovernorBailoutCustomVal" << Tint << QStringList();
}

// Rule of an option row: the current value's option is checked, the stored one's cell tinted
// while they differ; custom values and instructions are tinted whole.
void tst_KM5x0FBLPages::reportedValuesShowAndTint()
{
    QFETCH(Line, line);
    QFETCH(quint16, id);
    QFETCH(int, current);
    QFETCH(int, stored);
    QFETCH(QString, checkedButton);
    QFETCH(QString, tinted);
    QFETCH(QString, tint);
    QFETCH(QStringList, clear);
    KM5x0Unit unit(line);
    QVERIFY(unit.start());
    // The row name is left empty here; QTest's own row tag already names the case.
    checkReportedValue(unit, {"", id, current, stored, checkedButton, tinted, tint, clear});
}

void tst_KM5x0FBLPages::pendingRowsOfSeveralAddresses_data()
{
    QTest::addColumn<IdValues>("changes");
    QTest::addColumn<QString>("checkedButton");
    QTest::addColumn<QString>("tinted");
    QTest::addColumn<QStringList>("clear");
    // The unit holds servo directions (1, 1, 1) and sensor directions 0x1084 -1, 0x1080 1.
    QTest::newRow("servos to nor | rev | rev, stored nor | nor | nor")
            << IdValues{{0x1011, -1}, {0x1012, -1}} << "rbSetupSwashServoDir0"
            << "frmSetupOverviewI3"
            << QStringList{"frmSetupOverviewI0", "frmSetupOverviewI1", "frmSetupOverviewI2"};
    // With 0x1084 already -1, changing only 0x1080 to -1 gives rev | rev, which checks option 0;
    // cell M1 is tinted and the other three stay clear.
    QTest::newRow("second sensor alone to rev")
            << IdValues{{0x1080, -1}} << "rbSetupSwashSensorDir0" << "frmSetupOverviewM1"
            << QStringList{"frmSetupOverviewM0", "frmSetupOverviewM2", "frmSetupOverviewM3"};
    QTest::newRow("a servo combination no cell has")
            << IdValues{{0x1010, -1}} << "rbSetupSwashServoDir3" << QString()
            << QStringList{"frmSetupOverviewI0", "frmSetupOverviewI1", "frmSetupOverviewI2"};
    // Changing one of the geometry row's six addresses tints the row's label lblSetupOverviewJ
    // with Tint and checks no button.
    QTest::newRow("one of six geometry addresses")
            << IdValues{{0x1029, 7}} << QString() << "lblSetupOverviewJ" << QStringList();
}

// Rows of several addresses read the whole row whichever address changed.
void tst_KM5x0FBLPages::pendingRowsOfSeveralAddresses()
{
    QFETCH(IdValues, changes);
    QFETCH(QString, checkedButton);
    QFETCH(QString, tinted);
    QFETCH(QStringList, clear);
    KM5x0Unit unit(Line::FBLv31);
    QVERIFY(unit.start());
    for (const auto &pair : changes)
        QVERIFY(unit.change(pair.first, pair.second));
    // An empty name in the data means the case has no button to check, so the check is skipped.
    if (!checkedButton.isEmpty())
        QVERIFY(unit.checked(checkedButton.toLatin1().constData()));
    if (!tinted.isEmpty()) {
        // Labels carry Tint and option cells carry CellTint; the tinted widget's name prefix
        // decides which one is expected.
        const QString expected = tinted.startsWith(QLatin1String("lbl")) ? Tint : CellTint;
        QCOMPARE(unit.sheet(tinted.toLatin1().constData()), expected);
    }
    for (const QString &cell : clear)
        QCOMPARE(unit.sheet(cell.toLatin1().constData()), QString());
    // change only makes a value pending: nothing may reach the unit until a write is asked for.
    QCOMPARE(unit.writes(), 0);
}

void tst_KM5x0FBLPages::gearRatioIsShown_data()
{
    QTest::addColumn<int>("ratio");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("hundredths");
    QTest::newRow("8.50") << 850 << "8" << "50";
    QTest::newRow("12.95") << 1295 << "12" << "95";
    // When a ratio is not in the lists, the rows show the item below it: 8.53 shows 8 and 50.
    QTest::newRow("8.53: the item below") << 853 << "8" << "50";
    // Ratios whose whole part is outside the list show 8 for the whole part: 13.00 shows 8 and 00,
    // and 5.99 shows 8 and 95.
    QTest::newRow("13.00: 8") << 1300 << "8" << "00";
    QTest::newRow("5.99: 8") << 599 << "8" << "95";
}

// The lists show what they can and write nothing; a pending ratio tints its frame and labels.
void tst_KM5x0FBLPages::gearRatioIsShown()
{
    QFETCH(int, ratio);
    QFETCH(QString, whole);
    QFETCH(QString, hundredths);
    KM5x0Unit unit(Line::FBLv40);
    QVERIFY(unit.start());
    // After the report, the lists must show the given ratio while 0x1198 stays at 950 with nothing
    // pending. So filling the lists must not feed a value back into the data.
    QVERIFY(unit.report(0x1198, ratio, 950));
    QCOMPARE(unit.list("cmbGovernorG")->currentText(), whole);
    QCOMPARE(unit.list("cmbGovernorHI")->currentText(), hundredths);
    QCOMPARE(unit.sheet("frmGovernorSetupOverviewGHI"),
             QStringLiteral(".QFrame, .QLabel { background-color: rgb(225, 235, 255); }"));
    QCOMPARE(unit.list("cmbGovernorG")->styleSheet(), QString());
    QCOMPARE(unit.current(0x1198), 950);
    QCOMPARE(unit.data->pendingEntryCount(), 0);
}

void tst_KM5x0FBLPages::definitionGivesRangeAndToolTip_data()
{
    QTest::addColumn<Line>("line");
    QTest::addColumn<quint16>("id");
    QTest::addColumn<QString>("spinBox");
    QTest::newRow("3.1: pitching up") << Line::FBLv31 << quint16(0x1110)
                                      << "sbParameterSwashPitchingUpCustomVal";
    QTest::newRow("4.0: pitch boost") << Line::FBLv40 << quint16(0x111f)
                                      << "sbParameterPitchBoostCustomVal";
    QTest::newRow("4.0: bailout") << Line::FBLv40 << quint16(0x11b4)
                                  << "sbParameterGovernorBailoutCustomVal";
}

void tst_KM5x0FBLPages::definitionGivesRangeAndToolTip()
{
    QFETCH(Line, line);
    QFETCH(quint16, id);
    QFETCH(QString, spinBox);
    KM5x0Unit unit(line);
    QVERIFY(unit.start());
    // checkDefinition compares the spin box's range and tool tip with the definition of the given
    // address.
    checkDefinition(unit, id, spinBox);
}

void tst_KM5x0FBLPages::showingWritesNothing_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<int>("pitchingUpShown");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("hundredths");
    // The unit's pitching-up value 120 lies above its range 0-100.
    QTest::newRow("ratio 9.50") << "km5x0-fbl40-setup" << 100 << "9" << "50";
    // A profile whose unit holds 13.00, which the lists show as 8 and 00, as in gearRatioIsShown.
    QTest::newRow("ratio 13.00") << "km5x0-fbl40-ratio1300" << 100 << "8" << "00";
}

// After the first read every row shows the unit's choice, nothing is tinted, and what the
// widgets cannot show exactly is never written back.
void tst_KM5x0FBLPages::showingWritesNothing()
{
    QFETCH(QString, profile);
    QFETCH(int, pitchingUpShown);
    QFETCH(QString, whole);
    QFETCH(QString, hundredths);
    // Profiles picked by name always use the 4.0 device and view classes.
    KM5x0Unit unit(profile.toLatin1().constData());
    QVERIFY(unit.open());
    // Each button is the option the unit's profile holds, on a row of either overview. The
    // button's name is the failure message.
    for (const char *button : {"rbSetupMounting1", "rbSetupSwashFrequ3", "rbSetupTailPulse2",
                               "rbSetupTailFrequ2", "rbSetupTailSensorRev", "rbSetupSwashMixer4",
                               "rbSetupSwashServoDir3", "rbSetupSwashSensorDir1",
                               "rbSetupPiroOptRev", "rbParameterControlBehavior3",
                               "rbParameterSwashPitchingUp4", "rbParameterTailHeadlinglockGain2",
                               "rbParameterStickDeadband4", "rbParameterTailZizeZod2",
                               "rbParameterCyclicResponse2", "rbParameterPitchBoost3",
                               "rbGovernorOn", "rbGovernorRPMPrescaler3",
                               "rbParameterGovernorThrottleResponse5",
                               "rbParameterGovernorInitialRPMSpoolUp2",
                               "rbParameterGovernorBailout4"})
        QVERIFY2(unit.checked(button), button);
    // QSpinBox clamps a value to its range, so the unit's 120 shows as 100.
    QCOMPARE(unit.child<QSpinBox>("sbParameterSwashPitchingUpCustomVal")->value(),
             pitchingUpShown);
    QCOMPARE(unit.list("cmbGovernorG")->currentText(), whole);
    QCOMPARE(unit.list("cmbGovernorHI")->currentText(), hundredths);
    // Frames, spin boxes and overview labels are scanned for the tint colour, the rgb(225, 235,
    // 255) that gearRatioIsShown expects on a pending row.
    for (QWidget *widget : unit.page()->findChildren<QWidget *>()) {
        const QString name = widget->objectName();
        if (name.startsWith(QLatin1String("frm")) || name.startsWith(QLatin1String("sb"))
            || name.startsWith(QLatin1String("lblSetupOverview")))
            QVERIFY2(!widget->styleSheet().contains(QLatin1String("225, 235, 255")),
                     qPrintable(name));
    }
    // The shown value of 100 must not be taken as a change; 0x1110 keeps the unit's 120, just as
    // the ratio lists leave 0x1198 alone.
    QCOMPARE(unit.current(0x1110), 120);
    QCOMPARE(unit.data->pendingEntryCount(), 0);
    // Waiting 1.2 s lets any delayed write happen before the count of writes is checked to be
    // zero.
    QTest::qWait(1200);
    QCOMPARE(unit.writes(), 0);
}

// A change to an address the unit did not report is refused with the error panel.
void tst_KM5x0FBLPages::missingParameterShowsTheErrorPanel()
{
    // The unit is built without address 0x1004, the swash frequency custom value, so changing it
    // has no reported parameter behind it.
    KM5x0Unit unit(Line::FBLv31, without(0x1004));
    checkMissingCustomValue(unit);
}

void tst_KM5x0FBLPages::identityAndHiddenServiceTab_data()
{
    addLines();
}

void tst_KM5x0FBLPages::identityAndHiddenServiceTab()
{
    QFETCH(Line, line);
    // The image's initCode is set to 171, which the 4.0 page shows in hex with four digits as
    // "0x00ab".
    KM5x0Unit unit(line, [](SimApplicationImage &image) { image.initCode = 171; });
    QVERIFY(unit.start());
    QCOMPARE(unit.child<QLabel>("lblDevInfoFWVer")->text(),
             line == Line::FBLv31 ? QStringLiteral("3.1.0") : QStringLiteral("4.0.14"));
    QCOMPARE(unit.child<QLabel>("lblDevInfoHWVer")->text(), QStringLiteral("8.1"));
    QCOMPARE(unit.child<QLabel>("lblDevInfoDataVer")->text(),
             line == Line::FBLv31 ? QStringLiteral("3.1") : QStringLiteral("4.0"));
    // The serial label must show the device's own serial number.
    QCOMPARE(unit.child<QLabel>("lblDevInfoSerial")->text(), unit.device->serialNumber());
    if (line == Line::FBLv40)
        QCOMPARE(unit.child<QLabel>("lblRnDInfoInitCode")->text(), QStringLiteral("0x00ab"));
    auto *list = unit.child<RestorePointListWidget>("restorePointList");
    // Both lines use the KM5x0 restore point profile.
    QCOMPARE(list->profile(), RestorePoint::KM5x0);
    // The hidden tab's "Reload" reads nothing; on 3.1 its resets send nothing either.
    QSignalSpy reads(unit.data, &ZVData::dataUpdateFinished);
    unit.click("btnRnDReloadEeprom");
    // Waiting 300 ms with no dataUpdateFinished signal shows the reload started no read.
    QVERIFY(!reads.wait(300));
    if (line == Line::FBLv31) {
        // Requests are cleared first, so only those caused by the three reset clicks are examined.
        unit.sim->clearRequests();
        unit.click("btnRnDResetToApplication");
        unit.click("btnRnDResetToBootloader");
        unit.click("btnRnDResetToApplicationWithFactoryDefaults");
        // The wait gives the clicks time to reach the simulator before its requests are scanned
        // for a Reset command.
        QTest::qWait(200);
        for (const SimRequest &request : unit.sim->requests())
            QVERIFY(request.frame.command != SimAppCommand::Reset);
    }
}

void tst_KM5x0FBLPages::customLinksSwitchTheSubview_data()
{
    QTest::addColumn<Line>("line");
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("subview");
    // Each custom link is tested on both lines with the index of the sub-view it must open, 1 to
    // 3.
    for (Line line : {Line::FBLv31, Line::FBLv40}) {
        const char *name = line == Line::FBLv31 ? "3.1" : "4.0";
        QTest::addRow("%s: mixer", name) << line << "lblSetupOverviewHCustom" << 1;
        QTest::addRow("%s: control behaviour", name) << line << "lblParameterOverviewBCustom" << 2;
        QTest::addRow("%s: precompensation", name) << line << "lblParameterOverviewFCustom" << 3;
    }
}

// Whatever the link says, the window is asked for the sub-view.
void tst_KM5x0FBLPages::customLinksSwitchTheSubview()
{
    QFETCH(Line, line);
    QFETCH(QString, link);
    QFETCH(int, subview);
    KM5x0Unit unit(line);
    QVERIFY(unit.open());
    // The sub-view must exist before the link is used; a null pointer here would make the final
    // comparison meaningless.
    QVERIFY(unit.view->subview(subview));
    auto *label = unit.child<QLabel>(link.toLatin1().constData());
    QVERIFY(label);
    // The link text is arbitrary, so any text must open the same sub-view.
    emit label->linkActivated(QStringLiteral("anything"));
    auto *display = unit.view->findChild<QScrollArea *>(QStringLiteral("display"));
    // The main view's scroll area named "display" must now hold the sub-view that belongs to the
    // link.
    QCOMPARE(display->widget(), unit.view->subview(subview));
}

void tst_KM5x0FBLPages::languageChangeWritesNothing_data()
{
    addLines();
}

// German and back: the range tool tips follow, the unit's texts come back, nothing is written.
void tst_KM5x0FBLPages::languageChangeWritesNothing()
{
    QFETCH(Line, line);
    KM5x0Unit unit(line);
    QVERIFY(unit.open());
    auto *box = unit.child<QSpinBox>("sbParameterStickDeadbandCustomVal");
    // The deadband spin box's tool tip is built from its range and default value.
    QCOMPARE(box->toolTip(), QStringLiteral("Value: 0 - 50 (default: 10)"));
    // The firmware text is kept so the next steps can check that the language change leaves the
    // unit's own texts alone.
    const QString firmware = unit.child<QLabel>("lblDevInfoFWVer")->text();

    QTranslator catalogue;
    QVERIFY(catalogue.load(buildPath(QStringLiteral(KM5X0_CATALOGUE))));
    // Installing a translator makes Qt post LanguageChange events, which arrive through the event
    // loop, so the tool tip is awaited with QTRY_COMPARE.
    QCoreApplication::installTranslator(&catalogue);
    QTRY_COMPARE(box->toolTip(), QStringLiteral("Wert: 0 - 50 (Werkseinstellung: 10)"));
    QCOMPARE(unit.child<QLabel>("lblDevInfoFWVer")->text(), firmware);
    // Removing the catalogue posts LanguageChange again and the English tool tip must come back.
    QCoreApplication::removeTranslator(&catalogue);
    QTRY_COMPARE(box->toolTip(), QStringLiteral("Value: 0 - 50 (default: 10)"));
    // The data version label must show the device's data version again after the round trip
    // through German.
    QCOMPARE(unit.child<QLabel>("lblDevInfoDataVer")->text(), unit.device->dataVersion());
    QCOMPARE(unit.data->pendingEntryCount(), 0);
    QTest::qWait(1200);
    QCOMPARE(unit.writes(), 0);
}

void tst_KM5x0FBLPages::deviceNameIsPlainText()
{
    KM5x0Unit unit(Line::FBLv31);
    QVERIFY(unit.open());
    RotavisDeviceConfig config = unit.device->config();
    config.setValue(QStringLiteral("deviceName"), QStringLiteral("<b>Heli</b>"));
    // setConfig is called by name with a direct connection, so it runs before invokeMethod
    // returns.
    QVERIFY(QMetaObject::invokeMethod(unit.device, "setConfig", Qt::DirectConnection,
                                      Q_ARG(RotavisDeviceConfig, config)));
    // Hiding and showing the page again makes it refill its labels with the new device name.
    unit.page()->hide();
    unit.page()->show();
    auto *name = unit.child<QLabel>("lblDevInfoDeviceName");
    // Plain text format makes the label show the markup as written rather than as bold text.
    QCOMPARE(name->textFormat(), Qt::PlainText);
    QCOMPARE(name->text(), QStringLiteral("<b>Heli</b>"));
}

// The list is filtered by the serial number and firmware that a new restore point carries.
void tst_KM5x0FBLPages::newRestorePointIsListed()
{
    KM5x0Unit unit(Line::FBLv40);
    QVERIFY(unit.open());
    auto *list = unit.child<RestorePointListWidget>("restorePointList");
    auto *table = list->findChild<QTableView *>();
    // The row count is taken before the click, so the check below counts only the restore point
    // the click creates.
    const int before = table->model()->rowCount();
    unit.click("btnBackupRestoreCreateRestorepoint");
    // Exactly one row is added, so the new point must pass the list's filter on serial number and
    // firmware.
    QCOMPARE(table->model()->rowCount(), before + 1);
}

SERIAL_TEST_MAIN(tst_KM5x0FBLPages)
#include "tst_km5x0fblpages.moc"
