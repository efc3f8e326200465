/*
 * Tests the parameter-bank tabs of the setup page against one simulated unit, which is started
 * once and shared by most cases. Helpers turn short text reports into ZVDataEntry values and emit
 * them through the device's entryChanged and entryDefinitionChanged signals, as if the unit had
 * answered a read. verifyLooks then checks widgets by object name. pendingChanges and the
 * simulator's recorded requests show what the page wrote. The shared unit keeps autostore off and
 * cleanup undoes pending entries after every case. Cases that need another profile, such as a
 * different bank-switch word or a refused menu point, build and start their own unit.
 */
#include "fbl50unit.h"
#include "recordingparent.h"
#include "serialtestmain.h"
#include "simapplication.h"
#include "testpaths.h"

#include <typlusfblv50easysetupview.h>
#include <zvdata.h>

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// The style sheet a spin box gets while its current value differs from the stored one. verifyLooks
// compares it as exact text, so spacing matters.
const char Pending[] = "background-color: rgb(225, 235, 255);";
const char PendingFrame[] = ".QFrame { background-color: rgb(225, 235, 255); }";

// The unit's menu request that enters a point, and the point that leaves the open one.
constexpr char EnterMenuPoint = 0x00;
// menuRequests matches these codes against the first payload byte of each Menu frame.
constexpr char SetPreset = 0x04;

// "id=value" reports a value the unit holds; "id=current/stored" one with a pending change.
ZVDataEntry entry(const QString &report)
{
    // "11102=64/50" gives id 11102, current 64 and stored 50. "10005=35" has no '/', so stored
    // equals current and nothing is pending. A report without '=' has no second part, and at(1) is
    // out of range.
    const QStringList parts = report.split(QLatin1Char('='));
    const QStringList values = parts.at(1).split(QLatin1Char('/'));
    const int current = values.at(0).toInt();
    const quint16 id = quint16(parts.at(0).toUInt());
    // The entry's own range is the whole signed 16-bit span, so a reported value such as 90
    // reaches the page unclipped. Any clipping the page does comes from a definition sent earlier.
    return ZVDataEntry(id, id, -32768, 32767, 0, current,
                       values.size() > 1 ? values.at(1).toInt() : current);
}

// "id:min..max/default", a parameter's definition as a read reports it.
ZVDataEntry definition(const QString &report)
{
    // The '+' makes any run of ':', '.' or '/' one separator. "10820:0..40/20" becomes 10820, 0,
    // 40 and 20, and the double dot leaves no empty part.
    const QStringList parts = report.split(QRegularExpression(QStringLiteral("[:./]+")));
    const quint16 id = quint16(parts.at(0).toUInt());
    // The default is passed twice, so the entry's value starts at its default. For
    // "11411:105..605/305" the tenths box shows 30.
    return ZVDataEntry(id, id, parts.at(1).toInt(), parts.at(2).toInt(), parts.at(3).toInt(),
                       parts.at(3).toInt());
}

// "name.property=text" compares a property's text; "name:enabled" and "name:disabled" the
// widget's own state, whatever its frame; "name:shown" and "name:hidden" likewise.
void verifyLooks(const QWidget *page, const QStringList &expectations)
{
    // Every expectation is checked in list order, and each one names its widget by object name
    // before the first '.' or ':'.
    for (const QString &expectation : expectations) {
        const int dot = expectation.indexOf(QLatin1Char('.'));
        const int colon = expectation.indexOf(QLatin1Char(':'));
        // A dot counts only when it comes before any colon. "sb_boostTime_fm2.toolTip=Value: 0 -
        // 5000" has a colon inside its text but stays a property check, and
        // "cb_cyclicLock:enabled" has no dot at all.
        const bool property = dot > 0 && (colon < 0 || dot < colon);
        const QString name = expectation.left(property ? dot : colon);
        // findChild searches the page's whole subtree and takes the first object with that name.
        const QWidget *widget = page->findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(expectation));
        if (property) {
            // The search starts at the dot, so the first '=' ends the property name. Everything
            // after it is the expected text, which may be empty, as in "styleSheet=".
            const int equals = expectation.indexOf(QLatin1Char('='), dot);
            const QByteArray key = expectation.mid(dot + 1, equals - dot - 1).toLatin1();
            // toString lets bools and numbers compare as text: "checked=true" and "value=60".
            QCOMPARE(widget->property(key).toString(), expectation.mid(equals + 1));
            continue;
        }
        // WA_ForceDisabled is set only by disabling the widget itself, so a widget inside a
        // disabled frame still counts as enabled. isHidden likewise reads the widget's own hide
        // state, not whether it is on screen.
        const QString state = expectation.mid(colon + 1);
        // Any word other than enabled, disabled or shown falls through to the hidden check.
        const bool holds = state == QLatin1String("enabled")
                ? !widget->testAttribute(Qt::WA_ForceDisabled)
                : state == QLatin1String("disabled") ? widget->testAttribute(Qt::WA_ForceDisabled)
                : state == QLatin1String("shown")    ? !widget->isHidden()
                                                     : widget->isHidden();
        QVERIFY2(holds, qPrintable(expectation));
    }
}

// Appends the suffix to each name: {"rb_30pitch"} with ":disabled" gives {"rb_30pitch:disabled"}.
QStringList suffixed(const QStringList &names, const QString &suffix)
{
    QStringList all;
    for (const QString &name : names)
        all << name + suffix;
    return all;
}

