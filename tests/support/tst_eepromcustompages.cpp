// The custom pages of a family whose units keep their parameters at EEPROM addresses, on a
// simulated unit: the status of 0x1128, 0x1170 and 0x1040 with the Activate buttons, the values
// shown without a write (also when clamped), the mixer's recognition, presets and phase, a
// loaded restore point, neighbouring ids, a language change and the back links. Each family's
// test folder names its pages and unit in eepromcustomfamily.h.
#include "checkmarkcontrast.h"
#include "custompagefixture.h"
#include "custompagetables.h"
#include "serialtestmain.h"

#include "eepromcustomfamily.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// The family's unit (EepromCustomFamily::Profile) holds 0x1128 = 2, the rates and expos 80,
// 70, 30, 40, -10, 95, 50; 0x1170 = 1, direction 1, collective 25 (0..80, default 40), cyclic
// 35 (0..60, 30), asymmetry 5 (-20..20, 0); 0x1040 = 0, a 120 degree mixer at
// EepromCustomFamily::Phase.
using EepromCustomFamily::Phase;
const QString Highlight = QStringLiteral("background-color: rgb(225, 235, 255);");
const QString CellHighlight = QStringLiteral(".QFrame { background-color: rgb(225, 235, 255); }");

using CustomPageTables::EepromMixer;
using CustomPageTables::withValue;

template<class View>
struct Page : CustomPageFixture<View>
{
    Page(quint16 first, quint16 last, const UnitChange &change)
        : CustomPageFixture<View>(QString::fromLatin1(EepromCustomFamily::Profile), first, last, change)
    { }

    QSpinBox *spinBox(const QString &name) const
    {
        return this->view->template findChild<QSpinBox *>(name);
    }
    void changeLanguage()
    {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(this->view.data(), &change);
    }
};

// Reads 0x1124-0x1148: the page's ids and a neighbour on each side.
struct ControlPage : Page<EepromCustomFamily::ControlView>
{
    explicit ControlPage(const UnitChange &change = {})
        : Page(0x1124, 0x1148, change)
    { }
};

// Reads 0x116c-0x1184.
struct ZizezodPage : Page<EepromCustomFamily::ZizezodView>
{
    explicit ZizezodPage(const UnitChange &change = {})
        : Page(0x116c, 0x1184, change)
    { }
};

// Reads 0x1040-0x1052, the unused addresses between the mixer's ids included.
struct MixerPage : Page<EepromCustomFamily::MixerView>
{
    explicit MixerPage(const UnitChange &change = {})
        : Page(0x1040, 0x1052, change)
    { }

    QComboBox *presets() const { return child<QComboBox>("cmbCustomSwashplateMixerPreset"); }
    QSpinBox *phase() const { return child<QSpinBox>("sbCustomSwashplateMixerPhaseAngle"); }
    QCheckBox *expert() const { return child<QCheckBox>("chkExpertSetting"); }
    QSpinBox *angle(int servo) const
    {
        return spinBox(QStringLiteral("sbCustomSwashplateMixerServo%1Angle").arg(servo));
    }
    QDoubleSpinBox *ratio(int servo) const
    {
        return view->findChild<QDoubleSpinBox *>(
                QStringLiteral("sbCustomSwashplateMixerServo%1Ratio").arg(servo));
    }
    // The mixing type, the three angles and the three ratios as the data set holds them.
    QList<int> layout() const
    {
        QList<int> values;
        for (const quint16 id : EepromMixer.all())
            values << current(id);
        return values;
    }
};

// The selection's stored value from the row, its current value set as a user would.
template<class Fixture>
void checkStatus(quint16 selection, const char *label, const char *button)
{
    QFETCH(int, stored);
    QFETCH(int, chosen);
    Fixture page(withValue(selection, stored));
    QVERIFY(page.open());
    page.unit.data->setValue(selection, chosen);
    CustomPageTables::checkStatus(page.view.data(), QLatin1String(label),
                                  QLatin1String(button));
}

} // namespace

