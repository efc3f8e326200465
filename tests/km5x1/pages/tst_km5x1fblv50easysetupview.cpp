/*
 * Tests the KM5x1 FBL 5.0 easy setup page against one simulated unit shared by every test
 * function. Each test builds a fresh page on the unit's device and drives it by emitting the
 * device's signals (entry definitions, entry values, presets) or by changing its features. It then
 * checks widgets by object name through short expectation strings. The shared driver showSteps
 * replays every entry to the new page, definitions first, before applying a row's steps. After the
 * checks it requires that the data set's values are unchanged apart from the row's own "set" steps
 * and that the simulator received no request. It then undoes pending values and restores the
 * features so rows do not leak into each other.
 */
#include "fbl50simunit.h"
#include "serialtestmain.h"

#include <km5x1fblv50.h>
#include <km5x1fblv50easysetupview.h>

#include <zvdata.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest>

namespace {

using Entries = QList<QPair<int, int>>; // (id, current value), in the order they arrive

// A widget counts as marked when its style sheet contains this colour text. "~plain" is stricter
// than "not marked": it needs an empty style sheet.
const char Marked[] = "rgb(225, 235, 255)";

// "name=text", "name#value", "name^maximum", "name~marked", "name~plain", "name:shown",
// "name:hidden", "name:enabled", "name:disabled", "name:checked" or "name:unchecked", as a user
// sees the widget; "bankSwitchActive=true" or "=false", the page's last signal.
void verifyShown(const QWidget *page, const QSignalSpy &bankSwitch, const QStringList &shown)
{
    // Every expectation must hold, and the first one that fails stops the test with its text and
    // the value actually found.
    for (const QString &expectation : shown) {
        // The first of the five separator characters splits name from state. Later separators
        // belong to the state, so "lblControlAttitudeChannel=not used" keeps "not used" whole.
        // Object names therefore must not contain any of them.
        const int split = expectation.indexOf(QRegularExpression(QStringLiteral("[=#^~:]")));
        // -1 (no separator) and 0 (empty name) both fail here instead of looking up a widget with
        // a wrong name.
        QVERIFY2(split > 0, qPrintable(expectation));
        const QString name = expectation.left(split);
        const QChar kind = expectation.at(split);
        const QString state = expectation.mid(split + 1);
        // bankSwitchActive names a signal, not a widget. Any state other than "true" expects the
        // last emission to carry false.
        if (name == QLatin1String("bankSwitchActive")) {
            // The page must have emitted at least once, during the replay or the steps, because
            // the spy was attached before either.
            QVERIFY2(!bankSwitch.isEmpty(), qPrintable(expectation));
            QCOMPARE(bankSwitch.last().at(0).toBool(), state == QLatin1String("true"));
            continue;
        }
        // findChild searches the page's whole child tree by object name and takes the first match.
        auto *widget = page->findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(expectation));
        // Each cast yields null for a widget of another type. The text and checked-state branches
        // below rely on that to skip non-buttons and non-spin-boxes.
        auto *button = qobject_cast<QAbstractButton *>(widget);
        auto *spinBox = qobject_cast<QSpinBox *>(widget);
        QString actual;
        bool holds = false;
        // Text comes from a label, a line edit or a button, in that order. Any other widget leaves
        // actual empty, so only an expectation with empty text could hold.
        if (kind == QLatin1Char('=')) {
            if (auto *label = qobject_cast<QLabel *>(widget))
                actual = label->text();
            else if (auto *edit = qobject_cast<QLineEdit *>(widget))
                actual = edit->text();
            else if (button)
                actual = button->text();
            holds = actual == state;
        } else if (kind == QLatin1Char('#') || kind == QLatin1Char('^')) {
            // '#' and '^' only make sense on a spin box. '#' compares value() and '^' compares
            // maximum(), both as decimal text; "sbTailTravelLeft^200" holds when the maximum is
            // 200.
            QVERIFY2(spinBox, qPrintable(expectation));
            actual = QString::number(kind == QLatin1Char('#') ? spinBox->value()
                                                              : spinBox->maximum());
            holds = actual == state;
        } else if (kind == QLatin1Char('~')) {
            // The page marks a cell by giving it a style sheet. A widget with any other non-empty
            // style sheet fails both "~marked" (unless it contains the colour) and "~plain".
            actual = widget->styleSheet();
            holds = state == QLatin1String("marked") ? actual.contains(QLatin1String(Marked))
                                                     : actual.isEmpty();
        } else {
            // Enabled as the page set the widget itself, whatever its frame.
            const bool disabled = widget->testAttribute(Qt::WA_ForceDisabled);
            // Any state word not matched by the first four falls through to the last arm and is
            // treated as "unchecked". On a widget that is not a button, both "checked" and
            // "unchecked" fail.
            holds = state == QLatin1String("shown")      ? !widget->isHidden()
                    : state == QLatin1String("hidden")   ? widget->isHidden()
                    : state == QLatin1String("enabled")  ? !disabled
                    : state == QLatin1String("disabled") ? disabled
                    : state == QLatin1String("checked")  ? button && button->isChecked()
                                                         : button && !button->isChecked();
        }
        // For ':' expectations actual stays empty, so their failure message ends in " but " with
        // nothing after it.
        QVERIFY2(holds, qPrintable(expectation + QLatin1String(" but ") + actual));
    }
}

// Every id's current value in the data set.
QMap<quint16, qint32> currentValues(const ZVData *data)
{
    // Keyed by id, so an id listed twice keeps its last value. Comparing two such maps checks
    // every id's current value at once.
    QMap<quint16, qint32> values;
    for (const ZVDataEntry &entry : data->allEntries())
        values.insert(entry.id(), entry.value(ZVDataEntry::CurrentValue));
    return values;
}

} // namespace