// Collects, in request order, the whole payload of each Menu frame whose first byte is code, as
// lower-case hex such as "00030c".
QStringList menuRequests(const QList<SimRequest> &requests, char code)
{
    QStringList found;
    for (const SimRequest &request : requests) {
        const QByteArray &data = request.frame.data;
        // The emptiness test keeps at(0) from reading a payload that has no bytes.
        if (request.frame.command == SimAppCommand::Menu && !data.isEmpty() && data.at(0) == code)
            found << QString::fromLatin1(data.toHex());
    }
    return found;
}

// Counts WriteWorking frames for any parameter, so a second write anywhere raises the count.
int writeRequests(const QList<SimRequest> &requests)
{
    return int(std::count_if(requests.cbegin(), requests.cend(), [](const SimRequest &request) {
        return request.frame.command == SimAppCommand::WriteWorking;
    }));
}

// The special parameters of a bank by the AttitudeControl modes that use them.
struct SpecialParameters
{
    // Enabled only in modes 2 and 3, per the rows in attitudeModeEnablesSpecialParameters_data.
    QStringList rescueOnly;
    // Enabled in modes 2 to 5 and also in -1.
    QStringList aboveAngular;
    // Enabled only in modes 3 and 5.
    QStringList withPitch;
    // Enabled only in mode 1.
    QStringList angularOnly;
};

// Bank 1's check boxes and labels carry no suffix and banks 2 and 3 add "_2" or "_3", while the
// spin boxes always carry "_fm" and the bank. Bank 2 gives "cb_cyclicLock_2" and
// "sb_boostPitch_fm2".
SpecialParameters specialParameters(int bank)
{
    const QString n = bank == 1 ? QString() : QStringLiteral("_%1").arg(bank);
    const QString fm = QStringLiteral("_fm%1").arg(bank);
    SpecialParameters p{{"cb_levelBeforeTurn" + n, "lbl_levelBeforeTurn" + n},
                        {"cb_cyclicLock" + n, "lbl_cyclicLock" + n, "lbl_boostPitch" + n,
                         "lbl_boostTime" + n, "sb_boostPitch" + fm, "sb_boostTime" + fm},
                        {"cb_collectiveLock" + n, "lbl_collectiveLock" + n},
                        {"sb_attitudeTilt" + n, "lbl_attitudeTilt" + n}};
    // Bank 1's pitch box is left out here, because the test checks it on its own as disabled in
    // every mode.
    if (bank != 1)
        p.withPitch << "sb_attitudePitch" + fm;
    return p;
}

} // namespace

// The parameter-bank tabs of the FBL 5.0 setup page on a simulated unit: what a click or an
// edit writes, what the unit's values show, the AttitudeControl modes and bank switching.
class tst_TYPlusFBLv50Banks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void userChoiceWrites_data();
    void userChoiceWrites();
    void unitValuesShowWithoutWriting_data();
    void unitValuesShowWithoutWriting();
    void attitudeModeEnablesSpecialParameters_data();
    void attitudeModeEnablesSpecialParameters();
    void bankSwitchingState_data();
    void bankSwitchingState();
    void bankSwitchSlotSetsTheTabsAlone();
    void bankSwitchButtonTogglesOneBit();
    void presetIsWrittenAtOnce();
    void adjustStepOpensAndLeavesThePitchPoint();
    void refusedPitchPointLeavesRowMAsItWas();
    void linksSwitchToTheBanksPages_data();
    void linksSwitchToTheBanksPages();
    void languageChangeShowsRangesAgain();
    void germanTexts();

private:
    // These helpers reach through m_unit, so they are valid only after initTestCase has created
    // and started it.
    FBLv50Device *device() const { return m_unit->device(); }
    QWidget *page() const { return m_unit->mainView(); }
    // The first ZVData child of the device, which holds the entries the page writes to.
    ZVData *data() const { return device()->findChild<ZVData *>(); }
    void report(const QStringList &entries);
    // The entries with a change not yet written, as "id=value".
    QStringList pendingChanges() const;

    // Created once in initTestCase and shared by every case that does not build its own unit, then
    // destroyed in cleanupTestCase.
    std::unique_ptr<Fbl50Unit> m_unit;
};

namespace {

// A unit whose device shows the setup page as its main view, so the page hears the first read.
std::unique_ptr<Fbl50Unit> unitWithSetupPage(const Fbl50Unit::ProfileEdit &edit = {})
{
    // The page is created without a parent, and the edit is applied to the unit's simulated
    // profile.
    return std::make_unique<Fbl50Unit>(
            edit, [](ZVDevice *device) { return new TYPlusFBLv50EasySetupView(device, nullptr); });
}

} // namespace

void tst_TYPlusFBLv50Banks::initTestCase()
{
    // Points QStandardPaths at test locations, so the run does not read or write the user's own
    // settings.
    QStandardPaths::setTestModeEnabled(true);
    // The unit's bail-out rate ends at 100 rpm/s, below the row's fastest options.
    m_unit = unitWithSetupPage([](SimProfile &profile) {
        for (SimParameter &parameter : profile.application->parameters) {
            // Range 0 to 100 with 50 held, so the row's option 5 in userChoiceWrites writes 100
            // rather than its own larger value.
            if (parameter.id == 3021)
                parameter = {3021, 3021, 0, 100, 50, 50};
        }
    });
    // Every later call through device() or page() needs a started unit.
    QVERIFY(m_unit->start());
    // Changes stay pending, so each case sees what it wrote.
    data()->setAutostore(false);
    // Once the unit reports itself ready the tabs are unlocked.
    QTRY_VERIFY(page()->findChild<QWidget *>(QStringLiteral("frmParameterOverviewContent"))
                        ->isEnabled());
}