class tst_EepromCustomPages : public QObject
{
    Q_OBJECT

private slots:
    void controlBehaviourShowsTheUnitWritingNothing();
    void controlBehaviourStatus_data();
    void controlBehaviourStatus();
    void zizezodStatus_data();
    void zizezodStatus();
    void mixerStatus_data();
    void mixerStatus();
    void activateTwiceIsOneChange_data();
    void activateTwiceIsOneChange();
    void valueWritesItsAddress_data();
    void valueWritesItsAddress();
    void controlValueOutsideTheFormIsShownClamped_data();
    void controlValueOutsideTheFormIsShownClamped();
    void neighbouringIdsChangeNothing_data();
    void neighbouringIdsChangeNothing();

    void zizezodTakesItsRangesFromTheUnit_data();
    void zizezodTakesItsRangesFromTheUnit();
    void zizezodDirection_data();
    void zizezodDirection();
    void zizezodReverseWritesMinusOne();

    void mixerIdentificationWritesNothing_data();
    void mixerIdentificationWritesNothing();
    void presetAtAPhase_data();
    void presetAtAPhase();
    void phaseTurnsOnlyTheAngles();
    void noPresetWritesNothing();
    void mixerValueOutsideTheFormIsShownClamped_data();
    void mixerValueOutsideTheFormIsShownClamped();
    void ratioInTenthsOfAPercent();
    void mixingTypeHighlightsTheStoredCell();
    void loadedLayoutKeepsItsOwnAngles();
    void leavingExpertModeTurnsTheRememberedLayout();
    void expertTickIsPlainOnTheBar();

    void languageChangeShowsTheStatusAgain_data();
    void languageChangeShowsTheStatusAgain();
    void backLinksShowTheSetupPage();
};

void tst_EepromCustomPages::controlBehaviourShowsTheUnitWritingNothing()
{
    ControlPage page;
    QVERIFY(page.open());
    const QList<QPair<const char *, int>> shown = {
            {"sbCustomRate_Aileron", 80},  {"sbCustomRate_Elevator", 70},
            {"sbCustomExpo_Aileron", 30},  {"sbCustomExpo_Elevator", 40},
            {"sbCustomExpo_Collective", -10}, {"sbCustomRate_Rudder", 95},
            {"sbCustomExpo_Rudder", 50}};
    for (const auto &box : shown) {
        QCOMPARE(page.child<QSpinBox>(box.first)->value(), box.second);
        QCOMPARE(page.child<QSpinBox>(box.first)->styleSheet(), QString());
    }
    QCOMPARE(page.child<QLabel>("lblCustomControlBehaveStatus")->text(),
             QStringLiteral("Inactive"));
    QCOMPARE(page.unit.data->pendingEntryCount(), 0);
    QCOMPARE(page.unit.takeWrites(), 0);
}

void tst_EepromCustomPages::controlBehaviourStatus_data()
{
    CustomPageTables::addStatusRows();
}

void tst_EepromCustomPages::controlBehaviourStatus()
{
    checkStatus<ControlPage>(0x1128, "lblCustomControlBehaveStatus",
                             "btnCustomControlBehaveActivate");
}

void tst_EepromCustomPages::zizezodStatus_data()
{
    CustomPageTables::addStatusRows();
}

void tst_EepromCustomPages::zizezodStatus()
{
    checkStatus<ZizezodPage>(0x1170, "lblCustomZizeZodStatus", "btnCustomZizeZodActivate");
}

void tst_EepromCustomPages::mixerStatus_data()
{
    CustomPageTables::addStatusRows();
}

void tst_EepromCustomPages::mixerStatus()
{
    checkStatus<MixerPage>(0x1040, "lblCustomSwashplateMixerStatus",
                           "btnCustomSwashplateMixerActivate");
}

void tst_EepromCustomPages::activateTwiceIsOneChange_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("selection");
    QTest::newRow("control behaviour") << 0 << 0x1128;
    QTest::newRow("ZizeZod") << 1 << 0x1170;
    QTest::newRow("swashplate mixer") << 2 << 0x1040;
}