// Lets the QList of (id, value) pairs travel through a test-data column and QFETCH.
Q_DECLARE_METATYPE(Entries)

// The KM5x1 FBL 5.0 setup page on a simulated unit: it binds its form and shows the function
// assignment's rows from the unit's parameters without writing anything back.
class tst_KM5x1FBLv50EasySetupView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void assignmentRows_data();
    void assignmentRows();
    void entryChanged_data();
    void entryChanged();
    void presets_data();
    void presets();
    void skipOutsideThePointKeepsTheOtherBits();

private:
    // A new page that was there while the unit was read takes the steps: "set 1313=-1" (a value
    // the data set holds, as a user's change not yet written), "def 10411 -600 600 0" (a
    // definition), "1000=3/5" or "1000=3" (a record reported with current and stored value),
    // "preset 3 5 4", "features 2048" or "check name" (an option the form shows checked).
    // Showing writes nothing and sends nothing.
    void showSteps(const QStringList &steps, const QStringList &shown);

    // Built once in initTestCase and shared by all tests. Each test must leave the data set and
    // features as it found them, which showSteps and the skip test do at their end.
    std::unique_ptr<Fbl50SimUnit> m_unit;
};

void tst_KM5x1FBLv50EasySetupView::initTestCase()
{
    // Test mode points QStandardPaths at test locations, so any settings the unit or page write
    // stay out of the user's own.
    QStandardPaths::setTestModeEnabled(true);
    // The unit kind pairs a key string with a factory for the KM5x1FBLv50 device, which the
    // simulated unit builds.
    m_unit = std::make_unique<Fbl50SimUnit>(
            Fbl50UnitKind{QStringLiteral("km5x1-fbl50"), Fbl50UnitKind::maker<KM5x1FBLv50>()});
    // Every test reaches the device through the started unit, so a failed start aborts the run
    // here.
    QVERIFY(m_unit->start());
    // Values the steps set stay in the data set, unwritten, until the step's end undoes them.
    m_unit->device()->findChild<ZVData *>()->setAutostore(false);
}

void tst_KM5x1FBLv50EasySetupView::cleanupTestCase()
{
    // Destroys the simulated unit once, after the last test.
    m_unit.reset();
}

void tst_KM5x1FBLv50EasySetupView::assignmentRows_data()
{
    // Each entry is reported as a bare value with a range of 0 to 0xFFFF. No definitions are
    // replayed in this test.
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QStringList>("shown"); // "name=text", "name:shown" or "name:hidden"

    // 0x5 (binary 101) and 0x2 (binary 010) differ in every low bit, so the two rows flip the
    // bank-switch button's text and which of the two skip buttons is hidden.
    QTest::newRow("bank switching on, attitude not used")
            << Entries{{2500, 0x5}}
            << QStringList{"pb_activateBankSwitch=Disable",
                           "lblControlAttitudeChannel=not used",
                           "pb_skipAttChannel:hidden",
                           "lbl_attitudeDeactivated_fm_1:hidden",
                           "frm_paramsBank2NotAccessible:hidden",
                           "pb_skipGovChannel:shown"};
    QTest::newRow("governor not used")
            << Entries{{2500, 0x2}}
            << QStringList{"pb_activateBankSwitch=Activate", "lblControlGovernorChannel=not used",
                           "pb_skipGovChannel:hidden", "pb_skipAttChannel:shown",
                           "lbl_attitudeDeactivated_fm_3:shown"};
}

// Feeds only the listed 2500 value to a fresh page, without the full replay showSteps does, and
// checks texts and visibility.
void tst_KM5x1FBLv50EasySetupView::assignmentRows()
{
    QFETCH(Entries, entries);
    QFETCH(QStringList, shown);
    FBLv50Device *device = m_unit->device();
    // A fresh page per row, destroyed at the end of the function, so no row inherits another's
    // widget state.
    KM5x1FBLv50EasySetupView page(device, nullptr);
    // The page must answer a reported value by updating widgets only; any request to the simulator
    // fails the last check.
    const int requestsBefore = m_unit->sim().requestCount();
    for (const auto &entry : entries) {
        // The id is passed twice, as in every entry this file builds, followed by minimum 0,
        // maximum 0xFFFF, default 0 and the row's value.
        emit device->entryChanged(ZVDataEntry(quint16(entry.first), quint16(entry.first), 0, 0xFFFF,
                                              0, entry.second));
    }
    for (const QString &expectation : shown) {
        const int equals = expectation.indexOf(QLatin1Char('='));
        // '=' is looked for first, so text expectations keep any ':' they contain. Otherwise the
        // name ends at the ':'.
        const int split = equals > 0 ? equals : expectation.indexOf(QLatin1Char(':'));
        auto *widget = page.findChild<QWidget *>(expectation.left(split));
        QVERIFY2(widget, qPrintable(expectation));
        if (equals > 0) {
            QString text;
            // Only labels and buttons are read here; any other widget gives empty text.
            if (auto *label = qobject_cast<QLabel *>(widget))
                text = label->text();
            else if (auto *button = qobject_cast<QAbstractButton *>(widget))
                text = button->text();
            QVERIFY2(text == expectation.mid(equals + 1),
                     qPrintable(expectation + QLatin1String(" but ") + text));
        } else {
            // Any ':' suffix other than ":hidden" is taken as expecting the widget not hidden.
            QVERIFY2(widget->isHidden() == expectation.endsWith(QLatin1String(":hidden")),
                     qPrintable(expectation));
        }
    }
    // Equal counts prove that showing the values sent nothing to the unit.
    QCOMPARE(m_unit->sim().requestCount(), requestsBefore);
}

