/*
 * Tests the FBL 5.0 setup page against a simulated unit that most tests share, started once in
 * initTestCase with scripted prompts installed. Tests that need an edited profile, or that restart
 * the unit, build their own Fbl50Unit. The data-driven tests emit status packets, entries or
 * presets on the device's signals and check the widgets through verifyShown's small string forms.
 * showOnNewPage also compares the simulator's request count before and after, so a reported value
 * must be shown without anything being sent back. The remaining tests click buttons and check
 * restore-point files, the developer table, the reset frames and the switch to the personalisation
 * view.
 */
#include "fbl50unit.h"
#include "scriptedprompts.h"
#include "serialtestmain.h"

#include <restorepointlistwidget.h>
#include <typlusfblv50easysetupview.h>
#include <zvdata.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

namespace {

using Entries = QList<QPair<int, int>>;             // (id, current value), in the order they arrive
using Presets = QList<QPair<QPair<int, int>, int>>; // ((menu, point), value)

// Warns with the name when nothing is found and returns null. verifyShown turns that null into a
// failed expectation; the other callers dereference the result directly.
QWidget *widget(const QWidget *page, const QString &name)
{
    auto *found = page->findChild<QWidget *>(name);
    if (!found)
        qWarning("no widget %s", qPrintable(name));
    return found;
}

// "name=text", "name:shown", "name:hidden", "name:enabled", "name:disabled", "name:checked" or
// "name:unchecked", as a user sees the widget.
void verifyShown(const QWidget *page, const QStringList &expectations)
{
    for (const QString &expectation : expectations) {
        // An '=' after position 0 makes the item a text check on a QLabel. Any other item takes
        // the name:state form.
        const int equals = expectation.indexOf(QLatin1Char('='));
        if (equals > 0) {
            auto *label = qobject_cast<QLabel *>(widget(page, expectation.left(equals)));
            QVERIFY2(label, qPrintable(expectation));
            QCOMPARE(label->text(), expectation.mid(equals + 1));
            continue;
        }
        // Splits the item into the widget name and the state word.
        const QStringList parts = expectation.split(QLatin1Char(':'));
        QWidget *found = widget(page, parts.at(0));
        QVERIFY2(found, qPrintable(expectation));
        const QString &state = parts.at(1);
        auto *button = qobject_cast<QAbstractButton *>(found);
        // Enabled as the page set the widget itself, whatever its frame.
        const bool disabled = found->testAttribute(Qt::WA_ForceDisabled);
        // A state word outside the six named ones counts as unchecked. Both checked and unchecked
        // fail for a widget that is not a button; for example, 'lblX:checked' on a QLabel gives
        // false.
        const bool holds = state == QLatin1String("shown") ? !found->isHidden()
                : state == QLatin1String("hidden")         ? found->isHidden()
                : state == QLatin1String("enabled")        ? !disabled
                : state == QLatin1String("disabled")       ? disabled
                : state == QLatin1String("checked")        ? button && button->isChecked()
                                                           : button && !button->isChecked();
        QVERIFY2(holds, qPrintable(expectation));
    }
}

} // namespace

// Registers the two aliases, so QTest data columns and QFETCH can hold them.
Q_DECLARE_METATYPE(Entries)
Q_DECLARE_METATYPE(Presets)

// The FBL 5.0 setup page's frame on a simulated unit: start-up gating, the receiver rows, the
// presets of menu points, the overview, restore points and the developer table.
class tst_TYPlusFBLv50EasySetupView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void startUpGating_data();
    void startUpGating();
    void receiverRows_data();
    void receiverRows();
    void presets_data();
    void presets();
    void overviewShowsTheUnit();
    void betaFirmwareIsMarked();
    void restorePointIsWrittenAndListed();
    void restorePointIsRefusedWhilePending();
    void developerTableHidesUnnamedRows();
    void developerResetSendsOneCommand_data();
    void developerResetSendsOneCommand();
    void customizeLinkShowsThePersonalisationPage();
    void unitWithoutSkipBitsShowsItsChannels();