// The second click finds 0 already pending: one change, one write of the selection alone,
// after which the status reads "Active" and the button is gone.
void tst_EepromCustomPages::activateTwiceIsOneChange()
{
    QFETCH(int, page);
    QFETCH(int, selection);
    const quint16 id = quint16(selection);
    auto run = [id](auto &fixture, const char *button, const char *status) {
        QVERIFY(fixture.open());
        auto *activate = fixture.template child<QPushButton>(button);
        QVERIFY(!activate->isHidden());
        activate->click();
        activate->click();
        QCOMPARE(fixture.unit.data->pendingEntryCount(), 1);
        QCOMPARE(fixture.current(id), 0);
        QVERIFY(fixture.writeAll());
        QCOMPARE(fixture.unit.takeWrittenIds(), QList<QList<int>>({{int(id)}}));
        QCOMPARE(fixture.unit.unitValue(id), qint16(0));
        QCOMPARE(fixture.template child<QLabel>(status)->text(), QStringLiteral("Active"));
        QVERIFY(activate->isHidden());
    };
    if (page == 0) {
        ControlPage fixture;
        run(fixture, "btnCustomControlBehaveActivate", "lblCustomControlBehaveStatus");
    } else if (page == 1) {
        ZizezodPage fixture;
        run(fixture, "btnCustomZizeZodActivate", "lblCustomZizeZodStatus");
    } else {
        MixerPage fixture(withValue(0x1040, 3));
        run(fixture, "btnCustomSwashplateMixerActivate", "lblCustomSwashplateMixerStatus");
    }
}

void tst_EepromCustomPages::valueWritesItsAddress_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("value");
    QTest::newRow("aileron rate") << 0 << "sbCustomRate_Aileron" << 0x112c << 90;
    QTest::newRow("elevator rate") << 0 << "sbCustomRate_Elevator" << 0x1130 << 125;
    QTest::newRow("aileron expo") << 0 << "sbCustomExpo_Aileron" << 0x1134 << 0;
    QTest::newRow("elevator expo") << 0 << "sbCustomExpo_Elevator" << 0x1138 << 12;
    QTest::newRow("collective expo") << 0 << "sbCustomExpo_Collective" << 0x113c << -50;
    QTest::newRow("rudder rate") << 0 << "sbCustomRate_Rudder" << 0x1140 << 10;
    QTest::newRow("rudder expo") << 0 << "sbCustomExpo_Rudder" << 0x1144 << 125;
    QTest::newRow("collective reaction") << 1 << "sbCustomZizeZodCollective" << 0x1178 << 60;
    QTest::newRow("cyclic reaction") << 1 << "sbCustomZizeZodCyclic" << 0x117c << 0;
    QTest::newRow("asymmetry") << 1 << "sbCustomZizeZodAsymmetry" << 0x1180 << -20;
}

// A user's value becomes pending at the box's address and highlighted; the write stores it
// alone and the highlight goes.
void tst_EepromCustomPages::valueWritesItsAddress()
{
    QFETCH(int, page);
    QFETCH(QString, box);
    QFETCH(int, id);
    QFETCH(int, value);
    auto run = [&](auto &fixture) {
        QVERIFY(fixture.open());
        QSpinBox *spinBox = fixture.spinBox(box);
        QVERIFY(spinBox);
        spinBox->setValue(value);
        QCOMPARE(fixture.current(quint16(id)), value);
        QCOMPARE(fixture.unit.data->pendingEntryCount(), 1);
        QCOMPARE(spinBox->styleSheet(), Highlight);
        QVERIFY(fixture.writeAll());
        QCOMPARE(fixture.unit.takeWrittenIds(), QList<QList<int>>({{id}}));
        QCOMPARE(fixture.unit.unitValue(quint16(id)), qint16(value));
        QCOMPARE(spinBox->styleSheet(), QString());
    };
    if (page == 0) {
        ControlPage fixture;
        run(fixture);
    } else {
        ZizezodPage fixture;
        run(fixture);
    }
}

void tst_EepromCustomPages::controlValueOutsideTheFormIsShownClamped_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("shown");
    QTest::newRow("rate 130") << 0x112c << 130 << "sbCustomRate_Aileron" << 125;
    QTest::newRow("rate 5") << 0x1140 << 5 << "sbCustomRate_Rudder" << 10;
    QTest::newRow("collective expo -60") << 0x113c << -60 << "sbCustomExpo_Collective" << -50;
    // A range from 0 up makes the value unsigned: the unit's -10 arrives as 65526.
    QTest::newRow("aileron expo -10") << 0x1134 << -10 << "sbCustomExpo_Aileron" << 125;
}