void tst_KM5x1FBLv50EasySetupView::showSteps(const QStringList &steps, const QStringList &shown)
{
    FBLv50Device *device = m_unit->device();
    ZVData *data = device->findChild<ZVData *>();
    // Saved because a "features" step replaces the device's features; they are restored after the
    // page is gone.
    const int features = device->features();
    {
        KM5x1FBLv50EasySetupView page(device, nullptr);
        // Attached before the replay so the page's emissions during it count too. verifyShown
        // reads only the last one.
        QSignalSpy bankSwitch(&page, &KM5x1FBLv50EasySetupView::bankSwitchActive);
        // One snapshot drives both loops, so definitions and values are replayed for the same
        // entries.
        const QList<ZVDataEntry> read = data->allEntries();
        // Definitions go first, so ranges are known when values arrive; a spin box clamps a value
        // to its range. The values follow, as they would after a read of the unit.
        for (const ZVDataEntry &entry : read)
            emit device->entryDefinitionChanged(entry);
        for (const ZVDataEntry &entry : read)
            emit device->entryChanged(entry);

        // The baseline is the data set after the replay. Only "set" steps update it, so any write
        // the page itself makes to the data set fails the comparison at the end.
        QMap<quint16, qint32> expected = currentValues(data);
        const int requestsBefore = m_unit->sim().requestCount();
        // Steps are split on single spaces and assumed well formed; a missing word makes at() fail
        // rather than skip the step.
        for (const QString &step : steps) {
            const QStringList words = step.split(QLatin1Char(' '));
            // "set 1313=-1" changes only the data set. With autostore off it stays pending, and
            // the page hears nothing of it unless a later step reports the id.
            if (words.at(0) == QLatin1String("set")) {
                const QStringList pair = words.at(1).split(QLatin1Char('='));
                const quint16 id = quint16(pair.at(0).toInt());
                QVERIFY2(data->setValue(id, pair.at(1).toInt()), qPrintable(step));
                expected.insert(id, pair.at(1).toInt());
            } else if (words.at(0) == QLatin1String("def")) {
                const quint16 id = quint16(words.at(1).toInt());
                emit device->entryDefinitionChanged(
                        ZVDataEntry(id, id, words.at(2).toInt(), words.at(3).toInt(),
                                    words.at(4).toInt(), words.at(4).toInt()));
            } else if (words.at(0) == QLatin1String("preset")) {
                // "preset 3 5 4" emits presetChanged with the pair (3, 5) and the value 4.
                emit device->presetChanged({words.at(1).toInt(), words.at(2).toInt()},
                                           words.at(3).toInt());
            } else if (words.at(0) == QLatin1String("features")) {
                // setFeatures is called by name through the meta-object. invokeMethod returns
                // false when no such invokable method exists, which fails the test.
                QVERIFY(QMetaObject::invokeMethod(device, "setFeatures",
                                                  Q_ARG(int, words.at(1).toInt())));
            } else if (words.at(0) == QLatin1String("check")) {
                // Checks the option as the form would show it, without the unit reporting it.
                // setChecked emits toggled but not clicked.
                auto *button = page.findChild<QAbstractButton *>(words.at(1));
                QVERIFY2(button, qPrintable(step));
                button->setChecked(true);
            } else {
                // Any other step is a record "id=current/stored". The unit's own range and default
                // are kept from the data set's entry for that id.
                const QStringList pair = step.split(QLatin1Char('='));
                const QStringList values = pair.at(1).split(QLatin1Char('/'));
                const quint16 id = quint16(pair.at(0).toInt());
                const ZVDataEntry known = data->entryById(id);
                const int current = values.at(0).toInt();
                emit device->entryChanged(ZVDataEntry(id, id, known.min(), known.max(), known.def(),
                                                      current,
                                                      values.value(1, values.at(0)).toInt()));
            }
        }
        // Run before the data-set check, so a failed expectation names the widget first.
        verifyShown(&page, bankSwitch, shown);
        // The page must not have changed any value in the data set: only the replayed values and
        // the row's "set" steps may appear.
        QCOMPARE(currentValues(data), expected);
        QCOMPARE(m_unit->sim().requestCount(), requestsBefore);
    }
    // Drops this row's "set" values, which autostore kept unwritten, so the next row starts from
    // the unit's values.
    data->undoPendingEntries();
    // Puts back the features saved before the steps, whether or not the row changed them.
    QVERIFY(QMetaObject::invokeMethod(device, "setFeatures", Q_ARG(int, features)));
}

