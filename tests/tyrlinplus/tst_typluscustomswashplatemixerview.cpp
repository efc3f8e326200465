// The custom swash-plate mixer page on a simulated FBL 4.2 unit whose mixer is a 120 degree
// layout at phase 30: recognising the unit's preset without writing, presets and the phase
// angle, expert mode, the read-back with its highlight and clamping, the status of id 135,
// the picture, and a language change.
#include "checkmarkcontrast.h"
#include "custompagetables.h"
#include "formcheck.h"
#include "serialtestmain.h"
#include "typlusforms.h"
#include "typlussetupunit.h"

#include <typlusfblcustomswashplatemixerview.h>
#include <zvswashplate.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>

namespace {

using Values = QList<QPair<quint16, qint32>>;

// MixerPage drives the mixer page of an FBL 4.2 unit. It applies an optional ProfileChange to the
// simulated unit before the page opens.
struct MixerPage : TYPlusSetupUnit
{
    explicit MixerPage(const ProfileChange &change = nullptr)
        : TYPlusSetupUnit(Generation::FBLv42, change)
    {
        pageIndex = TYPlusMainView::CustomSwashplateMixer;
    }

    QComboBox *presets() const { return child<QComboBox>("cmbCustomSwashplateMixerPreset"); }
    QSpinBox *phase() const { return child<QSpinBox>("sbCustomSwashplateMixerPhaseAngle"); }
    QCheckBox *expert() const { return child<QCheckBox>("chkExpertSetting"); }
    // Servos are numbered 1-3 in the object names, so angle(1) is the phase's servo.
    QSpinBox *angle(int servo) const
    {
        return page()->findChild<QSpinBox *>(
                QStringLiteral("sbCustomSwashplateMixerServo%1Angle").arg(servo));
    }
    QDoubleSpinBox *ratio(int servo) const
    {
        return page()->findChild<QDoubleSpinBox *>(
                QStringLiteral("sbCustomSwashplateMixerServo%1Ratio").arg(servo));
    }
    // Values come back in id order: 136 type, 137 servo 1 angle (the phase), 138 and 139 servo 2
    // and 3 angles, 140-142 the three ratios.
    QList<int> currents(quint16 first, quint16 last) const
    {
        QList<int> values;
        for (quint16 id = first; id <= last; ++id)
            values << current(id);
        return values;
    }
    // A re-read covers ids 135-142, which is the status id and the mixer's values.
    bool reread(const Values &values) { return TYPlusSetupUnit::reread(values, 135, 142); }
};

} // namespace

class tst_TYPlusCustomSwashplateMixerView : public QObject
{
    Q_OBJECT

private slots:
    void opensOnTheUnitsPresetWritingNothing();
    void identification_data();
    void identification();
    void identificationRunsOnce();
    void presetIsLaidOutAroundThePhase();
    void phaseTurnsTheAnglesOnly();
    void presetIndexOutsideTheListIsIgnored();
    void expertModeUnlocksTheServos();
    void expertTickIsPlainOnTheBar();
    void expertEditsWriteAtOnce();
    void expertEditsAreForgottenByThePhase();
    void readBackOfServo1MovesThePhaseOnly_data();
    void readBackOfServo1MovesThePhaseOnly();
    void restorePointKeepsItsLayout();
    void clampedReadBackIsShownNotWritten();
    void pendingValuesAreHighlighted();
    void mixingTypeButtonWritesItsValue();
    void status_data();
    void status();
    void activateTwiceIsOneChange();
    void pictureFollowsTheSpinBoxes();
    void languageChangeShowsTheStatusAgain();
    void backLinkShowsTheSetupPage();
};

