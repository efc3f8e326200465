/*
 * Drives the Basic Setup rows of a setup form through a RowsForm fixture and checks what its fake
 * unit records. Each test gets a fresh form whose ranges come from UnitDefinitions. It then either
 * reports values as if the unit had read them or clicks and edits widgets found by object name.
 * Finally it compares the recorded call strings, such as "set id value", "enter 2 n", "stick",
 * "exit" and "subview". Reports are applied in list order, so rows that depend on order, such as
 * pulse before frequency or direction before limits, spell that order out.
 */
#include "rowsform.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>
#include <QtTest>

#include <memory>

namespace {

using Reports = QList<QList<int>>; // (id, current) or (id, current, stored), in order

// Expected style sheet of a spin box whose reported value differs from its stored one. It is
// compared verbatim, so any change to the form's string, even in spacing, fails these checks.
const char Highlight[] = "background-color: rgb(225, 235, 255);";
// The same colour scoped to the .QFrame selector, expected on overview frames that mark a pending
// option; valuesShowAndWriteNothing compares it against every frame.
const char FrameHighlight[] = ".QFrame { background-color: rgb(225, 235, 255); }";

// One parameter range as the unit declares it, passed to RowsForm::define before each test.
struct Definition
{
    // The unit's parameter number, the same number that appears in "set" calls, e.g. 1100 for
    // sbSetupSwashFrequCustomVal.
    quint16 id;
    int minimum;
    int maximum;
    int defaultValue;
};
// Ranges as a unit reports them; the rudder limits differ on purpose.
const Definition UnitDefinitions[] = {
        {1100, 50, 500, 200}, {1120, -100, 100, 0}, {1121, -100, 100, 0}, {1122, -100, 100, 0},
        {1123, -100, 100, 0}, {1150, 50, 200, 100}, {1200, 50, 560, 333}, {1201, 500, 1520, 1520},
        {1205, 20, 100, 50},  {1206, 50, 200, 150}, {1302, 50, 200, 100}, {10800, -200, 0, -120},
        {10801, 0, 200, 120},
};

} // namespace

// Registers the Reports alias so that QTest::addColumn<Reports> and QFETCH can carry it through
// QVariant.
Q_DECLARE_METATYPE(Reports)

// The Basic Setup rows of the FBL 5.0 setup page on the real form: what clicks and edits
// write, what the unit's values show, the adjust steps, the setup wizard and Measure/Zero.
class tst_TYPlusFBLv50BasicRows : public MenuFormTestCase
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void optionsWrite_data();
    void optionsWrite();
    void optionWithoutValueWritesNothing();
    void editsWrite_data();
    void editsWrite();
    void rudderPulseLimitsTheFrequency_data();
    void rudderPulseLimitsTheFrequency();
    void rudderFrequencyIsShownAsTheUnitHoldsIt_data();
    void rudderFrequencyIsShownAsTheUnitHoldsIt();
    void valuesShowAndWriteNothing_data();
    void valuesShowAndWriteNothing();
    void definitionsGiveRangeAndToolTip();
    void rudderLimitsFollowTheDirection_data();
    void rudderLimitsFollowTheDirection();
    void swashMixerLinkShowsTheMixerPage();
    void adjustSteps_data();
    void adjustSteps();
    void fourthServoStaysOffWithoutIt();
    void measureAndZero();
    void wizardRunsFromAToM();
    void languageChangeKeepsTheOpenCaption();

private:
    // Replays a list of reports against the form in list order.
    void report(const Reports &reports);
    // Created in init and destroyed in cleanup, so no widget state or recorded calls carry over
    // between test functions.
    std::unique_ptr<RowsForm> m_form;
};

void tst_TYPlusFBLv50BasicRows::init()
{
    m_form = std::make_unique<RowsForm>();
    // Tells the base case which widget tree child<T>() searches by object name.
    setTestedWidget(&m_form->form);
    // Every definition is applied before the checks; definitionsGiveRangeAndToolTip relies on
    // this, e.g. 1100 gives the range 50 to 500 with default 200.
    for (const Definition &definition : UnitDefinitions)
        m_form->define(definition.id, definition.minimum, definition.maximum,
                       definition.defaultValue);
    // Defining ranges must send nothing to the unit, and taking the log here leaves each test only
    // its own calls.
    QVERIFY(m_form->unit.takeCalls().isEmpty());
}

void tst_TYPlusFBLv50BasicRows::cleanup()
{
    // Destroys the form before the next init builds a new one, so no two forms are ever alive at
    // once.
    m_form.reset();
}

