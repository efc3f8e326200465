// The Tyrlin Plus FBL 4.1 and 4.2 setup pages on the real devices and their main views,
// against simulated units: what they show after the unit's first read, what one click
// writes to the unit, pending changes with autostore, undo and a language change, the
// gating of the governor and attitude-control settings, and input the pages must refuse.
#include "messagecapture.h"
#include "scriptedprompts.h"
#include "serialtestmain.h"
#include "setupclicks.h"
#include "simapplication.h"
#include "typing.h"
#include "typlussetupunit.h"

#include <restorepointlistwidget.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

// All slots share the scripted prompts; cleanup empties them after each slot so answers and
// failures do not carry over.
class tst_TYPlusFBLv4xPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void pagesBindEveryWidgetByName_data();
    void pagesBindEveryWidgetByName();
    void showsTheUnitsValuesAndWritesNothing();
    void clickIsWrittenOnceByAutostore();
    void rowsOfSeveralParametersAreOneWrite_data();
    void rowsOfSeveralParametersAreOneWrite();
    void pendingChangeTintsTheStoredOptionUntilUndone();
    void unansweredWriteStaysPending();
    void softStartChangesItsBitOnly();
    void tiltIsWrittenInTenths();
    void typedGearRatio_data();
    void typedGearRatio();
    void languageChangeShowsTheUnitsTextsAndWritesNothing();
    void governorGating_data();
    void governorGating();
    void attitudeModeEnablesItsSettings_data();
    void attitudeModeEnablesItsSettings();
    void gearRatioWithoutAPresetWritesNothing_data();
    void gearRatioWithoutAPresetWritesNothing();
    void valueOfNoOptionKeepsTheChecks();
    void missingParameterShowsTheErrorPanel();
    void loadedRestorePointWritesOnlyItsValues();
    void fblv41Differences();
    void unplugMidWriteLosesTheDevice();

private:
    // The prompts' owner is the framework.
    ScriptedPrompts *m_prompts = nullptr;
};

void tst_TYPlusFBLv4xPages::initTestCase()
{
    m_prompts = new ScriptedPrompts;
    ZVDevicePrompts::setInstance(m_prompts);
}

void tst_TYPlusFBLv4xPages::cleanup()
{
    // Only asked and failures are cleared; answer keeps whatever a slot set.
    m_prompts->asked.clear();
    m_prompts->failures.clear();
}

void tst_TYPlusFBLv4xPages::pagesBindEveryWidgetByName_data()
{
    QTest::addColumn<int>("generation");
    QTest::newRow("FBL 4.1") << int(Generation::FBLv41);
    QTest::newRow("FBL 4.2") << int(Generation::FBLv42);
}

// Every by-name slot finds its signal and every row its widget.
void tst_TYPlusFBLv4xPages::pagesBindEveryWidgetByName()
{
    QFETCH(int, generation);
    MessageCapture messages;
    TYPlusSetupUnit unit{Generation(generation)};
    QVERIFY(unit.start());
    // A row or slot whose widget the form lacks fails here by name.
    QVERIFY2(messages.warnings().isEmpty(), messages.warningText().constData());
    auto *tabs = unit.child<QTabWidget>("tabWidget");
    // The RnD tab exists as a child of the page but is not one of the seven tabs.
    QCOMPARE(tabs->count(), 7);
    QCOMPARE(tabs->indexOf(unit.child<QWidget>("tabRnD")), -1);
}

void tst_TYPlusFBLv4xPages::showsTheUnitsValuesAndWritesNothing()
{
    TYPlusSetupUnit unit;
    QVERIFY(unit.start());
    QVERIFY(unit.checked("rbSetupSwashFrequ1"));          // 110 = 1, the default
    QVERIFY(unit.checked("rbSetupTailPulse3"));           // 148 = 3
    QVERIFY(unit.checked("rbSetupGovType_E"));            // 247 = 1
    QVERIFY(unit.checked("rbParameterAttitudeControl5")); // 265 = 5
    QVERIFY(unit.checked("rbGearRatioCustom"));           // 249 = 750
    // In custom mode the integer list is off. The hundredths list shows "50" from 750, and the
    // field shows 270's 905 as "09.05".
    QVERIFY(!unit.child<QComboBox>("cmbGovernorF")->isEnabled());
    QCOMPARE(unit.child<QComboBox>("cmbGovernorGH")->currentText(), QStringLiteral("50"));
    QCOMPARE(unit.child<QLineEdit>("lineEditCustomGearRatio")->text(), QStringLiteral("09.05"));
    QCOMPARE(unit.child<QSpinBox>("sbSetupTailPulseCustomVal")->value(), 1520);
    QCOMPARE(unit.child<QSpinBox>("sbMaximumTilt")->value(), 45);
    QVERIFY(!unit.child<QCheckBox>("cb_noSoftstart")->isChecked()); // 193 = 3
    // A page that has only read the unit shows no tint and has nothing pending.
    QCOMPARE(unit.sheet("frmSetupOverviewB1"), QString());
    QCOMPARE(unit.data->pendingEntryCount(), 0);
    QCOMPARE(unit.writes(), 0);
}