// Opening on a unit that holds 120° at 30 fills every control from the unit and leaves nothing
// pending or written.
void tst_TYPlusCustomSwashplateMixerView::opensOnTheUnitsPresetWritingNothing()
{
    MixerPage page;
    QVERIFY(page.open());
    QCOMPARE(page.presets()->currentText(), QStringLiteral("120°"));
    QCOMPARE(page.phase()->value(), 30);
    QVERIFY(page.phase()->isEnabled());
    QVERIFY(!page.expert()->isChecked());
    QVERIFY(!page.child<QWidget>("frmExpertSettings")->isEnabled());
    QCOMPARE(page.angle(1)->value(), 30);
    QCOMPARE(page.angle(2)->value(), 150);
    QCOMPARE(page.angle(3)->value(), 270);
    QCOMPARE(page.ratio(2)->value(), 100.0);
    QVERIFY(page.child<QRadioButton>("rbCustomSwashplateMixerMixingtypeECCPM")->isChecked());
    QCOMPARE(page.data->pendingEntryCount(), 0);
    QCOMPARE(page.writes(), 0);
}

void tst_TYPlusCustomSwashplateMixerView::identification_data()
{
    CustomPageTables::addIdentificationRows();
}

// Opening the page shows what the unit holds: no preset is applied, so nothing is pending.
void tst_TYPlusCustomSwashplateMixerView::identification()
{
    // Each row's UnitChange alters the simulated unit before the page opens, and the shared table
    // checks what the page recognised.
    QFETCH(UnitChange, unit);
    MixerPage page(unit);
    QVERIFY(page.open());
    CustomPageTables::checkIdentification(page.page());
    QCOMPARE(page.data->pendingEntryCount(), 0);
    QCOMPARE(page.writes(), 0);
}

// 135/225 with servo 2 at a ratio of 1000 matches no preset. The 120° preset and the unticked
// expert box surviving a return to the page show that the unit is recognised only on the first
// opening.
void tst_TYPlusCustomSwashplateMixerView::identificationRunsOnce()
{
    MixerPage page;
    QVERIFY(page.open());
    QVERIFY(page.reread({{137, 0}, {138, 135}, {139, 225}}));
    page.view->switchSubview(TYPlusMainView::EasySetup);
    page.view->switchSubview(TYPlusMainView::CustomSwashplateMixer);
    QCOMPARE(page.presets()->currentText(), QStringLiteral("120°"));
    QVERIFY(!page.expert()->isChecked());
}

void tst_TYPlusCustomSwashplateMixerView::presetIsLaidOutAroundThePhase()
{
    MixerPage page;
    QVERIFY(page.open());
    QSignalSpy count(page.data, &ZVData::pendingEntryCountChanged);
    // Two entries become pending (170 and 250) but pendingEntryCountChanged fires once, so the
    // preset goes in as one change.
    page.presets()->setCurrentIndex(3); // "140°" at phase 30
    QCOMPARE(page.currents(136, 142), QList<int>({7, 30, 170, 250, 1000, 1000, 1000}));
    QCOMPARE(page.data->pendingEntryCount(), 2);
    QCOMPARE(count.count(), 1);

    // mCCPM at phase 30 sets type 4, servo 2 to 30 + 90 = 120, and servo 3 to the phase with a
    // ratio of 0.
    page.presets()->setCurrentIndex(0); // "mCCPM"
    QCOMPARE(page.currents(136, 142), QList<int>({4, 30, 120, 30, 1000, 1000, 0}));
    QVERIFY(!page.expert()->isChecked());
}

void tst_TYPlusCustomSwashplateMixerView::phaseTurnsTheAnglesOnly()
{
    MixerPage page;
    QVERIFY(page.open());
    page.presets()->setCurrentIndex(3); // "140°"
    QVERIFY(page.writeAll());
    page.sim->clearRequests();

    // After the 140° preset is written, phase 10 changes only 137-139. At 350, 350 + 140 = 490
    // reduces to 130 and 350 + 220 = 570 reduces to 210.
    page.phase()->setValue(10);
    QCOMPARE(page.currents(136, 142), QList<int>({7, 10, 150, 230, 1000, 1000, 1000}));
    QCOMPARE(page.data->pendingEntryCount(), 3);
    page.phase()->setValue(350);
    QCOMPARE(page.currents(137, 139), QList<int>({350, 130, 210}));
}

void tst_TYPlusCustomSwashplateMixerView::presetIndexOutsideTheListIsIgnored()
{
    MixerPage page;
    QVERIFY(page.open());
    page.presets()->setCurrentIndex(-1);
    QVERIFY(!page.expert()->isChecked());
    QCOMPARE(page.data->pendingEntryCount(), 0);
}