void tst_TYPlusFBLv50Banks::cleanupTestCase()
{
    // Destroys the shared unit and its page while the application still runs.
    m_unit.reset();
}

void tst_TYPlusFBLv50Banks::cleanup()
{
    // The guard covers a failed initTestCase. cleanup runs after each data row, so each row starts
    // from the stored values and not from the last row's writes.
    if (m_unit && data())
        data()->undoPendingEntries();
}

void tst_TYPlusFBLv50Banks::report(const QStringList &entries)
{
    // Reports go out in list order, so a later report of the same id overrides an earlier one:
    // "10005=50" then "10005=60" leaves 60.
    for (const QString &report : entries)
        emit device()->entryChanged(entry(report));
}

QStringList tst_TYPlusFBLv50Banks::pendingChanges() const
{
    QStringList pending;
    // Lists each locally changed entry that is not yet stored, in the data set's order, and
    // compares the result against the "written" column as "id=value".
    for (const ZVDataEntry &entry : data()->allEntries()) {
        if (entry.isModified())
            pending << QStringLiteral("%1=%2").arg(entry.id()).arg(entry.value());
    }
    return pending;
}

void tst_TYPlusFBLv50Banks::userChoiceWrites_data()
{
    QTest::addColumn<QStringList>("reported");
    QTest::addColumn<QString>("widget");
    // An option is clicked; a spin box or check box takes the value.
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("written");

    // Bank switching on, which unlocks banks 2 and 3 (see the "on" row of bankSwitchingState). The
    // last row turns it off and expects no write.
    const QStringList banksOn = {"2000=4", "2500=4"};
    QTest::newRow("bank 1 row C option")
            << banksOn << "rbParameterSwashPitchingUp1" << 0 << QStringList{"10005=35"};
    QTest::newRow("bank 2 row C option")
            << banksOn << "rbParameterSwashPitchingUp2_2" << 0 << QStringList{"11005=42"};
    QTest::newRow("bank 3 row H option")
            << banksOn << "rbParameterPitchBoost5_3" << 0 << QStringList{"12821=30"};
    QTest::newRow("custom value typed") << banksOn << "sbParameterTailHeadinglockGainCustomVal"
                                        << 77 << QStringList{"10102=77"};
    QTest::newRow("option beyond the unit's range writes the range's end")
            << banksOn << "rbParameterBailoutSpoolupRate5" << 0 << QStringList{"3021=100"};
    // The unit holds 50 %.
    QTest::newRow("row M 30 percent") << banksOn << "rb_30pitch" << 0 << QStringList{"10410=300"};
    // Mode 3 in bank 2's 11401 enables its pitch box (withPitch). The 42 typed is written as 420.
    QTest::newRow("bank 2 pitch typed in tenths")
            << banksOn + QStringList{"11401=3"} << "sb_attitudePitch_fm2" << 42
            << QStringList{"11410=420"};
    QTest::newRow("row L angular mode")
            << banksOn << "rbParameterAttitudeControl5" << 0 << QStringList{"10401=1"};
    QTest::newRow("row I throttle response")
            << banksOn << "rbParameterThrottleResponse3" << 0 << QStringList{"3051=3"};
    QTest::newRow("bank 2 gain") << banksOn << "sb_cyclicGain_2" << 77 << QStringList{"11000=77"};
    // Mode 1 is the one mode that enables tilt, and 45 becomes 450 in tenths.
    QTest::newRow("tilt in tenths") << banksOn + QStringList{"10401=1"} << "sb_attitudeTilt" << 45
                                    << QStringList{"10411=450"};
    // Mode 4 in bank 3 enables boost pitch, and 80 becomes 800.
    QTest::newRow("bank 3 boost pitch in tenths")
            << banksOn + QStringList{"12401=4"} << "sb_boostPitch_fm3" << 80
            << QStringList{"12412=800"};
    // Boost time is in milliseconds, not tenths, so 1500 is written unchanged.
    QTest::newRow("boost time") << banksOn + QStringList{"10401=2"} << "sb_boostTime_fm1" << 1500
                                << QStringList{"10413=1500"};
    // From a zero feature word, checking cyclic lock alone writes 16.
    QTest::newRow("bank 2 cyclic disabled alone writes 16")
            << banksOn + QStringList{"11401=3", "11402=0"} << "cb_cyclicLock_2" << 0
            << QStringList{"11402=16"};
    // 37 is 0x25 and 52 is 0x34. The row pins the whole word the page writes after the click, not
    // only the cyclic bit.
    QTest::newRow("0x25 and a click on cyclic writes 0x34")
            << banksOn + QStringList{"10401=3", "10402=37"} << "cb_cyclicLock" << 0
            << QStringList{"10402=52"};
    // With 2500 at 0 bank 2 stays locked, so the click must leave nothing pending.
    QTest::newRow("bank 2 locked without bank switching")
            << QStringList{"2000=4", "2500=0"} << "rbParameterSwashPitchingUp2_2" << 0
            << QStringList();
}