void tst_KM5x1FBLv50EasySetupView::entryChanged_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("shown");

    // The unit holds 1200 = 560, 1201 = 760, 1205 = 30 (20 to 100), 1206 = 180 (50 to 200),
    // 1313 = 1, 1311 = -1, 1312 = 1, 2017 = 7, 2018 = 8, 2500 = 0 and the governor feature.
    QTest::newRow("1000 pending marks the stored option's cell")
            << QStringList{"1000=3/5"}
            << QStringList{"rbSetupMounting3:checked", "frmSetupOverviewA5~marked",
                           "frmSetupOverviewA3~plain", "frmSetupOverviewA0~plain"};
    // A second report with equal current and stored values clears the mark.
    QTest::newRow("1000 written leaves every cell plain")
            << QStringList{"1000=3/5", "1000=3"}
            << QStringList{"rbSetupMounting3:checked", "frmSetupOverviewA5~plain",
                           "frmSetupOverviewA3~plain"};
    // 100 matches no option, so the spin box alone shows it, marked because the stored value is
    // 120.
    QTest::newRow("1100 custom value checks no option")
            << QStringList{"1100=100/120"}
            << QStringList{"rbSetupSwashFrequ3:unchecked", "rbSetupSwashFrequ5:unchecked",
                           "sbSetupSwashFrequCustomVal#100", "sbSetupSwashFrequCustomVal~marked"};
    // 120 is an option's value, so both the option and the spin box show it, and equal values
    // leave it plain.
    QTest::newRow("1100 option value")
            << QStringList{"1100=120"}
            << QStringList{"rbSetupSwashFrequ3:checked", "sbSetupSwashFrequCustomVal#120",
                           "sbSetupSwashFrequCustomVal~plain"};
    QTest::newRow("1110 reversed, 1113 normal")
            << QStringList{"1110=-1", "1113=1"}
            << QStringList{"cbSetupSwashServoDir1:checked", "cbSetupSwashServoDir4:unchecked",
                           "cbSetupSwashServoDir1~plain"};
    // Trim -12 against stored 0 is pending, so the spin box is marked.
    QTest::newRow("1120 trim pending")
            << QStringList{"1120=-12/0"}
            << QStringList{"sbSwashServoTrimm1#-12", "sbSwashServoTrimm1~marked"};
    QTest::newRow("1150 and 1302") << QStringList{"1150=140", "1302=90"}
                                   << QStringList{"sb_cyclicThrow#140", "sb_cyclicLimit#90"};
    // Zero locks the label, trim and direction of the fourth servo; any later non-zero value opens
    // them again.
    QTest::newRow("1183 = 0 locks the fourth servo")
            << QStringList{"1183=0"}
            << QStringList{"label_46:disabled", "sbSwashServoTrimm4:disabled",
                           "cbSetupSwashServoDir4:disabled"};
    QTest::newRow("1183 not 0 opens the fourth servo")
            << QStringList{"1183=0", "1183=50"}
            << QStringList{"label_46:enabled", "sbSwashServoTrimm4:enabled",
                           "cbSetupSwashServoDir4:enabled"};
    // "set 1200=270" gives the data set a low frequency. The 960 report and then 760 show that 760
    // opens the 560 Hz option and raises the custom box's maximum to 560.
    QTest::newRow("1201 = 760 opens 560 Hz")
            << QStringList{"set 1200=270", "1201=960", "1201=760"}
            << QStringList{"rbSetupTailFrequ5:enabled", "sbSetupTailFrequCustomVal^560",
                           "rbSetupTailPulse1:checked", "sbSetupTailPulseCustomVal#760"};
    // Pulse 960 pending against stored 760 closes the 560 Hz option, caps the custom box at 333
    // and marks the pulse box.
    QTest::newRow("1201 other than 760 closes 560 Hz")
            << QStringList{"set 1200=270", "1200=270", "1201=960/760"}
            << QStringList{"rbSetupTailFrequ5:disabled", "sbSetupTailFrequCustomVal^333",
                           "rbSetupTailPulse2:checked", "sbSetupTailPulseCustomVal~marked"};
    // The unit runs its rudder at 560 Hz: showing a wider pulse lowers no value of the unit.
    QTest::newRow("1201 = 960 while the unit holds 560 Hz")
            << QStringList{"1201=960"}
            << QStringList{"rbSetupTailFrequ5:disabled", "sbSetupTailFrequCustomVal#560",
                           "rbSetupTailFrequ4:unchecked"};
    // 165 checks option 2 and shows in the box, marked against the unit's stored 560.
    QTest::newRow("1200 option") << QStringList{"1200=165/560"}
                                 << QStringList{"rbSetupTailFrequ2:checked",
                                                "sbSetupTailFrequCustomVal#165",
                                                "sbSetupTailFrequCustomVal~marked"};
    // The data set is set to -1 before the report, so the page reads both as reversed. The cell of
    // the unit's stored normal direction is marked.
    QTest::newRow("1313 = -1 puts 1205 left and 1206 right")
            << QStringList{"set 1313=-1", "1313=-1/1"}
            << QStringList{"rbSetupTailSensorRev:checked", "sbTailTravelLeft#30",
                           "sbTailTravelRight#180", "frmSetupOverviewFNor~marked",
                           "frmSetupOverviewFRev~plain"};
    // Each box takes the range of the limit it shows: 180 is beyond 1205's maximum of 100.
    QTest::newRow("1313 = 1 swaps the limits, each in its range")
            << QStringList{"set 1313=-1", "1313=-1", "set 1313=1", "1313=1"}
            << QStringList{"rbSetupTailSensorNor:checked", "sbTailTravelLeft#180",
                           "sbTailTravelRight#30",         "sbTailTravelLeft^200",
                           "sbTailTravelRight^100",        "frmSetupOverviewFNor~plain"};
    // In reversed direction 1205 drives the left box. 40 against stored 30 is marked, while 1206
    // reported with equal values stays plain.
    QTest::newRow("1205 follows the reversed direction")
            << QStringList{"set 1313=-1", "1313=-1", "1205=40/30", "1206=170"}
            << QStringList{"sbTailTravelLeft#40", "sbTailTravelLeft~marked",
                           "sbTailTravelRight#170", "sbTailTravelRight~plain"};
    // With the unit's direction 1, 1205 is shown on the right and 1206 keeps the left.
    QTest::newRow("1205 follows the normal direction")
            << QStringList{"1205=40"}
            << QStringList{"sbTailTravelRight#40", "sbTailTravelLeft#180"};
    // 0 matches neither direction, so the normal option from the unit's 1 stays checked and the
    // limits stay where they were.
    QTest::newRow("1313 = 0 checks nothing and moves no limit")
            << QStringList{"1313=0"}
            << QStringList{"rbSetupTailSensorNor:checked", "rbSetupTailSensorRev:unchecked",
                           "sbTailTravelLeft#180", "sbTailTravelRight#30"};
    QTest::newRow("1301 option and spin box")
            << QStringList{"1301=50"}
            << QStringList{"rbParameterStickDeadband3:checked",
                           "sbParameterStickDeadbandCustomVal#50"};
    QTest::newRow("1310 inverted")
            << QStringList{"1310=-1"} << QStringList{"rbSetupPitchDirReversed:checked"};
    // The two sensor directions together choose the option: -1 with 1 is option 2, and 1 with -1
    // is option 1.
    QTest::newRow("1311 = -1 with 1312 = 1 is option 2")
            << QStringList{"1311=-1"} << QStringList{"rbSetupSwashSensorDir2:checked"};
    QTest::newRow("1312 = -1 with 1311 = 1 is option 1")
            << QStringList{"set 1311=1", "1312=-1"}
            << QStringList{"rbSetupSwashSensorDir1:checked"};
    // The label shows the channel as value + 1, so 0 shows "1". It is marked because the stored 7
    // differs.
    QTest::newRow("2017 = 0 shows channel 1")
            << QStringList{"2017=0/7"}
            << QStringList{"lblControlGovernorChannel=1", "pb_skipGovChannel:shown",
                           "lblControlGovernorChannel~marked"};
    // 2500 is changed only in the data set, with no report, before 2017 arrives, and the label
    // shows "not used" instead of a channel.
    QTest::newRow("2017 with the governor not used")
            << QStringList{"set 2500=2", "2017=3"}
            << QStringList{"lblControlGovernorChannel=not used", "pb_skipGovChannel:hidden",
                           "lblControlGovernorChannel~plain"};
    // 2018 = 2 shows channel 3, and the skip button and the attitude notices appear.
    QTest::newRow("2018 assigned shows the notices")
            << QStringList{"2018=2"}
            << QStringList{"lblControlAttitudeChannel=3", "pb_skipAttChannel:shown",
                           "lbl_attitudeDeactivated_fm_1:shown",
                           "lbl_attitudeDeactivated_fm_3:shown"};
    // With 2500 = 1 in the data set, the label shows "not used" and is marked, because the
    // reported 2 differs from stored 4.
    QTest::newRow("2018 not used hides the notices")
            << QStringList{"set 2500=1", "2018=2/4"}
            << QStringList{"lblControlAttitudeChannel=not used", "pb_skipAttChannel:hidden",
                           "lbl_attitudeDeactivated_fm_2:hidden",
                           "lblControlAttitudeChannel~marked"};
    // The simulated unit holds governor channel 6 and AttitudeControl channel 7 (shown + 1).
    QTest::newRow("2500 = 0x5") << QStringList{"2500=5"}
                                << QStringList{"pb_activateBankSwitch=Disable",
                                               "bankSwitchActive=true",
                                               "frm_paramsBank2NotAccessible:hidden",
                                               "frm_paramsBank3NotAccessible:hidden",
                                               "frmParameterOverviewContent_3:enabled",
                                               "frmParameterOverviewContent_6:enabled",
                                               "fmr_bankSwitchParameters_fm_1:enabled",
                                               "lblControlAttitudeChannel=not used",
                                               "pb_skipAttChannel:hidden",
                                               "sb_attitudeGain:enabled",
                                               "progressBar_15:enabled",
                                               "lbl_attitudeDeactivated_fm_1:hidden",
                                               "lblControlGovernorChannel=7",
                                               "pb_skipGovChannel:shown",
                                               "lblControlAttitudeChannel~plain"};
    // Switching back to 0 makes the last emission false, locks the bank 2 and attitude widgets,
    // and shows attitude channel 7 + 1 = 8.
    QTest::newRow("2500 = 0 locks the attitude gains")
            << QStringList{"2500=5", "2500=0"}
            << QStringList{"pb_activateBankSwitch=Activate",
                           "bankSwitchActive=false",
                           "frm_paramsBank2NotAccessible:shown",
                           "frmParameterOverviewContent_4:disabled",
                           "lblControlAttitudeChannel=8",
                           "pb_skipAttChannel:shown",
                           "lbl_attitudeGain_fm2:disabled",
                           "sb_attitudeGain:disabled",
                           "lbl_attitudeDeactivated_fm_2:shown"};
    // 74 is 0x4A. The expected texts match the 0x2 row for the governor and the 0 row for the
    // bank-switch button and attitude channel.
    QTest::newRow("2500 with bits the page does not know")
            << QStringList{"2500=74"}
            << QStringList{"lblControlGovernorChannel=not used", "pb_activateBankSwitch=Activate",
                           "lblControlAttitudeChannel=8"};
    QTest::newRow("2000 on a unit with the governor feature")
            << QStringList{"2000=4"}
            << QStringList{"label_70:hidden", "lbl_governorNotAccessible:hidden",
                           "frmGovernorOverviewContent:enabled",
                           "rbParameterThrottleResponse3:enabled",
                           "sbParameterBailoutSpoolupCustomVal:enabled"};
    // "features 2048" replaces the device's features with a set the rows treat as lacking the
    // governor. showSteps restores the saved features afterwards.
    QTest::newRow("2000 on a unit without the governor feature")
            << QStringList{"features 2048", "2000=4"}
            << QStringList{"lbl_governorNotAccessible:shown", "frmGovernorOverviewContent:disabled",
                           "frmGovernorOverviewContent_2:disabled",
                           "rbParameterInitialSpoolupRate5:disabled"};
    QTest::newRow("3000 = 1 without the governor feature")
            << QStringList{"features 2048", "3000=1"}
            << QStringList{"rbSetupGovType_E:checked", "lbl_governorNotAccessible:shown",
                           "label_70:shown", "frmGovernorOverviewContent:disabled"};
    // Governor type 1 pending against stored 0 marks the "off" cell of the unit's stored value.
    QTest::newRow("3000 = 1 with the governor feature")
            << QStringList{"3000=1/0"}
            << QStringList{"lbl_governorNotAccessible:hidden", "frmGovernorOverviewContent:enabled",
                           "frmSetupOverviewN_off~marked", "frmSetupOverviewN_Electro~plain"};
    QTest::newRow("3000 = 0 switches the governor off")
            << QStringList{"3000=1", "3000=0"}
            << QStringList{"rbSetupGovType_noGov:checked", "lbl_governorNotAccessible:shown",
                           "rbParameterThrottleResponse0:disabled"};
    // Option 3 is checked for current 3, while stored 1 marks cell E0, so cell numbers do not
    // equal values.
    QTest::newRow("3001 pending marks the first cell for stored 1")
            << QStringList{"3001=3/1"}
            << QStringList{"rbGovernorRPMPrescaler3:checked", "frmGovernorOverviewE0~marked",
                           "frmGovernorOverviewE2~plain"};
    // The field shows the value divided by 100 with two decimals: 1000 gives "10.00".
    QTest::newRow("3002 = 1000") << QStringList{"3002=1000"}
                                 << QStringList{"lineEditCustomGearRatio=10.00",
                                                "lineEditCustomGearRatio~plain"};
    // Two whole digits, which the field's input mask "00.00" asks for.
    QTest::newRow("3002 = 907 pending")
            << QStringList{"3002=907/950"}
            << QStringList{"lineEditCustomGearRatio=09.07", "lineEditCustomGearRatio~marked"};
    QTest::newRow("3002 = 950") << QStringList{"3002=950"}
                                << QStringList{"lineEditCustomGearRatio=09.50"};
    QTest::newRow("3010 and 3011")
            << QStringList{"3010=-12", "3011=873"}
            << QStringList{"lbl_GovMenuB_value=-12", "lbl_GovMenuC_value=873"};
    // 100 checks option 2, shows in the custom box and checks cb_noSoftstart; a following 0
    // unchecks that box.
    QTest::newRow("3020 = 100 with soft start")
            << QStringList{"3020=0", "3020=100"}
            << QStringList{"rbParameterInitialSpoolupRate2:checked",
                           "sbParameterInitialSpoolupRateCustomVal#100", "cb_noSoftstart:checked"};
    QTest::newRow("3020 = 0 without soft start")
            << QStringList{"3020=100", "3020=0"} << QStringList{"cb_noSoftstart:unchecked"};
    // 600 matches no option, so option 3 stays unchecked and only the custom box shows it.
    QTest::newRow("3021 custom") << QStringList{"3021=600"}
                                 << QStringList{"rbParameterBailoutSpoolupRate3:unchecked",
                                                "sbParameterBailoutSpoolupCustomVal#600"};
    QTest::newRow("3050") << QStringList{"3050=33/20"}
                          << QStringList{"sbCustomPGain#33", "sbCustomPGain~marked"};
    // Option 2 follows current 2, while stored 0 marks cell I0.
    QTest::newRow("3051 pending marks the stored cell")
            << QStringList{"3051=2/0"}
            << QStringList{"rbParameterThrottleResponse2:checked", "frmParameterOverviewI0~marked",
                           "frmParameterOverviewI2~plain"};
    // Ids 10xxx, 11xxx and 12xxx go to the widgets of banks 1, 2 and 3, named without a suffix,
    // with _2 and with _3.
    QTest::newRow("bank gains") << QStringList{"10000=61", "11004=22/20", "12100=70"}
                                << QStringList{"sb_cyclicGain#61", "sb_cyclicFeedForward_2#22",
                                               "sb_cyclicFeedForward_2~marked",
                                               "sb_tailGyroGain_3#70"};
    QTest::newRow("bank 2 row C") << QStringList{"11005=42"}
                                  << QStringList{"rbParameterSwashPitchingUp2_2:checked",
                                                 "sbParameterSwashPitchingUpCustomVal_2#42"};
    QTest::newRow("bank 3 row D custom")
            << QStringList{"12102=70"}
            << QStringList{"rbParameterTailHeadlinglockGain2_3:unchecked",
                           "sbParameterTailHeadinglockGainCustomVal_3#70"};
    QTest::newRow("10104 and 10400")
            << QStringList{"10104=12", "12400=80"}
            << QStringList{"sb_tailGyroDynamic#12", "sb_attitudeGain_fm3#80"};
    // 0x14 is 0x10 plus 0x04 and checks two boxes, leaving collective lock unchecked. In bank 3,
    // 0x20 alone checks collective lock.
    QTest::newRow("10402 = 0x14") << QStringList{"10402=20"}
                                  << QStringList{"cb_levelBeforeTurn:checked",
                                                 "cb_cyclicLock:checked",
                                                 "cb_collectiveLock:unchecked"};
    QTest::newRow("12402 = 0x20") << QStringList{"12402=32"}
                                  << QStringList{"cb_levelBeforeTurn_3:unchecked",
                                                 "cb_collectiveLock_3:checked"};
    // Pitch values are shown divided by ten and truncated: 300 shows 30, and 505 below shows 50.
    QTest::newRow("10410 = 300") << QStringList{"10410=300"}
                                 << QStringList{"rb_30pitch:checked", "sb_attitudePitch#30"};
    QTest::newRow("11410 = 505 truncated")
            << QStringList{"11410=505"}
            << QStringList{"radioButton_5:checked", "sb_attitudePitch_fm2#50"};
    // The def step widens the range to -600 to 600, so -35 shows as -3. It stays plain because
    // current and stored are equal.
    QTest::newRow("10411 = -35") << QStringList{"def 10411 -600 600 300", "10411=-35"}
                                 << QStringList{"sb_attitudeTilt#-3", "sb_attitudeTilt~plain"};
    // The unit's own range is 100 to 600: the box shows its least value.
    QTest::newRow("10411 = -35 below the unit's range")
            << QStringList{"10411=-35"} << QStringList{"sb_attitudeTilt#10"};
    // Bank 3 boost pitch 125 shows 12, marked against stored 0.
    QTest::newRow("10412 = 125") << QStringList{"12412=125/0"}
                                 << QStringList{"sb_boostPitch_fm3#12", "sb_boostPitch_fm3~marked"};
    QTest::newRow("10413") << QStringList{"11413=400"} << QStringList{"sb_boostTime_fm2#400"};
    QTest::newRow("10800 and 10801") << QStringList{"10800=40", "10801=90"}
                                     << QStringList{"sb_pitchMin#40", "sb_pitchMax#90"};
    // 10820 is a bank 1 id and 11821 a bank 2 id; each checks its option and fills its custom box.
    QTest::newRow("10820 and 11821") << QStringList{"10820=14", "11821=30"}
                                     << QStringList{"rbParameterCyclicResponse3:checked",
                                                    "sbParameterCyclicResponseCustomVal#14",
                                                    "rbParameterPitchBoost5_2:checked",
                                                    "sbParameterPitchBoostCustomVal_2#30"};

    // AttitudeControl modes: 0 off, 1 angular, 2 and 3 bail-out rescue, 4 and 5 3D, 3 and 5
    // with pitch.
    QTest::newRow("mode 1 opens the tilt only")
            << QStringList{"10401=1"}
            << QStringList{"rbParameterAttitudeControl5:checked",
                           "sb_attitudeTilt:enabled",
                           "lbl_attitudeTilt:enabled",
                           "cb_cyclicLock:disabled",
                           "cb_levelBeforeTurn:disabled",
                           "sb_boostPitch_fm1:disabled",
                           "cb_collectiveLock:disabled"};
    // Mode 3 opens the level-before-turn, lock and boost widgets of bank 2, while tilt and
    // attitude pitch stay closed.
    QTest::newRow("mode 3 in bank 2")
            << QStringList{"11401=3"}
            << QStringList{"cb_levelBeforeTurn_2:enabled", "lbl_levelBeforeTurn_2:enabled",
                           "cb_cyclicLock_2:enabled",      "cb_collectiveLock_2:enabled",
                           "lbl_collectiveLock_2:enabled", "sb_boostPitch_fm2:enabled",
                           "sb_boostTime_fm2:enabled",     "lbl_boostTime_2:enabled",
                           "sb_attitudeTilt_2:disabled",   "sb_attitudePitch_fm2:disabled"};
    QTest::newRow("mode 4 in bank 3")
            << QStringList{"12401=4"}
            << QStringList{"cb_levelBeforeTurn_3:disabled", "cb_cyclicLock_3:enabled",
                           "cb_collectiveLock_3:disabled", "sb_boostPitch_fm3:enabled",
                           "sb_attitudeTilt_3:disabled"};
    QTest::newRow("mode 5") << QStringList{"10401=5"}
                            << QStringList{"cb_levelBeforeTurn:disabled", "cb_cyclicLock:enabled",
                                           "cb_collectiveLock:enabled", "sb_boostTime_fm1:enabled"};
    // Mode 0 after mode 3 closes every widget mode 3 had opened.
    QTest::newRow("mode 0 after mode 3 closes every special parameter")
            << QStringList{"11401=3", "11401=0"}
            << QStringList{"cb_levelBeforeTurn_2:disabled", "cb_cyclicLock_2:disabled",
                           "cb_collectiveLock_2:disabled", "sb_boostPitch_fm2:disabled",
                           "sb_attitudeTilt_2:disabled"};
    // -1 matches no mode: no option is checked, even option 0, and no special parameter opens.
    QTest::newRow("a negative mode opens nothing")
            << QStringList{"10401=-1"}
            << QStringList{"cb_cyclicLock:disabled", "sb_boostPitch_fm1:disabled",
                           "sb_attitudeTilt:disabled", "rbParameterAttitudeControl0:unchecked"};
    // The cell of the option the unit still holds: angular mode sits in the last cell.
    QTest::newRow("mode pending marks the stored option's cell")
            << QStringList{"10401=0/1"}
            << QStringList{"rbParameterAttitudeControl0:checked", "frmParameterOverviewL5~marked",
                           "frmParameterOverviewL1~plain", "frmParameterOverviewL0~plain"};
}