// Ticking expert mode clears the preset, locks the phase and unlocks the servo frame without
// changing any value. Unticking it leaves the combo box at -1.
void tst_TYPlusCustomSwashplateMixerView::expertModeUnlocksTheServos()
{
    MixerPage page;
    QVERIFY(page.open());
    page.expert()->click();
    QCOMPARE(page.presets()->currentIndex(), -1);
    QVERIFY(!page.phase()->isEnabled());
    QVERIFY(page.child<QWidget>("frmExpertSettings")->isEnabled());
    QCOMPARE(page.data->pendingEntryCount(), 0);

    page.expert()->click();
    QCOMPARE(page.presets()->currentIndex(), -1);
    QVERIFY(page.phase()->isEnabled());
    QVERIFY(!page.child<QWidget>("frmExpertSettings")->isEnabled());

    // A preset leaves expert mode.
    page.expert()->click();
    page.presets()->setCurrentIndex(2);
    QVERIFY(!page.expert()->isChecked());
    QVERIFY(page.phase()->isEnabled());
}

// Whether expert mode is on shows at a glance, whatever colour the form gives the box's text
// on its bar.
void tst_TYPlusCustomSwashplateMixerView::expertTickIsPlainOnTheBar()
{
    MixerPage page;
    QVERIFY(page.open());
    // describe() becomes the failure message, so a contrast that is not plain reports what was
    // measured.
    const CheckMarkContrast contrast = checkMarkContrast(page.expert());
    QVERIFY2(contrast.isPlain(), qPrintable(contrast.describe()));
}

void tst_TYPlusCustomSwashplateMixerView::expertEditsWriteAtOnce()
{
    MixerPage page;
    QVERIFY(page.open());
    page.expert()->click();
    // In expert mode each edit goes straight into the data set. 141.4 becomes 1414 for 141, and
    // 0.0 becomes 0 for 142.
    page.angle(2)->setValue(200);
    page.ratio(2)->setValue(141.4);
    page.ratio(3)->setValue(0.0);
    QCOMPARE(page.currents(136, 142), QList<int>({7, 30, 200, 270, 1000, 1414, 0}));
    QCOMPARE(page.ratio(2)->value(), 141.4);
    QVERIFY(page.writeAll());
    QCOMPARE(page.unitValue(141), qint16(1414));
}

// Turning the phase after expert edits lays out the last preset again (the user's action).
void tst_TYPlusCustomSwashplateMixerView::expertEditsAreForgottenByThePhase()
{
    MixerPage page;
    QVERIFY(page.open());
    page.expert()->click();
    page.angle(2)->setValue(200);
    page.expert()->click();
    // The 120° preset is laid out at 40 (160 and 280), so servo 2's expert value of 200 is lost.
    page.phase()->setValue(40);
    QCOMPARE(page.currents(137, 139), QList<int>({40, 160, 280}));
}

void tst_TYPlusCustomSwashplateMixerView::readBackOfServo1MovesThePhaseOnly_data()
{
    QTest::addColumn<bool>("expert");
    QTest::newRow("preset mode") << false;
    QTest::newRow("expert mode") << true;
}

void tst_TYPlusCustomSwashplateMixerView::readBackOfServo1MovesThePhaseOnly()
{
    QFETCH(bool, expert);
    MixerPage page;
    QVERIFY(page.open());
    page.expert()->setChecked(expert);
    // Only the phase spin box follows servo 1. 10 and 20 stay as read, and a read creates nothing
    // pending. The next preset then starts from phase 100 (100 + 140 = 240, 100 + 220 = 320).
    QVERIFY(page.reread({{137, 100}, {138, 10}, {139, 20}}));
    QCOMPARE(page.phase()->value(), 100);
    QCOMPARE(page.currents(137, 139), QList<int>({100, 10, 20}));
    QCOMPARE(page.data->pendingEntryCount(), 0);
    QCOMPARE(page.writes(), 0);

    // The phase the unit's servo 1 set is the one the next preset starts from.
    page.presets()->setCurrentIndex(3); // "140°"
    QCOMPARE(page.currents(137, 139), QList<int>({100, 240, 320}));
}