void tst_TYPlusFBLv50BasicRows::report(const Reports &reports)
{
    // With two ints the current value is also reported as stored, so it is not pending; a third
    // int gives a different stored value. For example, {1000, 4, 0} reports 4 with 0 stored and
    // marks the orientation as pending, while {1100, 120} reports 120 with 120 stored.
    for (const QList<int> &entry : reports)
        m_form->report(quint16(entry.at(0)), entry.at(1), entry.value(2, entry.at(1)));
}

void tst_TYPlusFBLv50BasicRows::optionsWrite_data()
{
    QTest::addColumn<Reports>("before");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("calls");
    // Each row names a button and the exact calls its click must produce; the mixing options send
    // a "preset" call instead of a "set".
    QTest::newRow("orientation vert. inv./rear")
            << Reports{} << "rbSetupMounting7" << QStringList{"set 1000 7"};
    QTest::newRow("swash frequency 120 Hz")
            << Reports{} << "rbSetupSwashFrequ3" << QStringList{"set 1100 120"};
    QTest::newRow("rudder frequency 270 Hz")
            << Reports{} << "rbSetupTailFrequ3" << QStringList{"set 1200 270"};
    QTest::newRow("rudder inverted")
            << Reports{} << "rbSetupTailSensorRev" << QStringList{"set 1313 -1"};
    QTest::newRow("swash mixing 90 degrees is a preset")
            << Reports{} << "rbSetupSwashMixer2" << QStringList{"preset 2 6 1"};
    QTest::newRow("135 degrees") << Reports{} << "rbSetupSwashMixer5"
                                 << QStringList{"preset 2 6 4"};
    QTest::newRow("pitch reversed")
            << Reports{} << "rbSetupPitchDirReversed" << QStringList{"set 1310 -1"};
    // Sensor direction options write two parameters, 1311 then 1312. The first half of the row
    // name goes to 1311 and the second to 1312, with "inv" sending 1 and "nor" sending -1.
    QTest::newRow("inv | nor") << Reports{} << "rbSetupSwashSensorDir1"
                               << QStringList{"set 1311 1", "set 1312 -1"};
    QTest::newRow("nor | inv") << Reports{} << "rbSetupSwashSensorDir2"
                               << QStringList{"set 1311 -1", "set 1312 1"};
    QTest::newRow("inv | inv") << Reports{} << "rbSetupSwashSensorDir0"
                               << QStringList{"set 1311 1", "set 1312 1"};
    // Both parameters are reported as 1 first, so that choosing nor | nor changes both and writes
    // -1 to each.
    QTest::newRow("nor | nor") << Reports{{1311, 1}, {1312, 1}} << "rbSetupSwashSensorDir3"
                               << QStringList{"set 1311 -1", "set 1312 -1"};
    QTest::newRow("electric governor")
            << Reports{} << "rbSetupGovType_E" << QStringList{"set 3000 1"};
    // Options B to D fill the spin box; the same value again is no change.
    QTest::newRow("swash frequency already shown")
            << Reports{{1100, 120}} << "rbSetupSwashFrequ3" << QStringList{};
}

void tst_TYPlusFBLv50BasicRows::optionsWrite()
{
    QFETCH(Reports, before);
    QFETCH(QString, option);
    report(before);
    auto *button = child<QAbstractButton>(qPrintable(option));
    // A renamed object fails here instead of dereferencing a null button.
    QVERIFY(button);
    // As the row's adjust step or the receiver type leaves it.
    button->setEnabled(true);
    button->click();
    // QTEST compares the taken log with the "calls" column of the current row.
    QTEST(m_form->unit.takeCalls(), "calls");
}

void tst_TYPlusFBLv50BasicRows::optionWithoutValueWritesNothing()
{
    // One option of each kind: orientation, swash frequency, mixing and sensor direction pair.
    for (const char *name : {"rbSetupMounting2", "rbSetupSwashFrequ1", "rbSetupSwashMixer3",
                             "rbSetupSwashSensorDir1"}) {
        auto *button = child<QAbstractButton>(name);
        // Clearing the dynamic "value" property leaves the option with nothing to write, so the
        // click must send no set, preset or pair.
        button->setProperty("value", QVariant());
        button->setEnabled(true);
        button->click();
    }
    // Taking an empty log proves that none of the four clicks reached the unit.
    QCOMPARE(m_form->unit.takeCalls(), QStringList());
}