private:
    FBLv50Device *device() const { return m_unit->device(); }
    // What the unit reports reaches a new page, which shows it and sends nothing back.
    void showOnNewPage(const std::function<void()> &report, const QStringList &shown);

    // The shared unit of all tests that do not build their own. restorePointIsRefusedWhilePending
    // undoes its pending value, so the tests after it see no pending entry.
    std::unique_ptr<Fbl50Unit> m_unit;
    // Created once for the test object. restorePointIsWrittenAndListed expects exactly one file in
    // it.
    QTemporaryDir m_restorePoints;
    ScriptedPrompts *m_prompts = nullptr; // owned by ZVDevicePrompts
};

void tst_TYPlusFBLv50EasySetupView::initTestCase()
{
    // Test mode sends QStandardPaths lookups to test locations instead of the user's own.
    QStandardPaths::setTestModeEnabled(true);
    m_prompts = new ScriptedPrompts;
    // The prompts are installed before the unit starts and removed only after the unit is
    // destroyed in cleanupTestCase.
    ZVDevicePrompts::setInstance(m_prompts);
    m_unit = std::make_unique<Fbl50Unit>();
    QVERIFY(m_unit->start());
}

void tst_TYPlusFBLv50EasySetupView::cleanupTestCase()
{
    // Reverses initTestCase: the unit goes first, then the prompt instance is cleared.
    m_unit.reset();
    ZVDevicePrompts::setInstance(nullptr);
}

void tst_TYPlusFBLv50EasySetupView::showOnNewPage(const std::function<void()> &report,
                                                  const QStringList &shown)
{
    // The page is built before report runs, so it receives the signals. Requests are counted after
    // the page exists, so reads made while building it are not included.
    TYPlusFBLv50EasySetupView page(device(), nullptr);
    const int requestsBefore = m_unit->sim().requestCount();
    report();
    verifyShown(&page, shown);
    // An equal count means that showing the report sent nothing to the unit.
    QCOMPARE(m_unit->sim().requestCount(), requestsBefore);
}

void tst_TYPlusFBLv50EasySetupView::startUpGating_data()
{
    QTest::addColumn<QByteArrayList>("packets");
    QTest::addColumn<QStringList>("shown");

    // The state of each widget while start-up is not complete. frmControlOverviewBox is absent
    // because each row adds its own state for it.
    const QStringList locked = {"frm_setupwizard:hidden",
                                "frm_basicSetupNotAccessible:shown",
                                "frm_paramsBank1NotAccessible:shown",
                                "frm_fftNoAccessible:shown",
                                "frmSetupOverviewContent:disabled",
                                "frmParameterOverviewContent:disabled",
                                "frmParameterOverviewContent_2:disabled",
                                "frmParameterOverviewBox_2:disabled",
                                "frmParameterOverviewBox_3:disabled",
                                "frmGovernorSetupBox:disabled",
                                "frmFftContent:disabled"};
    // Differs from locked in every entry: the wizard is shown and all frames are enabled,
    // including the control overview.
    const QStringList open = {"frm_setupwizard:shown",
                              "frmControlOverviewBox:enabled",
                              "frm_basicSetupNotAccessible:hidden",
                              "frm_paramsBank1NotAccessible:hidden",
                              "frm_fftNoAccessible:hidden",
                              "frmSetupOverviewContent:enabled",
                              "frmParameterOverviewContent:enabled",
                              "frmParameterOverviewContent_2:enabled",
                              "frmParameterOverviewBox_2:enabled",
                              "frmParameterOverviewBox_3:enabled",
                              "frmGovernorSetupBox:enabled",
                              "frmFftContent:enabled"};
    // Turns hex text into packets; an empty string gives the empty packet used by the last row.
    auto hex = [](std::initializer_list<const char *> packets) {
        QByteArrayList list;
        for (const char *packet : packets)
            list << QByteArray::fromHex(packet);
        return list;
    };
    // Packets are emitted in order. The rows named "leaves" check that a later packet keeps the
    // state set by the earlier one.
    QTest::newRow("power-up") << hex({"00"})
                              << locked + QStringList{"frmControlOverviewBox:disabled"};
    QTest::newRow("sensor init") << hex({"20", "01"})
                                 << locked + QStringList{"frmControlOverviewBox:disabled"};
    // Only here does the control overview become enabled while the rest stays locked.
    QTest::newRow("radio init") << hex({"02"})
                                << locked + QStringList{"frmControlOverviewBox:enabled"};
    QTest::newRow("ready") << hex({"00", "2000000000"}) << open;
    QTest::newRow("state 3") << hex({"00", "03"}) << open;
    QTest::newRow("state 200") << hex({"00", "C8"}) << open;
    QTest::newRow("menu open leaves power-up")
            << hex({"00", "210100"}) << locked + QStringList{"frmControlOverviewBox:disabled"};
    QTest::newRow("menu open leaves ready") << hex({"20", "2102050102"}) << open;
    QTest::newRow("empty leaves power-up")
            << hex({"00", ""}) << locked + QStringList{"frmControlOverviewBox:disabled"};
}