// Each row runs on its own fresh page through showSteps.
void tst_KM5x1FBLv50EasySetupView::entryChanged()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, shown);
    showSteps(steps, shown);
}

void tst_KM5x1FBLv50EasySetupView::presets_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("shown");

    // The option states in banks 2 and 3 after an inverted bank 1 direction: options 2 and 3 open,
    // 4 and 5 closed. "normal" is the reverse.
    const QStringList inverted
            = {"rbParameterTailZizeZod2_2:enabled",  "rbParameterTailZizeZod3_2:enabled",
               "rbParameterTailZizeZod2_3:enabled",  "rbParameterTailZizeZod3_3:enabled",
               "rbParameterTailZizeZod4_2:disabled", "rbParameterTailZizeZod5_2:disabled",
               "rbParameterTailZizeZod4_3:disabled", "rbParameterTailZizeZod5_3:disabled"};
    const QStringList normal
            = {"rbParameterTailZizeZod2_2:disabled", "rbParameterTailZizeZod3_2:disabled",
               "rbParameterTailZizeZod2_3:disabled", "rbParameterTailZizeZod3_3:disabled",
               "rbParameterTailZizeZod4_2:enabled",  "rbParameterTailZizeZod5_2:enabled",
               "rbParameterTailZizeZod4_3:enabled",  "rbParameterTailZizeZod5_3:enabled"};
    // The preset value counts from 0 and options from 1: value 1 checks option 2.
    QTest::newRow("(2, 6) swash mixing")
            << QStringList{"preset 2 6 1"} << QStringList{"rbSetupSwashMixer2:checked"};
    // (2, 7) is not handled, so value 4 leaves the earlier option 2 checked.
    QTest::newRow("(2, 7) is ignored")
            << QStringList{"preset 2 6 1", "preset 2 7 4"}
            << QStringList{"rbSetupSwashMixer2:checked", "rbSetupSwashMixer5:unchecked"};
    QTest::newRow("(3, 1) control style")
            << QStringList{"preset 3 1 2"} << QStringList{"rbParameterControlBehavior3:checked"};
    // 7 has no option, so the earlier option 3 is unchecked and nothing else is checked.
    QTest::newRow("(3, 1) value without an option")
            << QStringList{"preset 3 1 2", "preset 3 1 7"}
            << QStringList{"rbParameterControlBehavior3:unchecked",
                           "rbParameterControlBehavior1:unchecked"};
    // (3, 22) and (3, 25) reach the bank 2 and bank 3 options and leave bank 1 unchecked.
    QTest::newRow("(3, 22) and (3, 25)") << QStringList{"preset 3 22 0", "preset 3 25 4"}
                                         << QStringList{"rbParameterControlBehavior1_2:checked",
                                                        "rbParameterControlBehavior5_3:checked",
                                                        "rbParameterControlBehavior1:unchecked"};
    // Value 4 checks bank 1's option 5 and opens options 4 and 5 in banks 2 and 3.
    QTest::newRow("(3, 5) high - nor.") << QStringList{"preset 3 5 4"}
                                        << QStringList{"rbParameterTailZizeZod5:checked"} + normal;
    QTest::newRow("(3, 5) low - inv.") << QStringList{"preset 3 5 1"}
                                       << QStringList{"rbParameterTailZizeZod2:checked"} + inverted;
    // Value 0 checks option 1 and keeps the inverted direction set by the earlier value 1.
    QTest::newRow("(3, 5) off keeps the direction")
            << QStringList{"preset 3 5 1", "preset 3 5 0"}
            << QStringList{"rbParameterTailZizeZod1:checked"} + inverted;
    // Value 4 checks bank 2's option 5 even though bank 1's inverted direction has closed it.
    QTest::newRow("(3, 23) checks an option bank 1's direction closes")
            << QStringList{"preset 3 5 1", "preset 3 23 4"}
            << QStringList{"rbParameterTailZizeZod5_2:checked"} + inverted;
    // Bank 1 shows a normal option the unit has not confirmed yet: bank 2's preset applies it.
    QTest::newRow("(3, 23) applies bank 1's direction")
            << QStringList{"preset 3 5 1", "check rbParameterTailZizeZod4", "preset 3 23 0"}
            << QStringList{"rbParameterTailZizeZod1_2:checked"} + normal;
    // Bank 1 shows option 3, which the unit has not confirmed, against the unit's normal value 4.
    // Bank 3's preset applies that inverted choice.
    QTest::newRow("(3, 26) applies bank 1's direction")
            << QStringList{"preset 3 5 4", "check rbParameterTailZizeZod3", "preset 3 26 2"}
            << QStringList{"rbParameterTailZizeZod3_3:checked"} + inverted;
    // Neither ignored preset applies the option the user checked in bank 1, so the inverted
    // direction from the unit's value 1 stays.
    QTest::newRow("(3, 24) and (3, 0) are ignored")
            << QStringList{"preset 3 5 1", "check rbParameterTailZizeZod4", "preset 3 24 0",
                           "preset 3 0 3"}
            << QStringList{"rbParameterTailZizeZod4:checked"} + inverted;
}