void tst_TYPlusFBLv4xPages::clickIsWrittenOnceByAutostore()
{
    TYPlusSetupUnit unit;
    QVERIFY(unit.start());
    // The click changes the current value and tints the stored cell B1 at once. Autostore writes
    // later, so the QTRY waits up to 5000 ms for the pending list to empty, then expects exactly
    // one write and no tint left on B1 or B4.
    unit.data->setAutostore(true);
    unit.click("rbSetupSwashFrequ4"); // "165 Hz"
    QCOMPARE(unit.current(110), 4);
    QVERIFY(unit.checked("rbSetupSwashFrequ4"));
    QCOMPARE(unit.sheet("frmSetupOverviewB1"), CellTint);
    QCOMPARE(unit.writes(), 0);

    QTRY_COMPARE_WITH_TIMEOUT(unit.data->pendingEntryCount(), 0, 5000);
    QCOMPARE(unit.writes(), 1);
    QCOMPARE(unit.unitValue(110), qint16(4));
    QCOMPARE(unit.sheet("frmSetupOverviewB1"), QString());
    QCOMPARE(unit.sheet("frmSetupOverviewB4"), QString());
}

void tst_TYPlusFBLv4xPages::rowsOfSeveralParametersAreOneWrite_data()
{
    // The rows come from the shared setup-click helpers: a button name, plus the ids and values it
    // must write.
    addSetupClickColumns();
    addSharedSetupClicks();
}

void tst_TYPlusFBLv4xPages::rowsOfSeveralParametersAreOneWrite()
{
    QFETCH(QString, button);
    QFETCH(QList<quint16>, ids);
    QFETCH(QList<qint16>, values);
    TYPlusSetupUnit unit;
    QVERIFY(unit.start());
    // One click on a row of several parameters goes out as a single write holding every listed id.
    unit.click(button.toLatin1().constData());
    QVERIFY(unit.writeAll());
    QCOMPARE(unit.writes(), 1);
    for (int i = 0; i < ids.size(); ++i)
        QCOMPARE(unit.unitValue(ids.at(i)), values.at(i));
}

void tst_TYPlusFBLv4xPages::pendingChangeTintsTheStoredOptionUntilUndone()
{
    TYPlusSetupUnit unit;
    QVERIFY(unit.start());
    // Option 5 becomes current while 1 stays stored, so the tint marks C1, the stored cell, not
    // C5. Undo returns the check to 1, clears the tint, and writes nothing.
    unit.click("rbParameterSwashPitchingUp5"); // 213: stored 1
    QVERIFY(unit.checked("rbParameterSwashPitchingUp5"));
    QCOMPARE(unit.sheet("frmParameterOverviewC1"), CellTint);
    QCOMPARE(unit.sheet("frmParameterOverviewC5"), QString());

    unit.view->findChild<QAbstractButton *>(QStringLiteral("btnUndoPendingSettings"))->click();
    QVERIFY(unit.checked("rbParameterSwashPitchingUp1"));
    QCOMPARE(unit.sheet("frmParameterOverviewC1"), QString());
    QCOMPARE(unit.data->pendingEntryCount(), 0);
    QCOMPARE(unit.writes(), 0);
}

void tst_TYPlusFBLv4xPages::unansweredWriteStaysPending()
{
    TYPlusSetupUnit unit;
    QVERIFY(unit.start());
    unit.click("rbSetupSwashMixer5");
    // Every write of the working values goes unanswered for 100 tries. The device must swap its
    // view for another widget within 10 s, and the change stays pending: current 5, while the unit
    // keeps 3.
    unit.sim->addFault(
            SimFault(SimFault::NoAnswer).onCommand(SimAppCommand::WriteWorking).times(100));
    unit.data->writePendingEntries();
    QTRY_VERIFY_WITH_TIMEOUT(unit.device->currentWidget() != unit.view, 10000);
    QCOMPARE(unit.data->pendingEntryCount(), 1);
    QCOMPARE(unit.current(135), 5);
    QCOMPARE(unit.unitValue(135), qint16(3));
}