void tst_TYPlusFBLv50EasySetupView::startUpGating()
{
    QFETCH(QByteArrayList, packets);
    QFETCH(QStringList, shown);
    TYPlusFBLv50EasySetupView page(device(), nullptr);
    // Emits each packet straight on the device's signal; the simulator sends nothing.
    for (QByteArray packet : packets)
        emit device()->systemStatusUpdated(packet);
    verifyShown(&page, shown);
}

// The unit's data set holds channels 0 to 8 for 2010 to 2018 and no skipped function; the
// entries of a row arrive on top of that.
void tst_TYPlusFBLv50EasySetupView::receiverRows_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QStringList>("shown");

    const QStringList typeLabels = {"lblControlSetup_rxTypeSat", "lblControlSetup_rxTypeAi",
                                    "lblControlSetup_rxTypeDi", "lblControlSetup_rxTypeStd"};
    // With shownIndex -1, all four type labels are expected hidden, as the rows for receiver types
    // 0 and 9 need.
    auto onlyType = [&](int shownIndex) {
        QStringList expectations;
        for (int i = 0; i < typeLabels.size(); ++i)
            expectations << typeLabels.at(i) + (i == shownIndex ? ":shown" : ":hidden");
        return expectations;
    };
    const QStringList governorUsable = {"rbSetupGovType_noGov:enabled",
                                        "rbSetupGovType_E:enabled",
                                        "rbSetupGovType_N:enabled",
                                        "label_70:hidden",
                                        "lbl_governorNotAccessible:hidden",
                                        "frmGovernorOverviewContent:enabled",
                                        "frmGovernorOverviewContent_2:enabled",
                                        "rbParameterThrottleResponse0:enabled",
                                        "sbParameterBailoutSpoolupCustomVal:enabled"};
    const QStringList governorLocked = {"rbSetupGovType_noGov:disabled",
                                        "rbSetupGovType_E:disabled",
                                        "rbSetupGovType_N:disabled",
                                        "label_70:shown",
                                        "lbl_governorNotAccessible:shown",
                                        "frmGovernorOverviewContent:disabled",
                                        "frmGovernorOverviewContent_2:disabled",
                                        "rbParameterThrottleResponse0:disabled",
                                        "rbParameterInitialSpoolupRate5:disabled",
                                        "rbParameterBailoutSpoolupRate1:disabled",
                                        "sbParameterInitialSpoolupRateCustomVal:disabled"};

    // Only this satellite row also checks that the governor controls are usable.
    QTest::newRow("satellite 1") << Entries{{2000, 1}} << onlyType(0) + governorUsable;
    QTest::newRow("satellite 2") << Entries{{2000, 2}} << onlyType(0);
    // Channels show one higher than the entry: 0 for 2010 shows 1, and 15 for 2015 shows 16.
    QTest::newRow("SPPM, channels one higher") << Entries{{2000, 3}, {2010, 0}, {2015, 15}}
                                               << onlyType(1)
                    + QStringList{"lblControlPitchChannel=1", "lblControlThrottleChannel=16"};
    QTest::newRow("serial 4") << Entries{{2000, 4}} << onlyType(2);
    QTest::newRow("serial 7") << Entries{{2000, 7}} << onlyType(2);
    QTest::newRow("receiver type 0") << Entries{{2000, 0}} << onlyType(-1);
    QTest::newRow("receiver type 9") << Entries{{2000, 9}} << onlyType(-1);
    // Entries after 2000=8 still leave their rows empty, including a second failsafe value of 40.
    // The governor controls are locked.
    QTest::newRow("standard receiver empties the rows")
            << Entries{{2010, 2}, {2050, 30}, {2000, 8}, {2011, 4},
                       {2016, 3}, {2050, 40}, {2500, 8}, {2018, 5}}
            << onlyType(3) + governorLocked
                    + QStringList{"lblControlPitchChannel=",
                                  "lblControlAileronChannel=",
                                  "lblControlAuxChannel=",
                                  "pb_skipAuxChannel:hidden",
                                  "lblThrottleFailsafe=",
                                  "lblControlAttitudeChannel=",
                                  "lbl_attitudeDeactivated_fm_1:hidden"};
    // After a switch back from the standard receiver, the rows fill again: 2012=4 shows 5, the
    // failsafe shows 40 as sent, and the governor is usable.
    QTest::newRow("another receiver after a standard one")
            << Entries{{2000, 8}, {2000, 5}, {2012, 4}, {2050, 40}}
            << onlyType(2) + governorUsable
                    + QStringList{"lblControlElevatorChannel=5", "lblThrottleFailsafe=40"};
    // 0x8 marks aux as not used and hides its skip button. The governor and attitude rows keep the
    // data set's channels, shown as 8 and 9.
    QTest::newRow("aux skipped") << Entries{
            {2500, 0x8}} << QStringList{"lblControlAuxChannel=not used", "pb_skipAuxChannel:hidden",
                                        "lblControlGovernorChannel=8",   "pb_skipGovChannel:shown",
                                        "lblControlAttitudeChannel=9",   "pb_skipAttChannel:shown"};
    // 0x3 marks governor and attitude as not used; aux keeps channel 7, and the attitude warnings
    // stay hidden.
    QTest::newRow("governor and attitude skipped")
            << Entries{{2500, 0x3}}
            << QStringList{"lblControlAuxChannel=7",
                           "pb_skipAuxChannel:shown",
                           "lblControlGovernorChannel=not used",
                           "pb_skipGovChannel:hidden",
                           "lblControlAttitudeChannel=not used",
                           "pb_skipAttChannel:hidden",
                           "lbl_attitudeDeactivated_fm_1:hidden",
                           "lbl_attitudeDeactivated_fm_3:hidden"};
    // Attitude channel 2 shows as 3, and the warning of each of the three flight modes appears.
    QTest::newRow("attitude channel assigned")
            << Entries{{2018, 2}}
            << QStringList{"lblControlAttitudeChannel=3", "pb_skipAttChannel:shown",
                           "lbl_attitudeDeactivated_fm_1:shown",
                           "lbl_attitudeDeactivated_fm_2:shown",
                           "lbl_attitudeDeactivated_fm_3:shown"};
    QTest::newRow("failsafe without offset")
            << Entries{{2050, 35}} << QStringList{"lblThrottleFailsafe=35"};
}