// The form's range clamps what is shown; the unit's value stays as it is, nothing pending.
void tst_EepromCustomPages::controlValueOutsideTheFormIsShownClamped()
{
    QFETCH(int, id);
    QFETCH(int, value);
    QFETCH(QString, box);
    ControlPage page(withValue(quint16(id), value));
    QVERIFY(page.open());
    QTEST(page.spinBox(box)->value(), "shown");
    // As 16 bits: the data set holds the unit's word, whatever its sign.
    QCOMPARE(qint16(page.current(quint16(id))), qint16(value));
    QCOMPARE(page.unit.data->pendingEntryCount(), 0);
    QCOMPARE(page.unit.takeWrites(), 0);
}

void tst_EepromCustomPages::neighbouringIdsChangeNothing_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("id");
    // Between two words, and the word after the last.
    QTest::newRow("control behaviour 0x112a") << 0 << 0x112a;
    QTest::newRow("control behaviour 0x1148") << 0 << 0x1148;
    QTest::newRow("ZizeZod 0x1172") << 1 << 0x1172;
    QTest::newRow("ZizeZod 0x1184") << 1 << 0x1184;
}

void tst_EepromCustomPages::neighbouringIdsChangeNothing()
{
    QFETCH(int, page);
    QFETCH(int, id);
    auto run = [id](auto &fixture, const char *status) {
        QVERIFY(fixture.open());
        const QStringList before = CustomPageTables::spinBoxStates(fixture.view.data());
        fixture.unit.data->setValue(quint16(id), 0);
        QCOMPARE(CustomPageTables::spinBoxStates(fixture.view.data()), before);
        QCOMPARE(fixture.template child<QLabel>(status)->text(), QStringLiteral("Inactive"));
    };
    if (page == 0) {
        ControlPage fixture(withValue(quint16(id), 7));
        run(fixture, "lblCustomControlBehaveStatus");
    } else {
        ZizezodPage fixture(withValue(quint16(id), 7));
        run(fixture, "lblCustomZizeZodStatus");
    }
}

void tst_EepromCustomPages::zizezodTakesItsRangesFromTheUnit_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("collective") << "sbCustomZizeZodCollective" << "pbCustomZizeZodCollective" << 0
                                << 80 << 25 << "Value: 0 - 80 (default: 40)";
    QTest::newRow("cyclic") << "sbCustomZizeZodCyclic" << "pbCustomZizeZodCyclic" << 0 << 60
                            << 35 << "Value: 0 - 60 (default: 30)";
    QTest::newRow("asymmetry") << "sbCustomZizeZodAsymmetry" << "pbCustomZizeZodAsymmetry" << -20
                               << 20 << 5 << "Value: -20 - 20 (default: 0)";
}

// Ranges and defaults come from the unit's definitions, the value from its record; each bar
// follows its box.
void tst_EepromCustomPages::zizezodTakesItsRangesFromTheUnit()
{
    QFETCH(QString, box);
    QFETCH(QString, bar);
    ZizezodPage page;
    QVERIFY(page.open());
    QSpinBox *spinBox = page.spinBox(box);
    auto *progress = page.view->findChild<QProgressBar *>(bar);
    QVERIFY(spinBox && progress);
    QTEST(spinBox->minimum(), "minimum");
    QTEST(spinBox->maximum(), "maximum");
    QTEST(progress->minimum(), "minimum");
    QTEST(progress->maximum(), "maximum");
    QTEST(spinBox->value(), "shown");
    QTEST(progress->value(), "shown");
    QTEST(spinBox->toolTip(), "toolTip");
    QCOMPARE(page.unit.data->pendingEntryCount(), 0);
    QCOMPARE(page.unit.takeWrites(), 0);
}