// A restore point loaded while the page is open keeps its servo 2 and 3 angles.
void tst_TYPlusCustomSwashplateMixerView::restorePointKeepsItsLayout()
{
    MixerPage page;
    QVERIFY(page.open());
    // Laying out the 120° preset again at phase 0 would give 120/240. The loaded 135/225 stays,
    // and writes() counts the load as one request.
    page.data->setValues(QMap<quint16, qint32>{
            {136, 7}, {137, 0}, {138, 135}, {139, 225}, {140, 1000}, {141, 1414}});
    QCOMPARE(page.phase()->value(), 0);
    QCOMPARE(page.angle(2)->value(), 135);
    QCOMPARE(page.currents(137, 141), QList<int>({0, 135, 225, 1000, 1414}));
    QVERIFY(page.writeAll());
    QCOMPARE(page.writes(), 1);
    QCOMPARE(page.unitValue(138), qint16(135));
    QCOMPARE(page.unitValue(139), qint16(225));
}

void tst_TYPlusCustomSwashplateMixerView::clampedReadBackIsShownNotWritten()
{
    MixerPage page;
    QVERIFY(page.open());
    // Out-of-range values are clamped by the spin boxes: 400 to 359, a ratio of 0 to 1.0 % and
    // 1600 to 150.0 %. The clamped display puts nothing back into the data set.
    QVERIFY(page.reread({{137, 400}, {140, 0}, {141, 1600}}));
    QCOMPARE(page.angle(1)->value(), 359);
    QCOMPARE(page.ratio(1)->value(), 1.0);
    QCOMPARE(page.ratio(2)->value(), 150.0);
    QCOMPARE(page.data->pendingEntryCount(), 0);
    QCOMPARE(page.writes(), 0);

    // A value set elsewhere, as a restore point's, stays as it was set.
    page.data->setValue(138, -5);
    // The spin box shows 0 while the data set keeps -5 pending.
    QCOMPARE(page.angle(2)->value(), 0);
    QCOMPARE(page.current(138), -5);
    QCOMPARE(page.data->pendingEntryCount(), 1);
}

void tst_TYPlusCustomSwashplateMixerView::pendingValuesAreHighlighted()
{
    MixerPage page;
    QVERIFY(page.open());
    // Controls whose value is pending carry Tint, and the ECCPM button's frame carries CellTint.
    // Servo 3's angle is unchanged and has no tint. writeAll clears every tint.
    page.data->setValues(QMap<quint16, qint32>{{136, 4}, {138, 100}, {141, 900}});
    QVERIFY(page.child<QRadioButton>("rbCustomSwashplateMixerMixingtypeMechanic")->isChecked());
    QCOMPARE(page.child<QWidget>("frmCustomSwashplateMixerMixingtypeECCPM")->styleSheet(),
             CellTint);
    QCOMPARE(page.child<QWidget>("frmCustomSwashplateMixerMixingtypeMechanic")->styleSheet(),
             QString());
    QCOMPARE(page.angle(2)->value(), 100);
    QCOMPARE(page.angle(2)->styleSheet(), Tint);
    QCOMPARE(page.ratio(2)->value(), 90.0);
    QCOMPARE(page.ratio(2)->styleSheet(), Tint);
    QCOMPARE(page.angle(3)->styleSheet(), QString());

    QVERIFY(page.writeAll());
    QCOMPARE(page.child<QWidget>("frmCustomSwashplateMixerMixingtypeECCPM")->styleSheet(),
             QString());
    QCOMPARE(page.angle(2)->styleSheet(), QString());
    QCOMPARE(page.ratio(2)->styleSheet(), QString());
}

void tst_TYPlusCustomSwashplateMixerView::mixingTypeButtonWritesItsValue()
{
    MixerPage page;
    QVERIFY(page.open());
    page.expert()->click();
    QSignalSpy changes(page.data, &ZVData::entryPendingChanged);
    // In expert mode the Mechanic button writes type 4 as one pending change.
    page.child<QRadioButton>("rbCustomSwashplateMixerMixingtypeMechanic")->click();
    QCOMPARE(page.current(136), 4);
    QCOMPARE(changes.count(), 1);
}