void tst_TYPlusFBLv50EasySetupView::receiverRows()
{
    QFETCH(Entries, entries);
    QFETCH(QStringList, shown);
    showOnNewPage(
            [&] {
                // Each entry is emitted with its id also as the second field, 0 and 0xFFFF as the
                // next two, 0 after them and the row's value last.
                for (const auto &entry : entries)
                    emit device()->entryChanged(ZVDataEntry(quint16(entry.first),
                                                            quint16(entry.first), 0, 0xFFFF, 0,
                                                            entry.second));
            },
            shown);
}

// Each preset is ((menu, point), value) and is emitted in order, so a later value for the same
// point replaces an earlier one.
void tst_TYPlusFBLv50EasySetupView::presets_data()
{
    QTest::addColumn<Presets>("presets");
    QTest::addColumn<QStringList>("shown");

    const QStringList bank1Styles = {"rbParameterControlBehavior1", "rbParameterControlBehavior2",
                                     "rbParameterControlBehavior3", "rbParameterControlBehavior4",
                                     "rbParameterControlBehavior5"};
    auto all = [](const QStringList &names, const char *state) {
        QStringList expectations;
        for (const QString &name : names)
            expectations << name + QLatin1String(state);
        return expectations;
    };
    const QStringList inverted = {"rbParameterTailZizeZod2_2", "rbParameterTailZizeZod3_2",
                                  "rbParameterTailZizeZod2_3", "rbParameterTailZizeZod3_3"};
    const QStringList normal = {"rbParameterTailZizeZod4_2", "rbParameterTailZizeZod5_2",
                                "rbParameterTailZizeZod4_3", "rbParameterTailZizeZod5_3"};
    const QStringList off = {"rbParameterTailZizeZod1_2", "rbParameterTailZizeZod1_3"};

    QTest::newRow("control style bank 1") << Presets{{{3, 1}, 2}}
                                          << QStringList{"rbParameterControlBehavior3:checked",
                                                         "rbParameterControlBehavior1:unchecked"};
    // 7 matches none of the five styles, so the check set by the earlier 2 is cleared too.
    QTest::newRow("unknown value unchecks the row")
            << Presets{{{3, 1}, 2}, {{3, 1}, 7}} << all(bank1Styles, ":unchecked");
    QTest::newRow("control style banks 2 and 3")
            << Presets{{{3, 22}, 0}, {{3, 25}, 4}}
            << QStringList{"rbParameterControlBehavior1_2:checked",
                           "rbParameterControlBehavior5_3:checked"};
    QTest::newRow("swashplate mixer")
            << Presets{{{2, 6}, 1}}
            << QStringList{"rbSetupSwashMixer2:checked", "rbSetupSwashMixer1:unchecked"};
    // Value 1 at point 5 enables the inverted options of banks 2 and 3 and disables their normal
    // ones. It also checks bank 1's second tail option; the next row's value 4 does the reverse.
    QTest::newRow("bank 1 inverted") << Presets{{{3, 5}, 1}}
                                     << all(inverted, ":enabled") + all(normal, ":disabled")
                    + all(off, ":enabled") + QStringList{"rbParameterTailZizeZod2:checked"};
    QTest::newRow("bank 1 normal")
            << Presets{{{3, 5}, 4}}
            << all(inverted, ":disabled") + all(normal, ":enabled") + all(off, ":enabled");
    // A later 0 checks bank 1's off option, but the restriction set by 2 stays in place.
    QTest::newRow("bank 1 off keeps the restriction") << Presets{{{3, 5}, 2}, {{3, 5}, 0}}
                                                      << all(inverted, ":enabled")
                    + all(normal, ":disabled") + QStringList{"rbParameterTailZizeZod1:checked"};
    // Bank 2's point 23 checks an option that bank 1's value has already disabled.
    QTest::newRow("bank 2 checks a disabled option")
            << Presets{{{3, 5}, 1}, {{3, 23}, 4}}
            << QStringList{"rbParameterTailZizeZod5_2:checked",
                           "rbParameterTailZizeZod5_2:disabled"};
    // These points change no row: nothing is checked and every tail option stays enabled.
    QTest::newRow("points without a row")
            << Presets{{{3, 24}, 1}, {{3, 0}, 1}, {{2, 5}, 1}, {{1, 1}, 1}}
            << all(bank1Styles, ":unchecked") + all(off, ":unchecked")
                    + all(inverted + normal, ":enabled");
}