void tst_EepromCustomPages::zizezodDirection_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("normal");
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<QString>("normalCell");
    QTest::addColumn<QString>("reverseCell");
    QTest::newRow("normal") << 1 << 1 << true << false << QString() << QString();
    QTest::newRow("reverse") << -1 << -1 << false << true << QString() << QString();
    // The cell of the value the unit holds is marked while another is pending.
    QTest::newRow("reverse stored, normal chosen")
            << -1 << 1 << true << false << QString() << CellHighlight;
    QTest::newRow("normal stored, reverse chosen")
            << 1 << -1 << false << true << CellHighlight << QString();
    // No button has the value 0: the checked one stays, the stored one is marked.
    QTest::newRow("normal stored, 0 chosen")
            << 1 << 0 << true << false << CellHighlight << QString();
}

void tst_EepromCustomPages::zizezodDirection()
{
    QFETCH(int, stored);
    QFETCH(int, current);
    ZizezodPage page(withValue(0x1174, stored));
    QVERIFY(page.open());
    page.unit.data->setValue(0x1174, current);
    QTEST(page.child<QRadioButton>("rbCustomZizeZodDirectionNor")->isChecked(), "normal");
    QTEST(page.child<QRadioButton>("rbCustomZizeZodDirectionRev")->isChecked(), "reverse");
    QTEST(page.child<QWidget>("frmCustomZizeZodDirectionNor")->styleSheet(), "normalCell");
    QTEST(page.child<QWidget>("frmCustomZizeZodDirectionRev")->styleSheet(), "reverseCell");
}

void tst_EepromCustomPages::zizezodReverseWritesMinusOne()
{
    ZizezodPage page;
    QVERIFY(page.open());
    page.child<QRadioButton>("rbCustomZizeZodDirectionRev")->click();
    QCOMPARE(page.current(0x1174), -1);
    QCOMPARE(page.unit.data->pendingEntryCount(), 1);
    QVERIFY(page.writeAll());
    QCOMPARE(page.unit.takeWrittenIds(), QList<QList<int>>({{0x1174}}));
    QCOMPARE(page.unit.unitValue(0x1174), qint16(-1));
}

void tst_EepromCustomPages::mixerIdentificationWritesNothing_data()
{
    CustomPageTables::addIdentificationRows(EepromMixer);
}

// Opening the page shows what the unit holds; no preset is applied, so nothing is pending.
void tst_EepromCustomPages::mixerIdentificationWritesNothing()
{
    QFETCH(UnitChange, unit);
    MixerPage page(unit);
    QVERIFY(page.open());
    CustomPageTables::checkIdentification(page.view.data());
    QCOMPARE(page.unit.data->pendingEntryCount(), 0);
    QCOMPARE(page.unit.takeWrites(), 0);
}

void tst_EepromCustomPages::presetAtAPhase_data()
{
    CustomPageTables::addPresetRows();
}

// The phase turned first, then the preset picked: one write holds the whole layout.
void tst_EepromCustomPages::presetAtAPhase()
{
    QFETCH(int, preset);
    QFETCH(int, phase);
    QFETCH(QList<int>, layout);
    MixerPage page(CustomPageTables::mixerLayout(4, 0, 0, 0, 0, 0, 0, EepromMixer));
    QVERIFY(page.open());
    page.expert()->setChecked(false);
    page.phase()->setValue(phase);
    page.presets()->setCurrentIndex(preset);
    QVERIFY(!page.expert()->isChecked());
    QCOMPARE(page.layout(), layout);
    QVERIFY(page.writeAll());
    const QList<QList<int>> written = page.unit.takeWrittenIds();
    QCOMPARE(written.size(), 1);
    QList<int> unitLayout;
    for (const quint16 id : EepromMixer.all())
        unitLayout << page.unit.unitValue(id);
    QCOMPARE(unitLayout, layout);
}

// After "90°" at the unit's phase, turning the phase to 45 moves the three angles and nothing else.
void tst_EepromCustomPages::phaseTurnsOnlyTheAngles()
{
    MixerPage page;
    QVERIFY(page.open());
    page.presets()->setCurrentIndex(1);
    QVERIFY(page.writeAll());
    page.unit.takeWrites();
    page.phase()->setValue(45);
    QCOMPARE(page.layout(), QList<int>({7, 45, 135, 315, 1000, 1000, 1000}));
    QVERIFY(page.writeAll());
    QCOMPARE(page.unit.takeWrittenIds(), QList<QList<int>>({{0x1048, 0x1049, 0x104a}}));
}