void tst_TYPlusFBLv4xPages::softStartChangesItsBitOnly()
{
    TYPlusSetupUnit unit;
    QVERIFY(unit.start());
    // Checking the box sets one bit: 3 becomes 7 (3 | 4). Unchecking returns it to 3, and the
    // other bits stay.
    unit.click("cb_noSoftstart");
    QCOMPARE(unit.current(193), 7);
    QVERIFY(unit.writeAll());
    QCOMPARE(unit.unitValue(193), qint16(7));
    unit.click("cb_noSoftstart");
    QCOMPARE(unit.current(193), 3);
}

void tst_TYPlusFBLv4xPages::tiltIsWrittenInTenths()
{
    TYPlusSetupUnit unit; // attitude mode 5: the tilt box is enabled
    QVERIFY(unit.start());
    auto *tilt = unit.child<QSpinBox>("sbMaximumTilt");
    QVERIFY(tilt->isEnabled());
    // The box is in whole degrees and the unit stores tenths, so 30 is written as 300.
    tilt->setValue(30);
    QVERIFY(unit.writeAll());
    QCOMPARE(unit.unitValue(273), qint16(300));
    QCOMPARE(tilt->value(), 30);
}

void tst_TYPlusFBLv4xPages::typedGearRatio_data()
{
    // "." is the mask's empty field. It fails to parse, so 270 keeps the unit's 905 and the field
    // shows "09.05".
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("written");
    QTest::addColumn<QString>("shown");
    QTest::newRow("9.5") << "9.5" << 950 << "09.50";
    QTest::newRow("12.") << "12." << 1200 << "12.00";
    QTest::newRow("nothing typed") << "." << 905 << "09.05";
}

void tst_TYPlusFBLv4xPages::typedGearRatio()
{
    QFETCH(QString, typed);
    TYPlusSetupUnit unit;
    QVERIFY(unit.start());
    auto *ratio = unit.child<QLineEdit>("lineEditCustomGearRatio");
    typeInto(ratio, typed);
    QTEST(unit.current(270), "written");
    QTEST(ratio->text(), "shown");
    // Typing a ratio leaves the mode at custom 750.
    QCOMPARE(unit.current(249), 750);
}

void tst_TYPlusFBLv4xPages::languageChangeShowsTheUnitsTextsAndWritesNothing()
{
    TYPlusSetupUnit unit;
    QVERIFY(unit.start());
    auto *ratio = unit.child<QLineEdit>("lineEditCustomGearRatio");
    const QString firmware = unit.child<QLabel>("lblDevInfoFWVer")->text();
    const QString toolTip = unit.child<QSpinBox>("sbSetupTailPulseCustomVal")->toolTip();
    QCOMPARE(toolTip, QStringLiteral("Value: 500 - 1600 (default: 1520)"));

    // The event is sent straight to the page without a translator, so all texts stay English.
    // Emitting editingFinished afterwards must not write the field's text back.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(unit.page(), &change);

    QCOMPARE(ratio->text(), QStringLiteral("09.05"));
    emit ratio->editingFinished();
    QCOMPARE(unit.child<QLabel>("lblDevInfoFWVer")->text(), firmware);
    QCOMPARE(unit.child<QSpinBox>("sbSetupTailPulseCustomVal")->toolTip(), toolTip);
    QCOMPARE(unit.data->pendingEntryCount(), 0);
    QCOMPARE(unit.writes(), 0);
}

void tst_TYPlusFBLv4xPages::governorGating_data()
{
    // 167 is the receiver value and 247 the governor type. Receiver 2 turns the electric row on.
    // The governor settings need that receiver and a governor type other than 0.
    QTest::addColumn<int>("receiver");
    QTest::addColumn<int>("governorType");
    QTest::addColumn<bool>("rowEnabled");
    QTest::addColumn<bool>("governorEnabled");
    QTest::newRow("electric, single line") << 2 << 1 << true << true;
    QTest::newRow("no governor type") << 2 << 0 << true << false;
    QTest::newRow("standard receiver") << 0 << 1 << false << false;
}