void tst_TYPlusFBLv50Banks::userChoiceWrites()
{
    QFETCH(QStringList, reported);
    QFETCH(QString, widget);
    QFETCH(int, value);
    QFETCH(QStringList, written);
    report(reported);
    // Showing the reported values must not write, so any write found later comes from the click or
    // the edit.
    QVERIFY(pendingChanges().isEmpty());

    QWidget *target = page()->findChild<QWidget *>(widget);
    QVERIFY(target);
    // setValue emits valueChanged just as typing would. Every other target must be a button.
    if (auto *spinBox = qobject_cast<QSpinBox *>(target)) {
        // A user can type only into a box the page lets him change.
        QVERIFY(spinBox->isEnabled());
        spinBox->setValue(value);
    } else
        qobject_cast<QAbstractButton *>(target)->click();
    // The whole list is compared, so any extra write fails the row.
    QCOMPARE(pendingChanges(), written);
}

void tst_TYPlusFBLv50Banks::unitValuesShowWithoutWriting_data()
{
    QTest::addColumn<QStringList>("definitions");
    QTest::addColumn<QStringList>("reported");
    QTest::addColumn<QStringList>("looks");

    const QStringList rowC = {"rbParameterSwashPitchingUp1", "rbParameterSwashPitchingUp2",
                              "rbParameterSwashPitchingUp3", "rbParameterSwashPitchingUp4",
                              "rbParameterSwashPitchingUp5"};
    // 50 then 60: no option matches 60, so each row C option ends unchecked. The custom box shows
    // 60 without a mark, because current equals stored.
    QTest::newRow("custom value no option carries")
            << QStringList() << QStringList{"10005=50", "10005=60"}
            << suffixed(rowC, ".checked=false")
                    + QStringList{"sbParameterSwashPitchingUpCustomVal.value=60",
                                  "sbParameterSwashPitchingUpCustomVal.styleSheet="};
    // 58 is option 4's value, so that option is checked as well as the box.
    QTest::newRow("custom value of an option")
            << QStringList() << QStringList{"10005=58"}
            << QStringList{"rbParameterSwashPitchingUp4.checked=true",
                           "sbParameterSwashPitchingUpCustomVal.value=58"};
    // 64 held against 50 stored checks option 2 of bank 2 and marks the box as pending.
    QTest::newRow("pending bank 2 custom value")
            << QStringList() << QStringList{"11102=64/50"}
            << QStringList{"rbParameterTailHeadlinglockGain2_2.checked=true",
                           "sbParameterTailHeadinglockGainCustomVal_2.value=64",
                           QStringLiteral("sbParameterTailHeadinglockGainCustomVal_2.styleSheet=")
                                   + Pending};
    // 500 first checks the 50 % option, then 105 shows 10 in whole units and must clear every
    // option.
    QTest::newRow("tenths between two tenths")
            << QStringList() << QStringList{"10410=500", "10410=105"}
            << QStringList{"sb_attitudePitch.value=10", "rb_30pitch.checked=false",
                           "rb_50pitch.checked=false", "rb_70pitch.checked=false"};
    // 305 is truncated to 30, which checks bank 3's radioButton_7.
    QTest::newRow("tenths compared truncated")
            << QStringList() << QStringList{"12410=305"}
            << QStringList{"sb_attitudePitch_fm3.value=30", "radioButton_7.checked=true"};
    // The checked option follows the current value and the framed mark the stored one. Here
    // current 3 is option 2, and stored 1 frames option 5.
    QTest::newRow("row L stored 1 marks angular mode")
            << QStringList() << QStringList{"10401=3/1"}
            << QStringList{
                       "rbParameterAttitudeControl2.checked=true",
                       QStringLiteral("frmParameterOverviewL5.styleSheet=") + PendingFrame,
                       "frmParameterOverviewL2.styleSheet=", "frmParameterOverviewL0.styleSheet="};
    // The reverse case: current 1 checks option 5, and stored 3 frames option 2.
    QTest::newRow("row L stored 3")
            << QStringList() << QStringList{"10401=1/3"}
            << QStringList{"rbParameterAttitudeControl5.checked=true",
                           QStringLiteral("frmParameterOverviewL2.styleSheet=") + PendingFrame,
                           "frmParameterOverviewL5.styleSheet="};
    // In bank 3 stored 0 frames option 0, and current 5 leaves option 4's frame plain.
    QTest::newRow("bank 3 row L stored off")
            << QStringList() << QStringList{"12401=5/0"}
            << QStringList{QStringLiteral("frmParameterOverviewL0_3.styleSheet=") + PendingFrame,
                           "frmParameterOverviewL4_3.styleSheet="};
    QTest::newRow("row I stored 0 pending")
            << QStringList() << QStringList{"3051=2/0"}
            << QStringList{QStringLiteral("frmParameterOverviewI0.styleSheet=") + PendingFrame,
                           "frmParameterOverviewI2.styleSheet="};
    // The second report makes current equal stored, so the I0 frame loses its mark.
    QTest::newRow("row I written clears its mark")
            << QStringList() << QStringList{"3051=2/0", "3051=2"}
            << QStringList{
                       "frmParameterOverviewI0.styleSheet=", "frmParameterOverviewI2.styleSheet=",
                       "rbParameterThrottleResponse2.checked=true"};
    // The gain shows in both the spin box and its bar, and only the box carries the pending mark.
    QTest::newRow("pending gain") << QStringList() << QStringList{"11000=80/70"}
                                  << QStringList{"sb_cyclicGain_2.value=80",
                                                 "progressBar_8.value=80",
                                                 QStringLiteral("sb_cyclicGain_2.styleSheet=")
                                                         + Pending};
    // 255 tenths are truncated to 25.
    QTest::newRow("tilt truncated")
            << QStringList() << QStringList{"10411=255"} << QStringList{"sb_attitudeTilt.value=25"};
    // The definition caps the box at 40. QSpinBox clamps the 90 to 40, and option 5 stays
    // unchecked.
    QTest::newRow("value beyond the range shows the range's end")
            << QStringList{"10820:0..40/20"} << QStringList{"10820=90"}
            << QStringList{"sbParameterCyclicResponseCustomVal.value=40",
                           "rbParameterCyclicResponse5.checked=false"};
    // 0x25 checks level-before-turn and collective lock, and leaves cyclic lock unchecked.
    QTest::newRow("feature bits 0x25")
            << QStringList() << QStringList{"10402=37"}
            << QStringList{"cb_levelBeforeTurn.checked=true", "cb_cyclicLock.checked=false",
                           "cb_collectiveLock.checked=true"};
    // 16 checks only bank 3's cyclic lock.
    QTest::newRow("bank 3 feature bits")
            << QStringList() << QStringList{"12402=16"}
            << QStringList{"cb_levelBeforeTurn_3.checked=false", "cb_cyclicLock_3.checked=true",
                           "cb_collectiveLock_3.checked=false"};
    // A tenths definition is shown in whole units: 105, 605 and 305 become 10, 60 and 30, in the
    // box and its tooltip.
    QTest::newRow("tenths definition")
            << QStringList{"11411:105..605/305"} << QStringList()
            << QStringList{"sb_attitudeTilt_2.minimum=10", "sb_attitudeTilt_2.maximum=60",
                           "sb_attitudeTilt_2.value=30",
                           "sb_attitudeTilt_2.toolTip=Value: 10 - 60 (default: 30)"};
    // The gain's definition also sets its bar's maximum.
    QTest::newRow("gain definition sets its bar")
            << QStringList{"12400:0..80/40"} << QStringList()
            << QStringList{"progressBar_15.maximum=80", "sb_attitudeGain_fm3.value=40",
                           "sb_attitudeGain_fm3.toolTip=Value: 0 - 80 (default: 40)"};
    // Boost time's tooltip adds a line on what 0 ms means.
    QTest::newRow("boost time definition")
            << QStringList{"11413:0..5000/0"} << QStringList()
            << QStringList{"sb_boostTime_fm2.toolTip=Value: 0 - 5000 (default: 0)\n"
                           "When set to \"0 ms\" boost is disabled!"};
}