void tst_TYPlusFBLv50BasicRows::editsWrite_data()
{
    QTest::addColumn<QString>("spinBox");
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("calls");
    // Spin box edits write their value under the box's id: sbSwashServoTrimm2 maps to 1121 and
    // sbSwashServoTrimm4 to 1123.
    QTest::newRow("custom swash frequency")
            << "sbSetupSwashFrequCustomVal" << 100 << QStringList{"set 1100 100"};
    QTest::newRow("CH2 trim") << "sbSwashServoTrimm2" << -5 << QStringList{"set 1121 -5"};
    QTest::newRow("CH7 trim") << "sbSwashServoTrimm4" << 7 << QStringList{"set 1123 7"};
    QTest::newRow("cyclic throw") << "sb_cyclicThrow" << 150 << QStringList{"set 1150 150"};
    QTest::newRow("servo limit") << "sb_cyclicLimit" << 90 << QStringList{"set 1302 90"};
    QTest::newRow("pitch min") << "sb_pitchMin" << -100 << QStringList{"set 10800 -100"};
    QTest::newRow("pitch max") << "sb_pitchMax" << 110 << QStringList{"set 10801 110"};
    QTest::newRow("rudder frequency")
            << "sbSetupTailFrequCustomVal" << 300 << QStringList{"set 1200 300"};
}

void tst_TYPlusFBLv50BasicRows::editsWrite()
{
    QFETCH(QString, spinBox);
    QFETCH(int, value);
    // QSpinBox emits valueChanged only on a real change. Each row's value differs from its
    // definition's default (100 against 200 for 1100, -5 against 0 for 1121), so a write is always
    // expected.
    child<QSpinBox>(qPrintable(spinBox))->setValue(value);
    QTEST(m_form->unit.takeCalls(), "calls");

    // The servo directions, open in their point: checked is reversed.
    child<QAbstractButton>("pbAdjust_SetupMenu_I")->click();
    QCOMPARE(m_form->unit.takeCalls(), QStringList{QStringLiteral("enter 2 8")});
    // Box n writes parameter 1109 + n, so box 3 writes 1112. This matches
    // valuesShowAndWriteNothing, where 1110 drives cbSetupSwashServoDir1.
    auto *direction = child<QCheckBox>("cbSetupSwashServoDir3");
    direction->click();
    direction->click();
    // The extra parentheses keep the braced list's comma from splitting the macro arguments.
    QCOMPARE(m_form->unit.takeCalls(), (QStringList{"set 1112 -1", "set 1112 1"}));
}

void tst_TYPlusFBLv50BasicRows::rudderPulseLimitsTheFrequency_data()
{
    QTest::addColumn<Reports>("before");
    QTest::addColumn<QString>("pulse");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("highFrequency");
    QTest::addColumn<int>("frequencyShown");
    // Choosing 960 us while 560 Hz is reported pulls the frequency down with a second write: "set
    // 1201 960" is followed by "set 1200 333", and the box shows 333 with maximum 333.
    QTest::newRow("960 us at 560 Hz")
            << Reports{{1201, 760}, {1200, 560}} << "rbSetupTailPulse2"
            << QStringList{"set 1201 960", "set 1200 333"} << false << 333;
    // 270 Hz is already within the 333 cap, so only the pulse is written.
    QTest::newRow("1520 us at 270 Hz") << Reports{{1201, 760}, {1200, 270}} << "rbSetupTailPulse3"
                                       << QStringList{"set 1201 1520"} << false << 270;
    // 760 us lifts the cap to 560 and enables rbSetupTailFrequ5, but it leaves the reported 333
    // unchanged.
    QTest::newRow("760 us allows 560 Hz")
            << Reports{{1201, 960}, {1200, 333}} << "rbSetupTailPulse1"
            << QStringList{"set 1201 760"} << true << 333;
}

void tst_TYPlusFBLv50BasicRows::rudderPulseLimitsTheFrequency()
{
    QFETCH(Reports, before);
    QFETCH(QString, pulse);
    QFETCH(bool, highFrequency);
    QFETCH(int, frequencyShown);
    report(before);
    child<QAbstractButton>(qPrintable(pulse))->click();
    QTEST(m_form->unit.takeCalls(), "calls");
    QCOMPARE(child<QWidget>("rbSetupTailFrequ5")->isEnabled(), highFrequency);
    auto *frequency = child<QSpinBox>("sbSetupTailFrequCustomVal");
    // The box's maximum is either 560 or 333, depending on whether the high-frequency option is
    // allowed.
    QCOMPARE(frequency->maximum(), highFrequency ? 560 : 333);
    QCOMPARE(frequency->value(), frequencyShown);
}

void tst_TYPlusFBLv50BasicRows::rudderFrequencyIsShownAsTheUnitHoldsIt_data()
{
    QTest::addColumn<Reports>("reports");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("maximum");
    // The unit runs 560 Hz with the 960 us pulse, beyond what the page lets a user choose.
    QTest::newRow("frequency read before the pulse")
            << Reports{{1200, 560}, {1201, 960}} << 560 << 560;
    QTest::newRow("pulse read before the frequency")
            << Reports{{1201, 960}, {1200, 560}} << 560 << 560;
    // A 333 report between the two 560s must not leave the box capped; the last report sets both
    // the value and the maximum to 560.
    QTest::newRow("read again after a frequency within the limit")
            << Reports{{1201, 960}, {1200, 333}, {1200, 560}} << 560 << 560;
    // With a frequency within the limit, the 960 us pulse caps the box at 333.
    QTest::newRow("within the limit") << Reports{{1201, 960}, {1200, 165}} << 165 << 333;
}