void tst_TYPlusFBLv4xPages::governorGating()
{
    QFETCH(int, receiver);
    QFETCH(int, governorType);
    // Without the governor feature: once 167 and 247 are reported, they alone decide.
    TYPlusSetupUnit unit(Generation::FBLv42, [=](SimApplicationImage &image) {
        image.features = 1;
        withValue(167, receiver)(image);
        withValue(247, governorType)(image);
    });
    QVERIFY(unit.start());
    QTEST(unit.child<QWidget>("frmSetupOverviewN_Electro")->isEnabled(), "rowEnabled");
    QTEST(unit.child<QWidget>("label_63")->isEnabled(), "rowEnabled");
    for (const char *name :
         {"frmGovernorOverviewE3", "frmGovernorOverviewF1", "label_127", "frmParameterOverviewJ2",
          "label_70", "sbCustomPGain", "pbCustomFFCyclic", "cb_noSoftstart"})
        QTEST(unit.child<QWidget>(name)->isEnabled(), "governorEnabled");
    // Never gated.
    QVERIFY(unit.child<QWidget>("frmParameterOverviewH2")->isEnabled());
}

void tst_TYPlusFBLv4xPages::attitudeModeEnablesItsSettings_data()
{
    QTest::addColumn<int>("mode");
    // One character per widget in the listed order: 'x' is enabled, '-' is disabled.
    QTest::addColumn<QString>("enabled"); // more pitch, no stick, pitch lock, tilt, its label
    QTest::newRow("off") << 0 << "-----";
    QTest::newRow("bail out rescue") << 1 << "xx---";
    QTest::newRow("bail out with pitch") << 2 << "xxx--";
    QTest::newRow("3D") << 3 << "-x---";
    QTest::newRow("3D with pitch") << 4 << "-xx--";
    QTest::newRow("trainer") << 5 << "---xx";
}

void tst_TYPlusFBLv4xPages::attitudeModeEnablesItsSettings()
{
    QFETCH(int, mode);
    // Only 265 is changed; every other parameter keeps the simulator's value.
    TYPlusSetupUnit unit(Generation::FBLv42, withValue(265, mode));
    QVERIFY(unit.start());
    QString enabled;
    for (const char *name :
         {"cbApplyMorePitch", "cbNoStickInput", "cbPitchLock", "sbMaximumTilt", "label_4"})
        enabled += unit.child<QWidget>(name)->isEnabled() ? QLatin1Char('x') : QLatin1Char('-');
    QTEST(enabled, "enabled");
}

void tst_TYPlusFBLv4xPages::gearRatioWithoutAPresetWritesNothing_data()
{
    // 1500 lies above the presets, so no mode is checked. 1203 falls between two presets and
    // checks Preset. Either way both lists are empty.
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("presetMode");
    QTest::newRow("above the presets") << 1500 << false;
    QTest::newRow("between two presets") << 1203 << true;
}

void tst_TYPlusFBLv4xPages::gearRatioWithoutAPresetWritesNothing()
{
    QFETCH(int, stored);
    TYPlusSetupUnit unit(Generation::FBLv42, [stored](SimApplicationImage &image) {
        withValue(249, stored)(image);
        // Raises 249's maximum to 1600 so the stored 1500 lies inside the parameter's range.
        for (SimParameter &parameter : image.parameters) {
            if (parameter.id == 249)
                parameter.max = 1600;
        }
    });
    QVERIFY(unit.start());
    QCOMPARE(unit.current(249), stored);
    QCOMPARE(unit.child<QComboBox>("cmbGovernorF")->currentIndex(), -1);
    QCOMPARE(unit.child<QComboBox>("cmbGovernorGH")->currentIndex(), -1);
    QVERIFY(!unit.checked("rbGearRatioCustom"));
    QTEST(unit.checked("rbGearRatioPreset"), "presetMode");
    // Choosing one list's item leaves the value alone while the other list shows none.
    unit.child<QComboBox>("cmbGovernorF")->setCurrentIndex(3);
    QCOMPARE(unit.data->pendingEntryCount(), 0);
    QCOMPARE(unit.writes(), 0);
}

void tst_TYPlusFBLv4xPages::valueOfNoOptionKeepsTheChecks()
{
    TYPlusSetupUnit unit;
    QVERIFY(unit.start());
    QVERIFY(unit.checked("rbSetupSwashMixer3"));
    // 9 matches no mixer option. After only 135 is reloaded, the current value is 9, the check
    // stays on option 3, and nothing is pending.
    unit.sim->withState([](SimUnitState &state) { state.parameters().setValue(135 + 768, 9); });
    unit.data->reload(135, 135, 16, false);
    QTRY_COMPARE(unit.current(135), 9);
    QVERIFY(unit.checked("rbSetupSwashMixer3"));
    QCOMPARE(unit.data->pendingEntryCount(), 0);
}