// Setting a control from the unit's value re-enters its write handler; nothing may reach the
// data set or the unit.
void tst_TYPlusFBLv50Banks::unitValuesShowWithoutWriting()
{
    QFETCH(QStringList, definitions);
    QFETCH(QStringList, reported);
    QFETCH(QStringList, looks);
    // Taken before anything is shown, so any request sent while showing changes the count.
    const int requests = m_unit->sim().requestCount();
    // Definitions go first, so the ranges are in place before values are clamped or truncated.
    for (const QString &report : definitions)
        emit device()->entryDefinitionChanged(definition(report));
    report(reported);
    verifyLooks(page(), looks);
    QCOMPARE(pendingChanges(), QStringList());
    // Nothing may reach the unit either, not only the data set.
    QCOMPARE(m_unit->sim().requestCount(), requests);
}

void tst_TYPlusFBLv50Banks::attitudeModeEnablesSpecialParameters_data()
{
    QTest::addColumn<int>("bank");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("disabled");

    // Each bank gets seven rows, one per mode in the order below, named like "bank 2 mode 3".
    for (int bank = 1; bank <= 3; ++bank) {
        const SpecialParameters p = specialParameters(bank);
        const QStringList all = p.rescueOnly + p.aboveAngular + p.withPitch + p.angularOnly;
        // A row's disabled list is every special parameter of the bank that its enabled list
        // leaves out.
        auto row = [&](int mode, const QStringList &enabled) {
            QStringList disabled = all;
            for (const QString &name : enabled)
                disabled.removeAll(name);
            QTest::addRow("bank %d mode %d", bank, mode) << bank << mode << enabled << disabled;
        };
        // Mode 0 enables none of them.
        row(0, {});
        row(1, p.angularOnly);
        row(2, p.rescueOnly + p.aboveAngular);
        row(3, p.rescueOnly + p.aboveAngular + p.withPitch);
        row(4, p.aboveAngular);
        row(5, p.aboveAngular + p.withPitch);
        // -1 is no listed mode, and the row expects the same as mode 4.
        row(-1, p.aboveAngular);
    }
}

void tst_TYPlusFBLv50Banks::attitudeModeEnablesSpecialParameters()
{
    QFETCH(int, bank);
    QFETCH(int, mode);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, disabled);
    // Every special parameter on first, so each one the mode leaves off shows.
    report({QStringLiteral("%1=3").arg(10401 + (bank - 1) * 1000),
            QStringLiteral("%1=1").arg(10401 + (bank - 1) * 1000),
            QStringLiteral("%1=%2").arg(10401 + (bank - 1) * 1000).arg(mode)});
    // Each name in the bank's lists is checked, either as enabled or as disabled.
    verifyLooks(page(), suffixed(enabled, ":enabled") + suffixed(disabled, ":disabled"));
    // Bank 1's pitch belongs to its adjust step alone.
    verifyLooks(page(), {"sb_attitudePitch:disabled"});
}