void tst_TYPlusFBLv50EasySetupView::presets()
{
    QFETCH(Presets, presets);
    QFETCH(QStringList, shown);
    showOnNewPage(
            [&] {
                for (const auto &preset : presets)
                    emit device()->presetChanged(preset.first, preset.second);
            },
            shown);
}

void tst_TYPlusFBLv50EasySetupView::overviewShowsTheUnit()
{
    TYPlusFBLv50EasySetupView page(device(), nullptr);
    // The expected values come from the shared unit's stored profile.
    QCOMPARE(static_cast<QLabel *>(widget(&page, "lblDevInfoFWVer"))->text(),
             QStringLiteral("5.0.4"));
    QCOMPARE(static_cast<QLabel *>(widget(&page, "lblDevInfoHWVer"))->text(),
             QStringLiteral("2.1"));
    auto *serial = static_cast<QLabel *>(widget(&page, "lblDevInfoSerial"));
    QCOMPARE(serial->text(), QStringLiteral("54590A01-50000000-000001A5"));
    // The serial must be shown as plain text, not as rich text.
    QCOMPARE(serial->textFormat(), Qt::PlainText);
    QCOMPARE(static_cast<QLabel *>(widget(&page, "lblRnDInfoSVNRevision"))->text(),
             QStringLiteral("2345"));
    auto *tabs = page.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    // Ten tabs remain, and the developer tab is not among them.
    QCOMPARE(tabs->count(), 10);
    QCOMPARE(tabs->indexOf(widget(&page, "tabRnD")), -1);
    auto *restorePoints = page.findChild<RestorePointListWidget *>();
    QCOMPARE(restorePoints->uniqueIdentifier(), QStringLiteral("54590A01-50000000-000001A5"));
    QCOMPARE(restorePoints->firmwareVersion(), QStringLiteral("5.0.4"));
    for (const char *hidden : {"pbAdjust_SetupMenu_A", "pbAdjust_SetupMenu_G"})
        QVERIFY(widget(&page, hidden)->isHidden());
    for (const char *enabled :
         {"rbParameterAttitudeControl0", "rb_70pitch", "pbAdjust_ParameterMenuM"})
        QVERIFY(widget(&page, enabled)->isEnabled());
}