void tst_TYPlusFBLv4xPages::missingParameterShowsTheErrorPanel()
{
    // The unit lacks 193. Clicking its box shows "Id 193" on the error panel and leaves nothing
    // pending or written.
    TYPlusSetupUnit unit(Generation::FBLv42, without(193));
    QVERIFY(unit.start());
    unit.click("cb_noSoftstart");
    QVERIFY(unit.panelTexts().join(QLatin1Char('\n')).contains(QLatin1String("Id 193")));
    QCOMPARE(unit.data->pendingEntryCount(), 0);
    QCOMPARE(unit.writes(), 0);
}

void tst_TYPlusFBLv4xPages::loadedRestorePointWritesOnlyItsValues()
{
    TYPlusSetupUnit unit;
    QVERIFY(unit.start());
    // The point carries three entries. answer is true, so the prompt before loading is accepted.
    // All three become pending without being written; the tilt box shows 455 tenths as 45.
    RestorePoint point(RestorePoint::Tyrlin_FBL, unit.device->serialNumber(),
                       unit.device->firmwareVersion());
    point.addEntry(249, 705); // a custom ratio the lists show
    point.addEntry(162, 12);  // the cyclic deadband, without the rudder's
    point.addEntry(273, 455); // a tilt of 45.5 degrees
    m_prompts->answer = true;
    auto *list = unit.child<RestorePointListWidget>("restorePointList");
    emit list->restorePointSelected(point);
    QCOMPARE(unit.current(249), 705);
    QCOMPARE(unit.current(162), 12);
    QCOMPARE(unit.current(273), 455);
    QCOMPARE(unit.data->pendingEntryCount(), 3);
    QCOMPARE(unit.child<QSpinBox>("sbParameterStickDeadbandCustomVal")->value(), 12);
    QCOMPARE(unit.child<QSpinBox>("sbMaximumTilt")->value(), 45);
}

void tst_TYPlusFBLv4xPages::fblv41Differences()
{
    // On FBL 4.1 the dial settings are hidden, the soft-start box is absent, and the list uses the
    // TyrlinPlus_FBL profile. Clicking every option and check box must leave 193 at 3, and a
    // language change must not reveal the dial settings.
    TYPlusSetupUnit unit(Generation::FBLv41);
    QVERIFY(unit.start());
    QVERIFY(unit.child<QWidget>("lbl_dialSettings")->isHidden());
    QVERIFY(unit.child<QWidget>("frm_dialSettings")->isHidden());
    QVERIFY(!unit.page()->findChild<QCheckBox *>(QStringLiteral("cb_noSoftstart")));
    QCOMPARE(unit.child<RestorePointListWidget>("restorePointList")->profile(),
             RestorePoint::TyrlinPlus_FBL);

    // Every option of the page, clicked: 193 is never written.
    for (QButtonGroup *group : unit.page()->findChildren<QButtonGroup *>()) {
        for (QAbstractButton *button : group->buttons())
            button->click();
    }
    for (QCheckBox *box : unit.page()->findChildren<QCheckBox *>())
        box->click();
    QCOMPARE(unit.current(193), 3);

    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(unit.page(), &change);
    QVERIFY(unit.child<QWidget>("frm_dialSettings")->isHidden());
}

void tst_TYPlusFBLv4xPages::unplugMidWriteLosesTheDevice()
{
    TYPlusSetupUnit unit;
    QVERIFY(unit.start());
    // The QPointers turn null once their objects are deleted, so the QTRY checks can watch the
    // deferred deletes.
    QPointer<QWidget> page = unit.page();
    QPointer<ZVDevice> device = unit.device;
    unit.click("rbSetupSwashMixer5");
    unit.sim->addFault(SimFault(SimFault::Unplug).onCommand(SimAppCommand::WriteWorking));
    unit.data->writePendingEntries();
    QTRY_COMPARE_WITH_TIMEOUT(unit.driver.removeCalls(), 1, 10000);
    // The driver frees the lost device, and the device its views (both deferred).
    QTRY_VERIFY(device.isNull());
    // Cleared once the device is gone, so the unit keeps no pointer to the freed device.
    unit.device = nullptr;
    QTRY_VERIFY(page.isNull());
}

SERIAL_TEST_MAIN(tst_TYPlusFBLv4xPages)
#include "tst_typlusfblv4xpages.moc"