void tst_TYPlusFBLv50Banks::bankSwitchingState_data()
{
    QTest::addColumn<QStringList>("reported");
    QTest::addColumn<QStringList>("looks");
    // The arguments of bankSwitchActive, one per emission, in order.
    QTest::addColumn<QList<bool>>("signalled");

    const QStringList contents = {"frmParameterOverviewContent_3", "frmParameterOverviewContent_4",
                                  "frmParameterOverviewContent_5", "frmParameterOverviewContent_6",
                                  "fmr_bankSwitchParameters_fm_1"};
    const QStringList notices = {"frm_paramsBank2NotAccessible", "frm_paramsBank3NotAccessible"};
    const QStringList gains = {"lbl_attitudeGain",     "sb_attitudeGain",     "progressBar_13",
                               "lbl_attitudeGain_fm2", "sb_attitudeGain_fm2", "progressBar_14",
                               "lbl_attitudeGain_fm3", "sb_attitudeGain_fm3", "progressBar_15"};
    const QStringList gainNotices = {"lbl_attitudeDeactivated_fm_1", "lbl_attitudeDeactivated_fm_2",
                                     "lbl_attitudeDeactivated_fm_3"};

    // Off: the bank contents locked, the notices shown, and the button offering to switch bank
    // switching on.
    QTest::newRow("off") << QStringList{"2000=4", "2500=0"}
                         << suffixed(contents, ":disabled") + suffixed(notices, ":shown")
                    + QStringList{"pb_activateBankSwitch.text=Activate",
                                  "pb_activateBankSwitch:enabled"}
                         << QList<bool>{false};
    QTest::newRow("on") << QStringList{"2000=4", "2500=4"}
                        << suffixed(contents, ":enabled") + suffixed(notices, ":hidden")
                    + QStringList{"pb_activateBankSwitch.text=Disable"}
                        << QList<bool>{true};
    // 2500 at 4 locks all three banks' gain controls and shows their notices.
    QTest::newRow("AttitudeControl channel of its own locks the gains")
            << QStringList{"2000=4", "2500=4"}
            << suffixed(gains, ":disabled") + suffixed(gainNotices, ":shown") << QList<bool>{true};
    // 2500 at 5 frees the gains and hides the notices.
    QTest::newRow("AttitudeControl without a channel frees the gains")
            << QStringList{"2000=4", "2500=5"}
            << suffixed(gains, ":enabled") + suffixed(gainNotices, ":hidden") << QList<bool>{true};
    // After the "on" reports, 2000 at 8 and 2500 at 1 must not relock the banks. The signal stays
    // a single true, so these reports emit nothing more.
    QTest::newRow("standard receiver leaves the banks as they were")
            << QStringList{"2000=4", "2500=4", "2000=8", "2500=1"}
            << suffixed(contents, ":enabled") + suffixed(notices, ":hidden")
                    + suffixed(gains, ":disabled")
                    + QStringList{"pb_activateBankSwitch.text=Disable"}
            << QList<bool>{true};
}

void tst_TYPlusFBLv50Banks::bankSwitchingState()
{
    QFETCH(QStringList, reported);
    QFETCH(QStringList, looks);
    QFETCH(QList<bool>, signalled);
    // The spy exists before any report, so it catches every emission the reports cause.
    QSignalSpy active(page(), SIGNAL(bankSwitchActive(bool)));
    report(reported);
    verifyLooks(page(), looks);
    QList<bool> emitted;
    // Only the first argument of each emission is kept, in emission order.
    for (const QList<QVariant> &arguments : qAsConst(active))
        emitted << arguments.at(0).toBool();
    QCOMPARE(emitted, signalled);
}

// The public slot opens or locks the bank tabs without the button or the main view's state.
void tst_TYPlusFBLv50Banks::bankSwitchSlotSetsTheTabsAlone()
{
    // Bank switching off, so the slot below has locked tabs to open.
    report({"2000=4", "2500=0"});
    // Created after the reports, so only the slot calls could emit.
    QSignalSpy active(page(), SIGNAL(bankSwitchActive(bool)));
    // invokeMethod returns false if the page has no invokable method by that name.
    QVERIFY(QMetaObject::invokeMethod(page(), "setBankSwitchEnabled", Q_ARG(bool, true)));
    // The tabs open while the button keeps "Activate", because the slot leaves the button alone.
    verifyLooks(page(),
                {"frm_paramsBank2NotAccessible:hidden", "frm_paramsBank3NotAccessible:hidden",
                 "frmParameterOverviewContent_5:enabled", "fmr_bankSwitchParameters_fm_1:enabled",
                 "pb_activateBankSwitch.text=Activate"});
    QVERIFY(QMetaObject::invokeMethod(page(), "setBankSwitchEnabled", Q_ARG(bool, false)));
    verifyLooks(page(),
                {"frm_paramsBank3NotAccessible:shown", "frmParameterOverviewContent_4:disabled"});
    // Neither slot call emits the signal or writes.
    QCOMPARE(active.count(), 0);
    QVERIFY(pendingChanges().isEmpty());
}