void tst_TYPlusFBLv50EasySetupView::betaFirmwareIsMarked()
{
    // Only the features value differs from the default profile, and with it the version gains "
    // BETA".
    Fbl50Unit beta([](SimProfile &profile) { profile.application->features = 0x807; });
    QVERIFY(beta.start());
    TYPlusFBLv50EasySetupView page(beta.device(), nullptr);
    QCOMPARE(static_cast<QLabel *>(widget(&page, "lblDevInfoFWVer"))->text(),
             QStringLiteral("5.0.4 BETA"));
}

void tst_TYPlusFBLv50EasySetupView::restorePointIsWrittenAndListed()
{
    TYPlusFBLv50EasySetupView page(device(), nullptr);
    auto *list = page.findChild<RestorePointListWidget *>();
    list->setCustomStoragePath(m_restorePoints.path());
    QTest::mouseClick(
            static_cast<QAbstractButton *>(widget(&page, "btnBackupRestoreCreateRestorepoint")),
            Qt::LeftButton);
    // Checks both the number of raw files and the points parsed from them.
    const QStringList files = QDir(m_restorePoints.path()).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    const QList<RestorePoint> written = RestorePoint::loadAll(m_restorePoints.path());
    QCOMPARE(written.size(), 1);
    QCOMPARE(int(written.first().profile()), 1);
    QCOMPARE(written.first().uniqueIdentifier(), QStringLiteral("54590A01-50000000-000001A5"));
    auto *table = list->findChild<QTableView *>();
    QCOMPARE(table->model()->rowCount(), 1);
}

void tst_TYPlusFBLv50EasySetupView::restorePointIsRefusedWhilePending()
{
    QTemporaryDir folder;
    TYPlusFBLv50EasySetupView page(device(), nullptr);
    auto *list = page.findChild<RestorePointListWidget *>();
    list->setCustomStoragePath(folder.path());
    // Setting id 1000 leaves an entry pending. The click must write no file and must raise exactly
    // one failure prompt.
    device()->findChild<ZVData *>()->setValue(1000, 51);
    QTest::mouseClick(
            static_cast<QAbstractButton *>(widget(&page, "btnBackupRestoreCreateRestorepoint")),
            Qt::LeftButton);
    QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    QCOMPARE(m_prompts->failures.size(), 1);
    // Undoes the pending entry, so later tests on the shared unit start with none.
    device()->findChild<ZVData *>()->undoPendingEntries();
}

// The unit reports an id that the name table does not know.
void tst_TYPlusFBLv50EasySetupView::developerTableHidesUnnamedRows()
{
    // Inserts id 5000 before the first larger id, which keeps the list in id order.
    Fbl50Unit unit([](SimProfile &profile) {
        SimParameter unnamed;
        unnamed.id = unnamed.address = 5000;
        unnamed.max = 10;
        auto &parameters = profile.application->parameters;
        parameters.insert(std::find_if(parameters.begin(), parameters.end(),
                                       [](const SimParameter &p) { return p.id > 5000; }),
                          unnamed);
    });
    QVERIFY(unit.start());
    TYPlusFBLv50EasySetupView page(unit.device(), nullptr);
    auto *table = page.findChild<QTableView *>(QStringLiteral("tableViewRnDEEPROM"));
    const QAbstractItemModel *model = table->model();
    QVERIFY(model && model->rowCount() > 0);
    auto *tabs = page.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    // Makes tab 2 current before the column widths are read.
    tabs->setCurrentIndex(2);
    int unnamed = 0;
    // Each row is hidden exactly when its name column is empty, and at least one such row must
    // exist.
    for (int row = 0; row < model->rowCount(); ++row) {
        const bool named = !model->index(row, 0).data().toString().isEmpty();
        unnamed += named ? 0 : 1;
        QCOMPARE(table->isRowHidden(row), !named);
    }
    QVERIFY(unnamed > 0);
    QCOMPARE(table->columnWidth(0), 200);
    QCOMPARE(table->columnWidth(6), 300);
}