void tst_TYPlusFBLv50BasicRows::rudderFrequencyIsShownAsTheUnitHoldsIt()
{
    QFETCH(Reports, reports);
    report(reports);
    auto *frequency = child<QSpinBox>("sbSetupTailFrequCustomVal");
    QTEST(frequency->value(), "shown");
    QTEST(frequency->maximum(), "maximum");
    // Even while the box shows 560, the 560 Hz option stays disabled under the 960 us pulse.
    QVERIFY(!child<QWidget>("rbSetupTailFrequ5")->isEnabled());
    // Filters the log without taking it; only "set " calls count here, and other logged calls are
    // ignored.
    QCOMPARE(m_form->unit.calls.filter(QStringLiteral("set ")), QStringList());
}

void tst_TYPlusFBLv50BasicRows::valuesShowAndWriteNothing_data()
{
    QTest::addColumn<Reports>("reports");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QStringList>("marked");
    QTest::addColumn<QStringList>("unchecked");
    // Columns: buttons that must be checked, frames that must carry FrameHighlight, and buttons
    // that must not be checked. Here orientation 4 is reported with 0 stored, so option 4 is
    // checked, the frame for the stored 0 is marked, and option 0 is not checked.
    QTest::newRow("orientation pending")
            << Reports{{1000, 4, 0}} << QStringList{"rbSetupMounting4"}
            << QStringList{"frmSetupOverviewA0"} << QStringList{"rbSetupMounting0"};
    // Once the stored value matches the current one, nothing is marked.
    QTest::newRow("orientation written")
            << Reports{{1000, 4, 0}, {1000, 4, 4}} << QStringList{"rbSetupMounting4"}
            << QStringList{} << QStringList{};
    // 100 matches no option, so the option checked by the earlier 120 report is cleared.
    QTest::newRow("custom swash frequency checks no option")
            << Reports{{1100, 120}, {1100, 100}} << QStringList{} << QStringList{}
            << QStringList{"rbSetupSwashFrequ3"};
    QTest::newRow("rudder pulse and frequency")
            << Reports{{1201, 960}, {1200, 165}}
            << QStringList{"rbSetupTailPulse2", "rbSetupTailFrequ2"} << QStringList{}
            << QStringList{};
    QTest::newRow("inv | nor read back")
            << Reports{{1311, 1}, {1312, -1}} << QStringList{"rbSetupSwashSensorDir1"}
            << QStringList{} << QStringList{};
    QTest::newRow("nor | inv") << Reports{{1312, 1}, {1311, -1}}
                               << QStringList{"rbSetupSwashSensorDir2"} << QStringList{}
                               << QStringList{};
    // A later 0 for 1311 matches no pairing, so neither the earlier inv | nor option nor nor | nor
    // ends up checked.
    QTest::newRow("cyclic direction outside its range")
            << Reports{{1311, 1}, {1312, -1}, {1311, 0}} << QStringList{} << QStringList{}
            << QStringList{"rbSetupSwashSensorDir1", "rbSetupSwashSensorDir3"};
    // The unit holds inverted with normal stored, so the frame of the stored normal setting is
    // marked.
    QTest::newRow("rudder inverted, normal stored")
            << Reports{{1313, -1, 1}} << QStringList{"rbSetupTailSensorRev"}
            << QStringList{"frmSetupOverviewFNor"} << QStringList{"rbSetupTailSensorNor"};
    QTest::newRow("nitro governor, off stored")
            << Reports{{3000, 2, 0}} << QStringList{"rbSetupGovType_N"}
            << QStringList{"frmSetupOverviewN_off"} << QStringList{};
    QTest::newRow("pitch reversed") << Reports{{1310, -1}} << QStringList{"rbSetupPitchDirReversed"}
                                    << QStringList{} << QStringList{};
    // 1110 reported as -1 checks CH1's box and 1111 as 1 leaves CH2's unchecked: checked means
    // reversed.
    QTest::newRow("CH1 reversed, CH2 normal")
            << Reports{{1110, -1}, {1111, 1}} << QStringList{"cbSetupSwashServoDir1"}
            << QStringList{} << QStringList{"cbSetupSwashServoDir2"};
}