// The unit holds 0x09 (AttitudeControl and aux without channels): the button switches bank
// switching on with one write and waits for the unit's answer.
void tst_TYPlusFBLv50Banks::bankSwitchButtonTogglesOneBit()
{
    // A unit of its own, because this case writes through to the unit and must not change the
    // shared unit's profile.
    std::unique_ptr<Fbl50Unit> unit = unitWithSetupPage([](SimProfile &profile) {
        for (SimParameter &parameter : profile.application->parameters) {
            if (parameter.id == 2500)
                parameter.value = 0x09;
        }
    });
    QVERIFY(unit->start());
    QWidget *setupPage = unit->mainView();
    // Autostore is on here, unlike on the shared unit, so the click's change is sent to the unit.
    unit->device()->findChild<ZVData *>()->setAutostore(true);
    auto *button = setupPage->findChild<QPushButton *>(QStringLiteral("pb_activateBankSwitch"));
    QCOMPARE(button->text(), QStringLiteral("Activate"));
    verifyLooks(setupPage, {"frm_paramsBank2NotAccessible:shown"});
    QSignalSpy active(setupPage, SIGNAL(bankSwitchActive(bool)));
    // Clearing here keeps the setup's requests out of the count below.
    unit->sim().clearRequests();

    button->click();
    // The button stays disabled until the unit answers.
    QVERIFY(!button->isEnabled());
    // 0x09 becomes 0x0D: one bit is added and the others are kept.
    QCOMPARE(unit->device()->findChild<ZVData *>()->entryById(2500).value(), 0x0D);
    // Up to five seconds for the simulated answer.
    QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled(), 5000);
    QCOMPARE(button->text(), QStringLiteral("Disable"));
    QCOMPARE(active.count(), 1);
    QCOMPARE(active.at(0).at(0).toBool(), true);
    verifyLooks(setupPage,
                {"frm_paramsBank2NotAccessible:hidden", "frmParameterOverviewContent_3:enabled"});
    quint16 stored = 0;
    // Reads the value from the simulator's own state, not from the page's data set.
    unit->sim().withState([&](SimUnitState &state) {
        stored = state.parameters().value(2500); // the unit addresses it by its id
    });
    QCOMPARE(stored, quint16(0x0D));
    // Exactly one write reaches the unit for the click.
    QCOMPARE(writeRequests(unit->sim().requests()), 1);
}

void tst_TYPlusFBLv50Banks::presetIsWrittenAtOnce()
{
    report({"2000=4", "2500=4"});
    // Only requests made by the click remain to be matched.
    m_unit->sim().clearRequests();
    auto *option
            = page()->findChild<QAbstractButton *>(QStringLiteral("rbParameterControlBehavior2_3"));
    option->click();
    // Written before the click returns: no change waits for autostore.
    QCOMPARE(menuRequests(m_unit->sim().requests(), SetPreset), QStringList{"04031901"});
    // The option stays checked, and with nothing pending cleanup has nothing to undo.
    QVERIFY(option->isChecked());
    QVERIFY(pendingChanges().isEmpty());
}

void tst_TYPlusFBLv50Banks::adjustStepOpensAndLeavesThePitchPoint()
{
    auto *adjust = page()->findChild<QPushButton *>(QStringLiteral("pbAdjust_ParameterMenuM"));
    const QStringList frames
            = {"frmParameterOverviewM1", "frmParameterOverviewM2", "frmParameterOverviewM3"};
    // Only requests made by the clicks remain to be matched.
    m_unit->sim().clearRequests();

    adjust->click();
    // The first click sends one request to enter the point and waits for nothing more.
    QCOMPARE(menuRequests(m_unit->sim().requests(), EnterMenuPoint), QStringList{"00030c"});
    QCOMPARE(adjust->text(), QStringLiteral("Save"));
    // While the point is open, row M's frames are shown and bank 1's pitch box can be edited.
    verifyLooks(page(), suffixed(frames, ":shown") + QStringList{"sb_attitudePitch:enabled"});

    // The unit reports its point open before it can be left.
    const int polls = m_unit->sim().requestCount();
    // At least two more requests must follow before the second click.
    QTRY_VERIFY(m_unit->sim().requestCount() >= polls + 2);
    adjust->click();
    // Requests were not cleared between the clicks, so both show in order: the entry, then the
    // leave.
    QCOMPARE(menuRequests(m_unit->sim().requests(), EnterMenuPoint),
             (QStringList{"00030c", "000000"}));
    QCOMPARE(adjust->text(), QStringLiteral("Adjust"));
    // Leaving the point restores the row: its frames are hidden and the pitch box is disabled
    // again.
    verifyLooks(page(), suffixed(frames, ":hidden") + QStringList{"sb_attitudePitch:disabled"});
}