void tst_TYPlusCustomSwashplateMixerView::status_data()
{
    CustomPageTables::addStatusRows();
}

void tst_TYPlusCustomSwashplateMixerView::status()
{
    QFETCH(int, stored);
    QFETCH(int, chosen);
    // withValue seeds id 135 on the unit and setValue then makes the chosen value pending, so each
    // stored and chosen pair from the table is shown.
    MixerPage page(withValue(135, stored));
    QVERIFY(page.open());
    page.data->setValue(135, chosen);
    CustomPageTables::checkStatus(page.page(), QStringLiteral("lblCustomSwashplateMixerStatus"),
                                  QStringLiteral("btnCustomSwashplateMixerActivate"));
}

void tst_TYPlusCustomSwashplateMixerView::activateTwiceIsOneChange()
{
    MixerPage page;
    QVERIFY(page.open());
    auto *activate = page.child<QPushButton>("btnCustomSwashplateMixerActivate");
    QSignalSpy changes(page.data, &ZVData::entryPendingChanged);
    // The second click sets 135 to the 0 it already holds, so entryPendingChanged fires only once.
    activate->click();
    activate->click();
    QCOMPARE(changes.count(), 1);
    QCOMPARE(page.current(135), 0);
    QCOMPARE(page.data->pendingEntryCount(), 1);
}

void tst_TYPlusCustomSwashplateMixerView::pictureFollowsTheSpinBoxes()
{
    MixerPage page;
    QVERIFY(page.open());
    auto *picture = page.child<ZVSwashplate>("zvCustomSwashplateMixerSwashplate");
    // The picture numbers servos from 0, and its value() is the phase. After mCCPM, servo 2 shows
    // 120 and servo 3's ratio shows 0.
    QCOMPARE(picture->angle(0), 30);
    QCOMPARE(picture->angle(1), 150);
    QCOMPARE(picture->angle(2), 270);
    QCOMPARE(picture->ratio(1), 1000);
    QCOMPARE(picture->value(), 30);

    // A preset reaches the picture once the data set has it.
    page.presets()->setCurrentIndex(0);
    QCOMPARE(picture->angle(1), 120);
    QCOMPARE(picture->ratio(2), 0);
}

void tst_TYPlusCustomSwashplateMixerView::languageChangeShowsTheStatusAgain()
{
    MixerPage page;
    QVERIFY(page.open());
    auto *status = page.child<QLabel>("lblCustomSwashplateMixerStatus");
    QCOMPARE(status->text(), QStringLiteral("Inactive"));
    {
        // German catalogues are installed for this block only and removed when it ends. The status
        // text follows both switches, keeps its red style, and the retranslation sets nothing
        // pending and writes nothing.
        GermanCatalogues german(TYPlusForms::cataloguePrefixes());
        QCOMPARE(status->text(), QStringLiteral("Inaktiv"));
        QCOMPARE(page.child<QCheckBox>("chkExpertSetting")->text(),
                 QStringLiteral("Experteneinstellungen"));
        QCOMPARE(page.presets()->currentText(), QStringLiteral("120°"));
    }
    QCOMPARE(status->text(), QStringLiteral("Inactive"));
    QCOMPARE(status->styleSheet(), QStringLiteral("color: rgb(255, 0, 0);"));
    QCOMPARE(page.data->pendingEntryCount(), 0);
    QCOMPARE(page.writes(), 0);
}

void tst_TYPlusCustomSwashplateMixerView::backLinkShowsTheSetupPage()
{
    MixerPage page;
    QVERIFY(page.open());
    // The argument "elsewhere" still leads to EasySetup, as "mainView" does in
    // tst_TYPlusCustomPages.
    emit page.child<QLabel>("lblBack")->linkActivated(QStringLiteral("elsewhere"));
    QCOMPARE(page.view->shownSubview(), page.view->subview(TYPlusMainView::EasySetup));
}

SERIAL_TEST_MAIN(tst_TYPlusCustomSwashplateMixerView)
#include "tst_typluscustomswashplatemixerview.moc"