void tst_TYPlusFBLv50BasicRows::valuesShowAndWriteNothing()
{
    QFETCH(Reports, reports);
    QFETCH(QStringList, checked);
    QFETCH(QStringList, marked);
    QFETCH(QStringList, unchecked);
    report(reports);
    for (const QString &name : checked)
        QVERIFY2(child<QAbstractButton>(qPrintable(name))->isChecked(), qPrintable(name));
    for (const QString &name : unchecked)
        QVERIFY2(!child<QAbstractButton>(qPrintable(name))->isChecked(), qPrintable(name));
    // Every overview frame is checked, so an unmarked frame must have an empty style sheet, not
    // just lack the highlight.
    const QStringList frames
            = {"frmSetupOverviewA0",   "frmSetupOverviewA4",    "frmSetupOverviewFNor",
               "frmSetupOverviewFRev", "frmSetupOverviewN_off", "frmSetupOverviewN_Nitro"};
    for (const QString &frame : frames)
        QCOMPARE(child<QWidget>(qPrintable(frame))->styleSheet(),
                 marked.contains(frame) ? QString::fromLatin1(FrameHighlight) : QString());
    // Nothing shown from the unit is written back, clamped or not.
    QCOMPARE(m_form->unit.calls.filter(QStringLiteral("set ")), QStringList());
}

void tst_TYPlusFBLv50BasicRows::definitionsGiveRangeAndToolTip()
{
    auto *swash = child<QSpinBox>("sbSetupSwashFrequCustomVal");
    QCOMPARE(swash->minimum(), 50);
    QCOMPARE(swash->maximum(), 500);
    QCOMPARE(swash->value(), 200);
    // The tooltip is built from the definition as "Value: min - max (default: d)".
    QCOMPARE(swash->toolTip(), QStringLiteral("Value: 50 - 500 (default: 200)"));
    // The rudder frequency box adds a note about the 760us pulse after its range line.
    QCOMPARE(child<QWidget>("sbSetupTailFrequCustomVal")->toolTip(),
             QStringLiteral("Value: 50 - 560 (default: 333)<br /><br />More than 333 Hz only "
                            "adjustable at 760us center pulse!"));
    QCOMPARE(child<QWidget>("sb_pitchMin")->toolTip(),
             QStringLiteral("Value: -200 - 0 (default: -120)"));

    // Pending values are marked on the spin box; written ones are not.
    m_form->report(1150, 160, 100);
    auto *throw_ = child<QSpinBox>("sb_cyclicThrow");
    QCOMPARE(throw_->value(), 160);
    QCOMPARE(throw_->styleSheet(), QString::fromLatin1(Highlight));
    m_form->report(1150, 160, 160);
    QCOMPARE(throw_->styleSheet(), QString());
    QCOMPARE(m_form->unit.calls.filter(QStringLiteral("set ")), QStringList());
}

void tst_TYPlusFBLv50BasicRows::rudderLimitsFollowTheDirection_data()
{
    QTest::addColumn<Reports>("reports");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("leftMaximum");
    QTest::addColumn<QString>("leftEdit");
    // With direction 1, the left box holds 1206 (180, maximum 200) and the right holds 1205 (30).
    // With -1 they swap, so the left box shows 1205's 30 with maximum 100. The last column is the
    // single call that editing the left box to 60 must produce.
    QTest::newRow("normal: left is the maximum")
            << Reports{{1313, 1}, {1205, 30}, {1206, 180}} << 180 << 30 << 200 << "set 1206 60";
    QTest::newRow("inverted: left is the minimum")
            << Reports{{1313, -1}, {1205, 30}, {1206, 180}} << 30 << 180 << 100 << "set 1205 60";
    // The boxes swap without clamping either limit to the other's range.
    QTest::newRow("normal to inverted") << Reports{{1313, 1}, {1205, 30}, {1206, 180}, {1313, -1}}
                                        << 30 << 180 << 100 << "set 1205 60";
    QTest::newRow("inverted to normal") << Reports{{1313, -1}, {1205, 30}, {1206, 180}, {1313, 1}}
                                        << 180 << 30 << 200 << "set 1206 60";
    // After a 0 direction the boxes keep the normal values and maximum, while the expected write
    // for the left edit is "set 1205 60".
    QTest::newRow("direction 0 swaps nothing")
            << Reports{{1313, 1}, {1205, 30}, {1206, 180}, {1313, 0}} << 180 << 30 << 200
            << "set 1205 60";
}

void tst_TYPlusFBLv50BasicRows::rudderLimitsFollowTheDirection()
{
    QFETCH(Reports, reports);
    QFETCH(int, leftMaximum);
    report(reports);
    auto *left = child<QSpinBox>("sbTailTravelLeft");
    auto *right = child<QSpinBox>("sbTailTravelRight");
    QTEST(left->value(), "left");
    QTEST(right->value(), "right");
    QCOMPARE(left->maximum(), leftMaximum);
    // Showing the reports writes nothing, and taking the log here leaves only the edit's calls for
    // the next check.
    QCOMPARE(m_form->unit.takeCalls().filter(QStringLiteral("set ")), QStringList());
    // 60 differs from both reported values, so the edit always fires.
    left->setValue(60);
    // Joining with commas lets one string column hold the whole log; exactly one call is expected.
    QTEST(m_form->unit.takeCalls().join(QLatin1Char(',')), "leftEdit");
}