void tst_TYPlusFBLv50EasySetupView::developerResetSendsOneCommand_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("request");
    // The guard, then the action's letter complemented and plain.
    QTest::newRow("application") << "btnRnDResetToApplication"
                                 << QByteArray::fromHex("52564953AD52");
    QTest::newRow("bootloader") << "btnRnDResetToBootloader" << QByteArray::fromHex("52564953BD42");
    QTest::newRow("factory defaults")
            << "btnRnDResetToApplicationWithFactoryDefaults" << QByteArray::fromHex("52564953B946");
}

// The unit restarts, so each row has a unit of its own.
void tst_TYPlusFBLv50EasySetupView::developerResetSendsOneCommand()
{
    QFETCH(QString, button);
    QFETCH(QByteArray, request);
    Fbl50Unit unit;
    QVERIFY(unit.start());
    TYPlusFBLv50EasySetupView page(unit.device(), nullptr);
    unit.sim().clearRequests();
    static_cast<QAbstractButton *>(widget(&page, button))->click();
    QList<QByteArray> resets;
    // Collects the data of frames with command 0. Exactly one must be sent, equal to the row's
    // bytes.
    for (const SimRequest &sent : unit.sim().requests()) {
        if (sent.frame.command == 0)
            resets << sent.frame.data;
    }
    QCOMPARE(resets, QList<QByteArray>{request});
}

void tst_TYPlusFBLv50EasySetupView::customizeLinkShowsThePersonalisationPage()
{
    TYPlusFBLv50EasySetupView page(device(), nullptr);
    // Emits the link directly; the device's current widget must become the personalisation view.
    emit static_cast<QLabel *>(widget(&page, "lblCustomizeDevice"))
            ->linkActivated(QStringLiteral("#customize"));
    QWidget *shown = device()->currentWidget();
    QVERIFY(shown);
    QCOMPARE(shown->metaObject()->className(), "TYPlusPersonalizeView");
    // Calls restoreView by name; invokeMethod returns false if the page has no such invokable
    // method. The current widget must then change.
    QVERIFY(QMetaObject::invokeMethod(&page, "restoreView"));
    QVERIFY(device()->currentWidget() != shown);
}

// A unit that does not report FunctionSkipped skips nothing.
void tst_TYPlusFBLv50EasySetupView::unitWithoutSkipBitsShowsItsChannels()
{
    // Removes parameter 2500, so the unit reports no skip bits at all.
    Fbl50Unit unit([](SimProfile &profile) {
        auto &parameters = profile.application->parameters;
        parameters.erase(std::remove_if(parameters.begin(), parameters.end(),
                                        [](const SimParameter &p) { return p.id == 2500; }),
                         parameters.end());
    });
    QVERIFY(unit.start());
    TYPlusFBLv50EasySetupView page(unit.device(), nullptr);
    // Aux channel 3 and attitude channel 5 show one higher, with their skip buttons visible.
    emit unit.device()->entryChanged(ZVDataEntry(2016, 2016, 0, 15, 0, 3));
    emit unit.device()->entryChanged(ZVDataEntry(2018, 2018, 0, 15, 0, 5));
    verifyShown(&page,
                {"lblControlAuxChannel=4", "pb_skipAuxChannel:shown", "lblControlAttitudeChannel=6",
                 "pb_skipAttChannel:shown"});
}

SERIAL_TEST_MAIN(tst_TYPlusFBLv50EasySetupView)

#include "tst_typlusfblv50easysetupview.moc"