void tst_EepromCustomPages::noPresetWritesNothing()
{
    MixerPage page;
    QVERIFY(page.open());
    page.presets()->setCurrentIndex(-1);
    QCOMPARE(page.unit.data->pendingEntryCount(), 0);
    QCOMPARE(page.layout(), QList<int>({7, Phase, Phase + 120, Phase + 240, 1000, 1000, 1000}));
}

void tst_EepromCustomPages::mixerValueOutsideTheFormIsShownClamped_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("box");
    QTest::addColumn<double>("shown");
    QTest::newRow("servo 2 angle 400") << 0x1049 << 400 << "sbCustomSwashplateMixerServo2Angle"
                                       << 359.0;
    // The angles are unsigned: the unit's -5 arrives as 65531.
    QTest::newRow("servo 3 angle -5") << 0x104a << -5 << "sbCustomSwashplateMixerServo3Angle"
                                      << 359.0;
    QTest::newRow("servo 2 ratio 1600") << 0x1051 << 1600 << "sbCustomSwashplateMixerServo2Ratio"
                                        << 150.0;
    QTest::newRow("servo 1 ratio 0") << 0x1050 << 0 << "sbCustomSwashplateMixerServo1Ratio"
                                     << 1.0;
}

void tst_EepromCustomPages::mixerValueOutsideTheFormIsShownClamped()
{
    QFETCH(int, id);
    QFETCH(int, value);
    QFETCH(QString, box);
    MixerPage page(withValue(quint16(id), value));
    QVERIFY(page.open());
    auto *spinBox = page.view->findChild<QAbstractSpinBox *>(box);
    QVERIFY(spinBox);
    QTEST(spinBox->property("value").toDouble(), "shown");
    QCOMPARE(page.unit.data->pendingEntryCount(), 0);
    QCOMPARE(page.unit.takeWrites(), 0);
    QCOMPARE(page.unit.unitValue(quint16(id)), qint16(value));
}

// 141.4 % is the unit's 1414 both ways.
void tst_EepromCustomPages::ratioInTenthsOfAPercent()
{
    MixerPage page;
    QVERIFY(page.open());
    QVERIFY(page.unit.reread({{0x1052, 1414}}));
    QCOMPARE(page.ratio(3)->value(), 141.4);
    QCOMPARE(page.current(0x1052), 1414);
    QCOMPARE(page.unit.data->pendingEntryCount(), 0);
    page.expert()->setChecked(true);
    page.ratio(2)->setValue(141.4);
    QCOMPARE(page.current(0x1051), 1414);
}

// Stored mechanical, electronic pending: "eCCPM" checked, the mCCPM cell marked.
void tst_EepromCustomPages::mixingTypeHighlightsTheStoredCell()
{
    MixerPage page(withValue(0x1044, 4));
    QVERIFY(page.open());
    page.unit.data->setValue(0x1044, 7);
    QVERIFY(page.child<QRadioButton>("rbCustomSwashplateMixerMixingtypeECCPM")->isChecked());
    QCOMPARE(page.child<QWidget>("frmCustomSwashplateMixerMixingtypeMechanic")->styleSheet(),
             CellHighlight);
    QCOMPARE(page.child<QWidget>("frmCustomSwashplateMixerMixingtypeECCPM")->styleSheet(),
             QString());
}

// Another layout set at once, as a loaded restore point sets it, while the page shows the
// 120 degree preset: servo 1's angle moves the phase, but servos 2 and 3 keep the new angles
// instead of being turned along from the remembered preset.
void tst_EepromCustomPages::loadedLayoutKeepsItsOwnAngles()
{
    MixerPage page;
    QVERIFY(page.open());
    QCOMPARE(page.presets()->currentIndex(), 2);
    page.unit.data->setValues({{0x1048, 300}, {0x1049, 80}, {0x104a, 160}});
    QCOMPARE(page.phase()->value(), 300);
    QCOMPARE(page.layout(), QList<int>({7, 300, 80, 160, 1000, 1000, 1000}));
    QCOMPARE(page.unit.data->pendingEntryCount(), 3);
    QVERIFY(page.writeAll());
    QCOMPARE(page.unit.takeWrittenIds(), QList<QList<int>>({{0x1048, 0x1049, 0x104a}}));
}