void tst_TYPlusFBLv50BasicRows::swashMixerLinkShowsTheMixerPage()
{
    // Emits the label's signal directly, as activating its link would; the form must answer by
    // asking for subview 1.
    emit child<QLabel>("lblSetupOverviewHCustom")->linkActivated(QStringLiteral("#"));
    QCOMPARE(m_form->unit.takeCalls(), QStringList{QStringLiteral("subview 1")});
}

void tst_TYPlusFBLv50BasicRows::adjustSteps_data()
{
    // "refused" lists calls the fake unit declines. "shown" holds captions and states to check
    // after the clicks.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("refused");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("shown"); // "name=caption", "name:enabled", "name:disabled"
    // E enters point 5: its caption becomes Save and its rudder widgets are enabled.
    QTest::newRow("E opens the rudder limits")
            << QStringList{"pbAdjust_SetupMenu_E"} << QStringList{} << QStringList{"enter 2 5"}
            << QStringList{"pbAdjust_SetupMenu_E=Save", "frmSetupTailTravelLeft:enabled",
                           "rbSetupTailSensorRev:enabled"};
    // A refused entry is still recorded as a call, but the caption and enabling stay as they were.
    QTest::newRow("refused E stays as it was")
            << QStringList{"pbAdjust_SetupMenu_E"} << QStringList{"enter 2 5"}
            << QStringList{"enter 2 5"}
            << QStringList{"pbAdjust_SetupMenu_E=Adjust", "frmSetupTailTravelLeft:disabled",
                           "rbSetupTailSensorRev:disabled"};
    // A second click on the open step sends "exit" and restores the caption and disabled widgets.
    QTest::newRow("second click leaves the menu")
            << QStringList{"pbAdjust_SetupMenu_K", "pbAdjust_SetupMenu_K"} << QStringList{}
            << QStringList{"enter 2 10", "exit"}
            << QStringList{"pbAdjust_SetupMenu_K=Adjust", "rbSetupPitchDirNormal:disabled",
                           "frm_setupOverviewK_moveStick:hidden"};
    // Switching from J to H enters the new point with no "exit" in between. J's caption and
    // widgets go back, and H's frames are enabled.
    QTest::newRow("H while in J moves the unit")
            << QStringList{"pbAdjust_SetupMenu_J", "pbAdjust_SetupMenu_H"} << QStringList{}
            << QStringList{"enter 2 9", "enter 2 7"}
            << QStringList{"pbAdjust_SetupMenu_J=Adjust",
                           "pbAdjust_SetupMenu_H=Save",
                           "sb_cyclicThrow:disabled",
                           "pb_setupOverviewJZero:disabled",
                           "frame_25:enabled",
                           "frame_29:enabled"};
    QTest::newRow("J shows Measure")
            << QStringList{"pbAdjust_SetupMenu_J"} << QStringList{} << QStringList{"enter 2 9"}
            << QStringList{"sb_cyclicThrow:enabled", "pb_setupOverviewJZero:enabled",
                           "pb_setupOverviewJZero:shown"};
    QTest::newRow("I, then L") << QStringList{"pbAdjust_SetupMenu_I", "pbAdjust_SetupMenu_L"}
                               << QStringList{} << QStringList{"enter 2 8", "enter 2 11"}
                               << QStringList{"frmSetupOverviewI0:disabled",
                                              "sb_cyclicLimit:enabled",
                                              "pbAdjust_SetupMenu_L=Save"};
    QTest::newRow("M shows its stick frames")
            << QStringList{"pbAdjust_SetupMenu_M"} << QStringList{} << QStringList{"enter 2 12"}
            << QStringList{"frame_54:shown", "frame_55:shown", "rbSetupSwashSensorDir0:enabled"};
    QTest::newRow("refused M hides them")
            << QStringList{"pbAdjust_SetupMenu_M"} << QStringList{"enter 2 12"}
            << QStringList{"enter 2 12"}
            << QStringList{"frame_54:hidden", "frame_55:hidden", "rbSetupSwashSensorDir0:disabled",
                           "pbAdjust_SetupMenu_M=Adjust"};
}