// Each row runs on its own fresh page through showSteps.
void tst_KM5x1FBLv50EasySetupView::presets()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, shown);
    showSteps(steps, shown);
}

// A skip button clicked while the unit is at no point of its menu marks the function as not
// used and keeps the bits of the unit's other functions.
void tst_KM5x1FBLv50EasySetupView::skipOutsideThePointKeepsTheOtherBits()
{
    FBLv50Device *device = m_unit->device();
    ZVData *data = device->findChild<ZVData *>();
    {
        KM5x1FBLv50EasySetupView page(device, nullptr);
        // Only the data set gets 0x9, pending and unwritten; the next line reports that same entry
        // to the page.
        QVERIFY(data->setValue(2500, 0x9));
        emit device->entryChanged(data->entryById(2500));
        auto *skip = page.findChild<QAbstractButton *>(QStringLiteral("pb_skipGovChannel"));
        // The governor skip button must be visible before it is clicked.
        QVERIFY(skip && !skip->isHidden());
        const int requestsBefore = m_unit->sim().requestCount();
        // A real click emits clicked, unlike setChecked, so the page's click handling runs.
        skip->click();
        // 0x9 | 0x2 = 0xB: the click adds only the governor bit and keeps bits 0x8 and 0x1.
        QCOMPARE(data->entryById(2500).value(ZVDataEntry::CurrentValue), 0xB);
        // The new value goes into the data set only; the unit receives no request.
        QCOMPARE(m_unit->sim().requestCount(), requestsBefore);
    }
    // Drops the pending 2500 so the shared unit's data set is as the test found it.
    data->undoPendingEntries();
}

SERIAL_TEST_MAIN(tst_KM5x1FBLv50EasySetupView)
#include "tst_km5x1fblv50easysetupview.moc"