void tst_TYPlusFBLv50Banks::refusedPitchPointLeavesRowMAsItWas()
{
    const auto refusing = unitWithSetupPage([](SimProfile &profile) {
        // The profile's script for that menu point refuses it, so the page is never told the point
        // is open.
        profile.application->menuScripts[SimMenuPoint{3, 12}.key()].refused = true;
    });
    QVERIFY(refusing->start());
    QWidget *page = refusing->mainView();
    // The tabs unlock only after the unit reports ready, as in initTestCase.
    QTRY_VERIFY(
            page->findChild<QWidget *>(QStringLiteral("frmParameterOverviewContent"))->isEnabled());
    auto *adjust = page->findChild<QPushButton *>(QStringLiteral("pbAdjust_ParameterMenuM"));
    const QStringList unchanged
            = QStringList{"frmParameterOverviewM1:hidden", "frmParameterOverviewM2:hidden",
                          "frmParameterOverviewM3:hidden", "sb_attitudePitch:disabled"};

    for (int click = 0; click < 2; ++click) {
        // Cleared on every pass, so each click's requests are checked alone.
        refusing->sim().clearRequests();
        adjust->click();
        // Not in the point, so a second click asks again rather than leaving it.
        QCOMPARE(menuRequests(refusing->sim().requests(), EnterMenuPoint), QStringList{"00030c"});
        // The text stays "Adjust" and the row stays as it was after each refused click.
        QCOMPARE(adjust->text(), QStringLiteral("Adjust"));
        verifyLooks(page, unchanged);
    }
}

void tst_TYPlusFBLv50Banks::linksSwitchToTheBanksPages_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("subview");
    // Each link label maps to the subview index the page must ask its parent to switch to.
    QTest::newRow("quick trim") << "lblParameterOverviewACustom" << 8;
    QTest::newRow("bank 1 control style") << "lblParameterOverviewBCustom" << 2;
    QTest::newRow("bank 2 control style") << "lblParameterOverviewBCustom_2" << 3;
    QTest::newRow("bank 3 control style") << "lblParameterOverviewBCustom_3" << 4;
    QTest::newRow("bank 1 revo-mix") << "lblParameterOverviewFCustom" << 5;
    QTest::newRow("bank 2 revo-mix") << "lblParameterOverviewFCustom_2" << 6;
    QTest::newRow("bank 3 revo-mix") << "lblParameterOverviewFCustom_3" << 7;
}

void tst_TYPlusFBLv50Banks::linksSwitchToTheBanksPages()
{
    QFETCH(QString, link);
    QFETCH(int, subview);
    // RecordingParent is built on the shared device and records, in switches, the subviews
    // requested of it.
    RecordingParent parent(device());
    // A separate page with that parent. The shared page is not used here, because it has no
    // recording parent.
    TYPlusFBLv50EasySetupView setupPage(device(), &parent);
    auto *label = setupPage.findChild<QLabel *>(link);
    QVERIFY(label);
    // Every label gets the same link text, so the label alone decides the subview.
    emit label->linkActivated(QStringLiteral("customControlBehavior"));
    // Exactly one switch, to the expected subview.
    QCOMPARE(parent.switches, QList<int>{subview});
}

void tst_TYPlusFBLv50Banks::languageChangeShowsRangesAgain()
{
    // A definition sent before the language change, so its tooltip has to be rebuilt.
    emit device()->entryDefinitionChanged(definition(QStringLiteral("10100:0..150/60")));
    report({"2000=4", "2500=4"});
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers the change at once, with no event loop, and the page rebuilds its texts
    // from the values it already holds.
    QCoreApplication::sendEvent(page(), &change);
    // The range survives the rebuild, and bank switching still reads as on.
    verifyLooks(page(),
                {"sb_tailGyroGain.toolTip=Value: 0 - 150 (default: 60)",
                 "pb_activateBankSwitch.text=Disable"});
    // Rebuilding the texts must not write.
    QCOMPARE(pendingChanges(), QStringList());
}

// The texts the page sets on the bank tabs, in German from the plug-in's catalogue.
void tst_TYPlusFBLv50Banks::germanTexts()
{
    // Gives bank 3's boost time a range, so its tooltip has numbers to translate.
    emit device()->entryDefinitionChanged(definition(QStringLiteral("12413:0..4000/500")));
    report({"2000=4", "2500=4"});
    QTranslator german;
    // load returns false when the built catalogue is missing.
    QVERIFY(german.load(buildPath(QStringLiteral(TYPLUS_CATALOGUE))));
    QCoreApplication::installTranslator(&german);
    QEvent change(QEvent::LanguageChange);
    // The page retranslates only when this event arrives. Installing the translator alone does not
    // change its texts.
    QCoreApplication::sendEvent(page(), &change);
    auto *adjust = page()->findChild<QPushButton *>(QStringLiteral("pbAdjust_ParameterMenuM"));
    // Enters the pitch point, so the button shows its "Save" text for capture.
    adjust->click();
    // The texts are captured while German is active and compared only after English is restored,
    // so a failed compare still leaves later cases in English.
    const QString adjustText = adjust->text();
    const QString bankSwitchText
            = page()->findChild<QPushButton *>(QStringLiteral("pb_activateBankSwitch"))->text();
    const QString boostTimeTip
            = page()->findChild<QWidget *>(QStringLiteral("sb_boostTime_fm3"))->toolTip();
    // Leaves the point again, so row M is back as the other cases expect.
    adjust->click();
    QCoreApplication::removeTranslator(&german);
    // Retranslates to the default language after the translator is removed.
    QCoreApplication::sendEvent(page(), &change);

    QCOMPARE(adjustText, QStringLiteral("Speichern"));
    QCOMPARE(bankSwitchText, QStringLiteral("Deaktivieren"));
    QCOMPARE(boostTimeTip,
             QStringLiteral("Wert: 0 - 4000 (Vorgabe: 500)\n"
                            "Bei \"0 ms\" ist der Boost abgeschaltet!"));
}

SERIAL_TEST_MAIN(tst_TYPlusFBLv50Banks)

#include "tst_typlusfblv50banks.moc"