void tst_TYPlusFBLv50BasicRows::adjustSteps()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, refused);
    QFETCH(QStringList, shown);
    // Sets 1183 to 1000 in the fake unit, the value under which fourthServoStaysOffWithoutIt
    // expects the fourth-servo widgets not to be forced off.
    m_form->unit.values.insert(1183, 1000);
    for (const QString &call : refused)
        m_form->unit.refused.insert(call);
    for (const QString &name : clicks)
        child<QAbstractButton>(qPrintable(name))->click();
    QTEST(m_form->unit.takeCalls(), "calls");
    for (const QString &expectation : shown) {
        // An "=" after a name means a caption check; otherwise the expectation is "name:state".
        const int equals = expectation.indexOf(QLatin1Char('='));
        if (equals > 0) {
            QCOMPARE(child<QAbstractButton>(qPrintable(expectation.left(equals)))->text(),
                     expectation.mid(equals + 1));
            continue;
        }
        const QStringList parts = expectation.split(QLatin1Char(':'));
        QWidget *widget = child<QWidget>(qPrintable(parts.at(0)));
        const QString &state = parts.at(1);
        // Any state other than enabled, disabled or shown is checked as hidden.
        const bool holds = state == QLatin1String("enabled") ? widget->isEnabled()
                : state == QLatin1String("disabled")         ? !widget->isEnabled()
                : state == QLatin1String("shown")            ? !widget->isHidden()
                                                             : widget->isHidden();
        QVERIFY2(holds, qPrintable(expectation));
    }
}

void tst_TYPlusFBLv50BasicRows::fourthServoStaysOffWithoutIt()
{
    m_form->report(1183, 0);
    child<QAbstractButton>("pbAdjust_SetupMenu_H")->click();
    QVERIFY(child<QWidget>("frame_29")->isEnabled());
    QVERIFY(!child<QWidget>("label_46")->isEnabled());
    QVERIFY(!child<QWidget>("sbSwashServoTrimm4")->isEnabled());
    child<QAbstractButton>("pbAdjust_SetupMenu_I")->click();
    QVERIFY(child<QWidget>("frmSetupOverviewI0")->isEnabled());
    QVERIFY(!child<QWidget>("cbSetupSwashServoDir4")->isEnabled());

    m_form->report(1183, 1000);
    // Qt sets WA_ForceDisabled only when a widget itself is disabled, not when it inherits a
    // disabled state. Checking it shows the explicit disabling was lifted by reporting 1000.
    for (const char *name : {"label_46", "sbSwashServoTrimm4", "cbSetupSwashServoDir4"})
        QVERIFY2(child<QWidget>(name)->testAttribute(Qt::WA_ForceDisabled) == false, name);
}

void tst_TYPlusFBLv50BasicRows::measureAndZero()
{
    auto *measure = child<QAbstractButton>("pb_setupOverviewJZero");
    // Outside the cyclic-throw point the unit is not asked.
    measure->setEnabled(true);
    measure->click();
    QCOMPARE(m_form->unit.takeCalls(), QStringList());

    child<QAbstractButton>("pbAdjust_SetupMenu_J")->click();
    // Discards the "enter 2 9" sent by opening J.
    m_form->unit.takeCalls();
    QCOMPARE(measure->text(), QStringLiteral("Measure"));
    measure->click();
    // Measure and Zero send the same pair of stick calls; only the caption alternates.
    QCOMPARE(m_form->unit.takeCalls(), (QStringList{"stick 1 0", "stick 1 1600"}));
    QCOMPARE(measure->text(), QStringLiteral("Zero"));
    measure->click();
    QCOMPARE(m_form->unit.takeCalls(), (QStringList{"stick 1 0", "stick 1 1600"}));
    QCOMPARE(measure->text(), QStringLiteral("Measure"));
}