// The relative angles of the last preset stay: angles typed in expert mode are not taken
// over when the phase is turned afterwards.
void tst_EepromCustomPages::leavingExpertModeTurnsTheRememberedLayout()
{
    MixerPage page;
    QVERIFY(page.open());
    page.expert()->setChecked(true);
    QCOMPARE(page.presets()->currentIndex(), -1);
    page.angle(2)->setValue(100);
    QCOMPARE(page.current(0x1049), 100);
    page.expert()->setChecked(false);
    QCOMPARE(page.presets()->currentIndex(), -1);
    page.phase()->setValue(20);
    QCOMPARE(page.layout(), QList<int>({7, 20, 140, 260, 1000, 1000, 1000}));
}

// Whether expert mode is on shows at a glance, whatever colour the form gives the box's text
// on its bar.
void tst_EepromCustomPages::expertTickIsPlainOnTheBar()
{
    MixerPage page;
    QVERIFY(page.open());
    const CheckMarkContrast contrast = checkMarkContrast(page.expert());
    QVERIFY2(contrast.isPlain(), qPrintable(contrast.describe()));
}

void tst_EepromCustomPages::languageChangeShowsTheStatusAgain_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("control behaviour") << 0;
    QTest::newRow("ZizeZod") << 1;
    QTest::newRow("swashplate mixer") << 2;
}

// The form's retranslation puts "Status" back; the page shows the unit's status again and
// writes nothing.
void tst_EepromCustomPages::languageChangeShowsTheStatusAgain()
{
    QFETCH(int, page);
    auto run = [](auto &fixture, const char *status, const QString &word) {
        QVERIFY(fixture.open());
        QCOMPARE(fixture.template child<QLabel>(status)->text(), word);
        const QStringList before = CustomPageTables::spinBoxStates(fixture.view.data());
        fixture.changeLanguage();
        QCOMPARE(fixture.template child<QLabel>(status)->text(), word);
        QCOMPARE(CustomPageTables::spinBoxStates(fixture.view.data()), before);
        QCOMPARE(fixture.unit.data->pendingEntryCount(), 0);
        QCOMPARE(fixture.unit.takeWrites(), 0);
    };
    if (page == 0) {
        ControlPage fixture;
        run(fixture, "lblCustomControlBehaveStatus", QStringLiteral("Inactive"));
    } else if (page == 1) {
        ZizezodPage fixture(withValue(0x1170, 0));
        run(fixture, "lblCustomZizeZodStatus", QStringLiteral("Active"));
    } else {
        MixerPage fixture;
        run(fixture, "lblCustomSwashplateMixerStatus", QStringLiteral("Active"));
    }
}

// Whatever the link, each page asks its main view for sub-view 0 and leaves pending values.
void tst_EepromCustomPages::backLinksShowTheSetupPage()
{
    MixerPage mixer;
    QVERIFY(mixer.start());
    mixer.unit.data->setValue(0x1051, 900);
    EepromCustomFamily::ControlView control(mixer.unit.device(), mixer.parent.data());
    EepromCustomFamily::ZizezodView zizezod(mixer.unit.device(), mixer.parent.data());
    for (QWidget *page : {static_cast<QWidget *>(mixer.view.data()),
                          static_cast<QWidget *>(&control), static_cast<QWidget *>(&zizezod)}) {
        auto *back = page->findChild<QLabel *>(QStringLiteral("lblBack"));
        QVERIFY(back);
        emit back->linkActivated(QStringLiteral("elsewhere"));
    }
    QCOMPARE(mixer.parent->switches, QList<int>({0, 0, 0}));
    QCOMPARE(mixer.unit.data->pendingEntryCount(), 1);
}

SERIAL_TEST_MAIN(tst_EepromCustomPages)
#include "tst_eepromcustompages.moc"