void tst_TYPlusFBLv50BasicRows::wizardRunsFromAToM()
{
    RowsForm &form = *m_form;
    form.unit.values.insert(1183, 1000);
    // Starting the wizard first sends "exit" to leave any open point.
    form.follower.toggleSetupWizard();
    QCOMPARE(form.unit.takeCalls(), QStringList{QStringLiteral("exit")});

    // One wizard click: the button, its expected calls, the button expected next with its caption,
    // and the widgets that must then be hidden.
    struct Step
    {
        const char *click;
        QStringList calls;
        const char *next;    // the button the user clicks next
        const char *caption; // its caption
        QStringList hidden;
    };
    // A to C and E write nothing. From D on, each step enters the point of the step after it, e.g.
    // D sends "enter 2 5", as E does outside the wizard, and G sends "enter 2 7", as H does.
    // Measure in J keeps J as the next button, and L's successor M is captioned Finish.
    const QList<Step> steps = {
            {"pbAdjust_SetupMenu_A", {}, "pbAdjust_SetupMenu_B", "Next", {"pbAdjust_SetupMenu_A"}},
            {"pbAdjust_SetupMenu_B", {}, "pbAdjust_SetupMenu_C", "Next", {"pbAdjust_SetupMenu_B"}},
            {"pbAdjust_SetupMenu_C", {}, "pbAdjust_SetupMenu_D", "Next", {"pbAdjust_SetupMenu_C"}},
            {"pbAdjust_SetupMenu_D",
             {"enter 2 5"},
             "pbAdjust_SetupMenu_E",
             "Next",
             {"pbAdjust_SetupMenu_D"}},
            {"pbAdjust_SetupMenu_E", {}, "pbAdjust_SetupMenu_G", "Next", {"pbAdjust_SetupMenu_E"}},
            {"pbAdjust_SetupMenu_G",
             {"enter 2 7"},
             "pbAdjust_SetupMenu_H",
             "Next",
             {"pbAdjust_SetupMenu_G"}},
            {"pbAdjust_SetupMenu_H",
             {"enter 2 8"},
             "pbAdjust_SetupMenu_I",
             "Next",
             {"pbAdjust_SetupMenu_H"}},
            {"pbAdjust_SetupMenu_I",
             {"enter 2 9"},
             "pbAdjust_SetupMenu_J",
             "Next",
             {"pbAdjust_SetupMenu_I"}},
            {"pb_setupOverviewJZero",
             {"stick 1 0", "stick 1 1600"},
             "pbAdjust_SetupMenu_J",
             "Next",
             {}},
            {"pbAdjust_SetupMenu_J",
             {"enter 2 10"},
             "pbAdjust_SetupMenu_K",
             "Next",
             {"pbAdjust_SetupMenu_J", "pb_setupOverviewJZero"}},
            {"pbAdjust_SetupMenu_K",
             {"enter 2 11"},
             "pbAdjust_SetupMenu_L",
             "Next",
             {"pbAdjust_SetupMenu_K"}},
            {"pbAdjust_SetupMenu_L",
             {"enter 2 12"},
             "pbAdjust_SetupMenu_M",
             "Finish",
             {"pbAdjust_SetupMenu_L"}},
    };
    for (const Step &step : steps) {
        child<QAbstractButton>(step.click)->click();
        QCOMPARE(form.unit.takeCalls(), step.calls);
        auto *next = child<QAbstractButton>(step.next);
        QVERIFY2(!next->isHidden(), step.next);
        QCOMPARE(next->text(), QString::fromLatin1(step.caption));
        for (const QString &name : step.hidden)
            QVERIFY2(child<QWidget>(qPrintable(name))->isHidden(), qPrintable(name));
    }
    QVERIFY(form.follower.setupWizardActive());
    // Finishing with M sends "exit" and stops the wizard.
    child<QAbstractButton>("pbAdjust_SetupMenu_M")->click();
    QCOMPARE(form.unit.takeCalls(), QStringList{QStringLiteral("exit")});
    QVERIFY(!form.follower.setupWizardActive());
    QCOMPARE(child<QAbstractButton>("pb_setupwizard")->text(), QStringLiteral("Start"));
    // After the wizard, the adjust buttons reappear with Adjust, while G stays hidden.
    for (const char *name : {"pbAdjust_SetupMenu_E", "pbAdjust_SetupMenu_H", "pbAdjust_SetupMenu_I",
                             "pbAdjust_SetupMenu_J", "pbAdjust_SetupMenu_K", "pbAdjust_SetupMenu_L",
                             "pbAdjust_SetupMenu_M"}) {
        auto *button = child<QAbstractButton>(name);
        QVERIFY2(!button->isHidden(), name);
        QCOMPARE(button->text(), QStringLiteral("Adjust"));
    }
    QVERIFY(child<QWidget>("pbAdjust_SetupMenu_G")->isHidden());
}

void tst_TYPlusFBLv50BasicRows::languageChangeKeepsTheOpenCaption()
{
    // Opens K, then resets its caption and the tooltip as a retranslation of the form's texts
    // would.
    child<QAbstractButton>("pbAdjust_SetupMenu_K")->click();
    // The form's texts come back, as its retranslation sets them ...
    child<QAbstractButton>("pbAdjust_SetupMenu_K")->setText(QStringLiteral("Adjust"));
    child<QWidget>("sbSetupSwashFrequCustomVal")->setToolTip(QString());
    // Retranslating must reapply the open point's Save caption and the tooltip built from the
    // unit's definitions.
    m_form->basic.retranslate();
    // ... and the rows show what the unit defined and the open point again.
    QCOMPARE(child<QAbstractButton>("pbAdjust_SetupMenu_K")->text(), QStringLiteral("Save"));
    QCOMPARE(child<QWidget>("sbSetupSwashFrequCustomVal")->toolTip(),
             QStringLiteral("Value: 50 - 500 (default: 200)"));
}

// Generates main, which creates the application object and runs every private slot with its data
// rows.
QTEST_MAIN(tst_TYPlusFBLv50BasicRows)
#include "tst_typlusfblv50basicrows.moc"
