/*
 * Drives the FBL 5.0 swashplate mixer page in two ways. The first is the bare uic form, checked
 * object by object, property by property, and for the links between its spin boxes and its
 * drawing. The second is the live page, opened on a simulated unit that mixerUnit builds, reached
 * through the setup overview's link. The live tests count the unit's read requests and watch
 * entries become pending on the unit's ZVData through entryPendingChanged. They also feed reported
 * values through the device's entryChanged signal and wait for the write to land before reading
 * the unit's stored values. Each live test starts its own unit, so no state carries over from one
 * test to the next.
 */
#include "fbl50subpage.h"
#include "serialtestmain.h"

#include <typlusfblv50swashplatemixerview.h>
#include <forms/TYPlusFBLv50CustomSwashplateMixerWidget.h>
#include <zvswashplate.h>

#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QSpinBox>

using namespace Fbl50Subpage;

namespace {

using Writes = QList<QPair<int, int>>; // (id, value) in the order the page set them

// Style fragment the page adds to a frame while a change is pending;
// eccpmOptionWritesItsLayoutInOrder looks for it in frame_7 before the write and expects an empty
// style sheet once the write is done.
const QString Highlight = QStringLiteral("background-color: rgb(225, 235, 255);");

// Angles 0..359 and ratios 0..1500 (tenths of a percent) as a unit reports them, with a
// stored layout that differs from both eCCPM layouts in every value.
void mixerUnit(SimProfile &profile)
{
    // After the id come the minimum, maximum, default and the value the page reads;
    // shownValuesAreNotWrittenBack stores 1600 this way and finds 1600 in the data store, while
    // the definition tests show the same order as "Value: 0 - 1500 (default: 1000)".
    setParameter(profile, 1160, 0, 359, 0, 0);
    const int angles[] = {10, 130, 250, 45};
    const int ratios[] = {900, 950, 800, 500};
    for (int servo = 0; servo < 4; ++servo) {
        // Angle ids run 1170..1173 and ratio ids 1180..1183, one per servo in the order CH1, CH2,
        // CH3, CH7; a ratio default of 1000 is shown as 100.0 %, so 950 reads back as 95.0 % and
        // 500 as 50.0 %.
        setParameter(profile, quint16(1170 + servo), 0, 359, 0, angles[servo]);
        setParameter(profile, quint16(1180 + servo), 0, 1500, 1000, ratios[servo]);
    }
}

// Searches all descendants of the page by object name; a miss logs the name, so a later failing
// check can be traced to a renamed object, and returns null.
QWidget *child(const QWidget *page, const QString &name)
{
    auto *found = page->findChild<QWidget *>(name);
    if (!found)
        qWarning("no widget %s", qPrintable(name));
    return found;
}

// Typed lookup on top of the name search: qobject_cast yields null both when the name is missing
// and when the widget has another class.
template<class Widget>
Widget *child(const QWidget *page, const char *name)
{
    return qobject_cast<Widget *>(child(page, QLatin1String(name)));
}

// The read of the page's parameters: ids from 1160, 24 records per request.
const QByteArray ReadMixer = QByteArray::fromHex("048818");
// The preset of setup menu point G, asked for by the menu command.
const QByteArray ReadSwashMixingPreset = QByteArray::fromHex("030206");

} // namespace

// Registers Writes as a meta type so it can travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(Writes)

// The swashplate mixer sub-page of an FBL 5.0 unit, on a simulated unit in the main view: its
// form, the reads per visit, the eCCPM layouts, the ratio scale and the drawing.
class tst_TYPlusFBLv50SwashplateMixer : public QObject
{
    Q_OBJECT

private slots:
    void formHasEveryObject_data();
    void formHasEveryObject();
    void formProperties_data();
    void formProperties();
    void formTranslatesItsTexts();
    void formDrawsWhatTheSpinBoxesHold_data();
    void formDrawsWhatTheSpinBoxesHold();

    void eachVisitReadsOnceAndLeavingReadsThePreset();
    void eccpmOptionWritesItsLayoutInOrder_data();
    void eccpmOptionWritesItsLayoutInOrder();
    void ch3RatioSetsTheMixingState_data();
    void ch3RatioSetsTheMixingState();
    void ratioIsWrittenInTenths_data();
    void ratioIsWrittenInTenths();
    void definitionSetsRangeDefaultAndToolTip_data();
    void definitionSetsRangeDefaultAndToolTip();
    void shownValuesAreNotWrittenBack();
    void drawingTurnsBeforeTheWrite();
    void drawingShowsTheBoxesAfterARead();
    void deviceGoneWithThePageShown();
    void germanTexts();

private:
    // The unit's main view showing the mixer page, reached through the setup page's link.
    TYPlusFBLv50SwashplateMixerView *openPage(Fbl50Unit &unit);
};

// Uses the shared openSubpage helper with the setup page's link lblSetupOverviewHCustom; the
// result can be null, so every caller verifies it, and a second call on the same unit returns the
// same view object, as eachVisitReadsOnceAndLeavingReadsThePreset checks.
TYPlusFBLv50SwashplateMixerView *tst_TYPlusFBLv50SwashplateMixer::openPage(Fbl50Unit &unit)
{
    return openSubpage<TYPlusFBLv50SwashplateMixerView>(unit, "lblSetupOverviewHCustom");
}

void tst_TYPlusFBLv50SwashplateMixer::formHasEveryObject_data()
{
    // One row per object the form must contain, named after the object and carrying the class it
    // must have; layouts and the button group are listed alongside the widgets.
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("className");
    const QList<QPair<const char *, const char *>> objects = {
            {"verticalLayout", "QVBoxLayout"},
            {"lblBack", "QLabel"},
            {"frmCustomSwashplateMixerBox", "QFrame"},
            {"gridLayout_50", "QGridLayout"},
            {"frmCustomSwashplateMixerHeader", "QFrame"},
            {"gridLayout_7", "QGridLayout"},
            {"label_72", "QLabel"},
            {"label_73", "QLabel"},
            {"verticalLayout_5", "QVBoxLayout"},
            {"label_74", "QLabel"},
            {"frmCustomSwashplateMixerContent", "QFrame"},
            {"frame_21", "QFrame"},
            {"gridLayout_4", "QGridLayout"},
            {"frame_2", "QFrame"},
            {"zvCustomSwashplateMixerSwashplate", "ZVSwashplate"},
            {"frmExpertSettings", "QFrame"},
            {"gridLayout", "QGridLayout"},
            {"frame_5", "QFrame"},
            {"label", "QLabel"},
            {"frame_7", "QFrame"},
            {"label_15", "QLabel"},
            {"rb_eCCPMOn", "QRadioButton"},
            {"rb_eCCPMOff", "QRadioButton"},
            {"btnGrpMixingType", "QButtonGroup"},
            {"frame", "QFrame"},
            {"gridLayout_2", "QGridLayout"},
            {"frame_4", "QFrame"},
            {"label_2", "QLabel"},
            {"label_56", "QLabel"},
            {"label_61", "QLabel"},
            {"label_44", "QLabel"},
            {"label_79", "QLabel"},
            {"label_82", "QLabel"},
            {"label_83", "QLabel"},
            {"sbCustomSwashplateMixerServo1Angle", "QSpinBox"},
            {"sbCustomSwashplateMixerServo2Angle", "QSpinBox"},
            {"sbCustomSwashplateMixerServo3Angle", "QSpinBox"},
            {"sbCustomSwashplateMixerServo4Angle", "QSpinBox"},
            {"sbCustomSwashplateMixerServo1Ratio", "QDoubleSpinBox"},
            {"sbCustomSwashplateMixerServo2Ratio", "QDoubleSpinBox"},
            {"sbCustomSwashplateMixerServo3Ratio", "QDoubleSpinBox"},
            {"sbCustomSwashplateMixerServo4Ratio", "QDoubleSpinBox"},
            {"frame_8", "QFrame"},
            {"frame_3", "QFrame"},
            {"frame_6", "QFrame"},
            {"label_70", "QLabel"},
            {"frame_9", "QFrame"},
            {"sb_swashPhaseAngle", "QSpinBox"},
    };
    for (const auto &object : objects)
        QTest::newRow(object.first) << object.first << object.second;
}

void tst_TYPlusFBLv50SwashplateMixer::formHasEveryObject()
{
    QFETCH(QString, object);
    QFETCH(QString, className);
    // The form's own class name and its size of 822 x 614 go with every row into the shared
    // verifyFormObject check.
    verifyFormObject<Ui_TYPlusFBLv50CustomSwashplateMixerWidget>(
            QStringLiteral("TYPlusFBLv50CustomSwashplateMixerWidget"), QSize(822, 614), object,
            className);
}

void tst_TYPlusFBLv50SwashplateMixer::formProperties_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");
    // One gradient style shared by the three section frames frame_5, frame_4 and frame_6.
    const QString sectionStyle = QStringLiteral(
            "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 "
            "rgba(192, 192, 192, 255), stop:1 rgba(192, 192, 192, 0));\nborder-radius: 10px;");
    // label_83 is expected to carry an empty style sheet while the other three servo labels carry
    // their colours; ratio limits are given as doubles because those boxes are QDoubleSpinBox,
    // angle limits as ints.
    const QList<std::tuple<const char *, const char *, QVariant>> properties = {
            {"frmCustomSwashplateMixerBox", "styleSheet",
             "#frmCustomSwashplateMixerBox\n{\nbackground-color: rgb(192, 192, 192);\n"
             "border-radius: 10px;\n}"},
            {"frmCustomSwashplateMixerHeader", "styleSheet",
             ".QFrame\n{\nbackground-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
             "stop:0 rgba(255, 255, 255, 255), stop:1 rgba(255, 255, 255, 0));\n"
             "border-radius: 10px;\n}\n"},
            {"frmCustomSwashplateMixerContent", "styleSheet",
             "#frmCustomSwashplateMixerContent\n{\nbackground-color: rgb(255, 255, 255);\n"
             "border-radius: 10px;\n}\n"},
            {"label_72", "styleSheet",
             "background-color: rgb(255, 170, 0);\ncolor: rgb(255, 255, 255);\n"
             "border-radius: 10px;"},
            {"label_72", "minimumWidth", 25},
            {"label_72", "margin", 5},
            {"label_72", "fontPointSizeIncrement", 2},
            {"label_73", "indent", 5},
            {"label_73", "fontPointSizeIncrement", 4},
            {"label_74", "minimumWidth", 100},
            {"label_74", "maximumWidth", 100},
            {"frame_5", "styleSheet", sectionStyle},
            {"frame_4", "styleSheet", sectionStyle},
            {"frame_6", "styleSheet", sectionStyle},
            {"zvCustomSwashplateMixerSwashplate", "minimumWidth", 200},
            {"zvCustomSwashplateMixerSwashplate", "minimumHeight", 200},
            {"zvCustomSwashplateMixerSwashplate", "minimum", 0},
            {"zvCustomSwashplateMixerSwashplate", "maximum", 359},
            {"zvCustomSwashplateMixerSwashplate", "useGlobalRotation", true},
            {"rb_eCCPMOn", "value", 1},
            {"rb_eCCPMOff", "value", 0},
            {"label_15", "margin", 5},
            {"label_44", "styleSheet", "color: rgb(255, 0, 0);"},
            {"label_79", "styleSheet", "color: rgb(0, 170, 0);"},
            {"label_82", "styleSheet", "color: rgb(0, 0, 170);"},
            {"label_83", "styleSheet", ""},
            {"label_83", "margin", 5},
            {"sbCustomSwashplateMixerServo1Angle", "minimumWidth", 50},
            {"sbCustomSwashplateMixerServo4Angle", "maximum", 359},
            {"sbCustomSwashplateMixerServo1Ratio", "minimum", 1.0},
            {"sbCustomSwashplateMixerServo3Ratio", "minimum", 0.0},
            {"sbCustomSwashplateMixerServo2Ratio", "maximum", 150.0},
            {"sbCustomSwashplateMixerServo4Ratio", "value", 100.0},
            {"sbCustomSwashplateMixerServo4Ratio", "decimals", 1},
            {"sb_swashPhaseAngle", "minimum", 0},
            {"sb_swashPhaseAngle", "maximum", 359},
    };
    // Rows are named "object property", e.g. "label_72 margin", because one object appears in
    // several rows.
    for (const auto &row : properties) {
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(std::get<0>(row)),
                                                             QLatin1String(std::get<1>(row)))))
                << std::get<0>(row) << QByteArray(std::get<1>(row)) << std::get<2>(row);
    }
}

void tst_TYPlusFBLv50SwashplateMixer::formProperties()
{
    QFETCH(QString, object);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);
    verifyFormProperty<Ui_TYPlusFBLv50CustomSwashplateMixerWidget>(object, property, expected);
}

void tst_TYPlusFBLv50SwashplateMixer::formTranslatesItsTexts()
{
    // Both suffixes begin with a space, so an angle shows as "15 °" and a ratio as "95.0 %".
    const QString degrees = QStringLiteral(" °");
    const QString percent = QStringLiteral(" %");
    // Each key is object name, dot, property, mapped to its expected source text; the window
    // title's key uses the form's class name.
    verifyTranslatedTexts<Ui_TYPlusFBLv50CustomSwashplateMixerWidget>({
            {"TYPlusFBLv50CustomSwashplateMixerWidget.windowTitle", "Form"},
            {"lblBack.text", "<a href=\"mainView\" style=\"color:rgb(255,100,80);\">back</a>"},
            {"label_73.text", "Swashplate Mixer"},
            {"label_74.text", ""},
            {"label.text", "Swash mixing"},
            {"label_2.text", "Swash geometry"},
            {"label_70.text", "Virtual swash rotation"},
            {"label_15.text", "eCCPM"},
            {"rb_eCCPMOn.text", "On"},
            {"rb_eCCPMOff.text", "Off"},
            {"label_56.text", "Angle"},
            {"label_61.text", "Ratio"},
            {"label_44.text", "Servo CH1"},
            {"label_79.text", "Servo CH2"},
            {"label_82.text", "Servo CH3"},
            {"label_83.text", "Servo CH7"},
            {"sbCustomSwashplateMixerServo1Angle.suffix", degrees},
            {"sbCustomSwashplateMixerServo2Angle.suffix", degrees},
            {"sbCustomSwashplateMixerServo3Angle.suffix", degrees},
            {"sbCustomSwashplateMixerServo4Angle.suffix", degrees},
            {"sb_swashPhaseAngle.suffix", degrees},
            {"sbCustomSwashplateMixerServo1Ratio.suffix", percent},
            {"sbCustomSwashplateMixerServo2Ratio.suffix", percent},
            {"sbCustomSwashplateMixerServo3Ratio.suffix", percent},
            {"sbCustomSwashplateMixerServo4Ratio.suffix", percent},
    });
    // The menu letter stays as it is in every language.
    QWidget form;
    // Built once more to check what has no translation entry: the button group holds exactly the
    // two eCCPM buttons and is exclusive, and the drawing is of the four-point type.
    Ui_TYPlusFBLv50CustomSwashplateMixerWidget ui;
    ui.setupUi(&form);
    QCOMPARE(ui.label_72->text(), QStringLiteral("G"));
    QCOMPARE(ui.btnGrpMixingType->buttons().size(), 2);
    QVERIFY(ui.btnGrpMixingType->exclusive());
    QCOMPARE(ui.zvCustomSwashplateMixerSwashplate->type(), ZVSwashplate::FourPoint);
}

void tst_TYPlusFBLv50SwashplateMixer::formDrawsWhatTheSpinBoxesHold_data()
{
    QTest::addColumn<QString>("spinBox");
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("drawn");
    QTest::addColumn<int>("expected");
    // Ratios reach the drawing multiplied by ten, so 33.3 % is drawn as 333 and 120.5 % as 1205,
    // while angles and the rotation pass unchanged.
    QTest::newRow("CH1 angle") << "sbCustomSwashplateMixerServo1Angle" << 15.0
                               << QByteArray("angle1") << 15;
    QTest::newRow("CH2 angle") << "sbCustomSwashplateMixerServo2Angle" << 100.0
                               << QByteArray("angle2") << 100;
    QTest::newRow("CH3 angle") << "sbCustomSwashplateMixerServo3Angle" << 200.0
                               << QByteArray("angle3") << 200;
    QTest::newRow("CH7 angle") << "sbCustomSwashplateMixerServo4Angle" << 300.0
                               << QByteArray("angle4") << 300;
    QTest::newRow("CH1 ratio") << "sbCustomSwashplateMixerServo1Ratio" << 33.3
                               << QByteArray("ratio1") << 333;
    QTest::newRow("CH2 ratio") << "sbCustomSwashplateMixerServo2Ratio" << 50.0
                               << QByteArray("ratio2") << 500;
    QTest::newRow("CH3 ratio") << "sbCustomSwashplateMixerServo3Ratio" << 0.0
                               << QByteArray("ratio3") << 0;
    QTest::newRow("CH7 ratio") << "sbCustomSwashplateMixerServo4Ratio" << 120.5
                               << QByteArray("ratio4") << 1205;
    QTest::newRow("rotation") << "sb_swashPhaseAngle" << 45.0 << QByteArray("value") << 45;
}

void tst_TYPlusFBLv50SwashplateMixer::formDrawsWhatTheSpinBoxesHold()
{
    QFETCH(QString, spinBox);
    QFETCH(double, value);
    QFETCH(QByteArray, drawn);
    QFETCH(int, expected);
    QWidget form;
    Ui_TYPlusFBLv50CustomSwashplateMixerWidget ui;
    ui.setupUi(&form);
    // setProperty returns true because value is a declared property of QSpinBox and
    // QDoubleSpinBox, with the double converted for the integer boxes; no unit or page exists
    // here, so the drawing follows the spin boxes through the form alone.
    QVERIFY(form.findChild<QAbstractSpinBox *>(spinBox)->setProperty("value", value));
    QCOMPARE(ui.zvCustomSwashplateMixerSwashplate->property(drawn.constData()).toInt(), expected);
}

// Shown once per visit; taken out of the main view, the page reads the swash-mixing preset.
void tst_TYPlusFBLv50SwashplateMixer::eachVisitReadsOnceAndLeavingReadsThePreset()
{
    // mixerUnit supplies the stored values, so the boxes checked below show 130 degrees, 950 as
    // 95.0 % and 500 as 50.0 %.
    auto unit = startUnit(mixerUnit);
    QVERIFY(unit);
    TYPlusFBLv50SwashplateMixerView *page = openPage(*unit);
    QVERIFY(page);
    QVERIFY(page->isVisible());
    // Counted on the Discovery command with the ReadMixer payload: opening the page issued exactly
    // one read.
    QCOMPARE(countRequests(*unit, SimAppCommand::Discovery, ReadMixer), 1);
    QCOMPARE(child<QSpinBox>(page, "sbCustomSwashplateMixerServo2Angle")->value(), 130);
    QCOMPARE(child<QDoubleSpinBox>(page, "sbCustomSwashplateMixerServo2Ratio")->value(), 95.0);
    QCOMPARE(child<QDoubleSpinBox>(page, "sbCustomSwashplateMixerServo4Ratio")->value(), 50.0);

    // Shown again without leaving.
    unit->mainView()->hide();
    // Hiding and showing the main view delivers show events to the page again; the unchanged
    // counts prove a re-show neither reads nor counts as leaving.
    unit->mainView()->show();
    QCOMPARE(countRequests(*unit, SimAppCommand::Discovery, ReadMixer), 1);
    QCOMPARE(countRequests(*unit, SimAppCommand::Menu, ReadSwashMixingPreset), 0);

    // Following the back link returns the main view to its EasySetup subview and counts as
    // leaving, which issues the single preset read.
    activateLink(page, "lblBack");
    QCOMPARE(mainView(*unit)->shownSubview(),
             mainView(*unit)->subview(TYPlusFBLv50MainView::EasySetup));
    QCOMPARE(countRequests(*unit, SimAppCommand::Menu, ReadSwashMixingPreset), 1);

    // Reopening yields the same page object and a second mixer read, while the preset count stays
    // at one; nothing was written during the whole sequence.
    QCOMPARE(openPage(*unit), page);
    QCOMPARE(countRequests(*unit, SimAppCommand::Discovery, ReadMixer), 2);
    QCOMPARE(countRequests(*unit, SimAppCommand::Menu, ReadSwashMixingPreset), 1);
    QCOMPARE(writeCount(*unit), 0);
}

void tst_TYPlusFBLv50SwashplateMixer::eccpmOptionWritesItsLayoutInOrder_data()
{
    // layoutEnabled is whether the layout's spin boxes stay editable under the option; ratios are
    // what the four ratio boxes show after the write.
    QTest::addColumn<QString>("option");
    QTest::addColumn<Writes>("writes");
    QTest::addColumn<bool>("layoutEnabled");
    QTest::addColumn<QList<double>>("ratios"); // shown once written, CH1, CH2, CH3, CH7

    // On writes the three ratios to 1000 and CH7 to 0 first, then the angles 0, 120, 240 and 0.
    QTest::newRow("On") << "rb_eCCPMOn"
                        << Writes{{1180, 1000}, {1181, 1000}, {1182, 1000}, {1183, 0},
                                  {1170, 0},    {1171, 120},  {1172, 240},  {1173, 0}}
                        << true << QList<double>{100.0, 100.0, 100.0, 0.0};
    // The CH1 and CH2 ratios keep the unit's 90.0 % and 95.0 %.
    QTest::newRow("Off") << "rb_eCCPMOff" << Writes{{1170, 0}, {1171, 90},  {1172, 0},
                                                    {1182, 0}, {1173, 180}, {1183, 1000}}
                         << false << QList<double>{90.0, 95.0, 0.0, 100.0};
}

void tst_TYPlusFBLv50SwashplateMixer::eccpmOptionWritesItsLayoutInOrder()
{
    QFETCH(QString, option);
    QFETCH(Writes, writes);
    QFETCH(bool, layoutEnabled);
    QFETCH(QList<double>, ratios);
    auto unit = startUnit(mixerUnit);
    QVERIFY(unit);
    TYPlusFBLv50SwashplateMixerView *page = openPage(*unit);
    QVERIFY(page);
    Writes set;
    // Records each entry that becomes modified, in signal order, so the comparison checks both the
    // values and the order of the writes; the page is the context object, so the connection ends
    // with the page.
    connect(data(*unit), &ZVData::entryPendingChanged, page, [&set](const ZVDataEntry &entry) {
        if (entry.isModified())
            set.append({entry.id(), entry.value()});
    });

    // The press lands a few pixels inside the radio button; the writes are already pending when
    // the click returns, so the list is compared at once.
    QTest::mouseClick(child(page, option), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(set, writes);
    // Pending: the mixing frame is marked, the layout's spin boxes follow the option.
    QVERIFY(child(page, QStringLiteral("frame_7"))->styleSheet().contains(Highlight));
    for (const char *box :
         {"sbCustomSwashplateMixerServo1Angle", "sbCustomSwashplateMixerServo2Angle",
          "sbCustomSwashplateMixerServo3Angle", "sbCustomSwashplateMixerServo4Angle",
          "sbCustomSwashplateMixerServo3Ratio"})
        QCOMPARE(child(page, QLatin1String(box))->isEnabled(), layoutEnabled);

    // Once the write lands, every written id holds its value, and under Off the two ratios left
    // alone still hold mixerUnit's 900 and 950.
    QVERIFY(waitForWrite(*unit));
    for (const auto &write : qAsConst(writes))
        QCOMPARE(unitValue(*unit, quint16(write.first)), write.second);
    QCOMPARE(unitValue(*unit, 1180), layoutEnabled ? 1000 : 900);
    QCOMPARE(unitValue(*unit, 1181), layoutEnabled ? 1000 : 950);
    // Written: the spin boxes show the layout, the CH3 row follows the CH3 ratio.
    QCOMPARE(child(page, QStringLiteral("frame_7"))->styleSheet(), QString());
    QVERIFY(child<QRadioButton>(page, qPrintable(option))->isChecked());
    const char *const ratioBoxes[]
            = {"sbCustomSwashplateMixerServo1Ratio", "sbCustomSwashplateMixerServo2Ratio",
               "sbCustomSwashplateMixerServo3Ratio", "sbCustomSwashplateMixerServo4Ratio"};
    for (int servo = 0; servo < 4; ++servo)
        QCOMPARE(child<QDoubleSpinBox>(page, ratioBoxes[servo])->value(), ratios.at(servo));
    // The CH2 and CH7 angles differ between the options (120 or 90, 0 or 180) and from mixerUnit's
    // 130 and 45, so these values show the written layout was loaded back.
    QCOMPARE(child<QSpinBox>(page, "sbCustomSwashplateMixerServo2Angle")->value(),
             layoutEnabled ? 120 : 90);
    QCOMPARE(child<QSpinBox>(page, "sbCustomSwashplateMixerServo4Angle")->value(),
             layoutEnabled ? 0 : 180);
    for (const char *ch3 :
         {"label_82", "sbCustomSwashplateMixerServo3Angle", "sbCustomSwashplateMixerServo3Ratio"})
        QCOMPARE(child(page, QLatin1String(ch3))->isEnabled(), layoutEnabled);
    QCOMPARE(child(page, QStringLiteral("sbCustomSwashplateMixerServo1Angle"))->isEnabled(),
             layoutEnabled);
    // No highlight remains on the CH2 angle box after the write.
    QCOMPARE(child<QSpinBox>(page, "sbCustomSwashplateMixerServo2Angle")->styleSheet(), QString());
}

void tst_TYPlusFBLv50SwashplateMixer::ch3RatioSetsTheMixingState_data()
{
    QTest::addColumn<int>("ch3Ratio");
    QTest::addColumn<bool>("eccpm");
    // Any non-zero CH3 ratio means eCCPM on, from 1 up to the 1000 default; only 0 means off.
    QTest::newRow("0: off") << 0 << false;
    QTest::newRow("1: on") << 1 << true;
    QTest::newRow("1000: on") << 1000 << true;
}

// After "Off" only "On" enables the CH1 angle again; the CH3 row follows every CH3 ratio.
void tst_TYPlusFBLv50SwashplateMixer::ch3RatioSetsTheMixingState()
{
    QFETCH(int, ch3Ratio);
    QFETCH(bool, eccpm);
    auto unit = startUnit(mixerUnit);
    QVERIFY(unit);
    TYPlusFBLv50SwashplateMixerView *page = openPage(*unit);
    QVERIFY(page);
    // Off is written first, so the CH1 angle starts disabled and the write count starts at one.
    QTest::mouseClick(child(page, QStringLiteral("rb_eCCPMOff")), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(waitForWrite(*unit));

    // The unit reports a new CH3 ratio as if it changed elsewhere; the page updates the radio
    // buttons and the CH3 row from it without writing, which the final count of one confirms.
    emit unit->device()->entryChanged(ZVDataEntry(1182, 1182, 0, 1500, 1000, ch3Ratio));
    QCOMPARE(child<QRadioButton>(page, "rb_eCCPMOn")->isChecked(), eccpm);
    QCOMPARE(child<QRadioButton>(page, "rb_eCCPMOff")->isChecked(), !eccpm);
    for (const char *ch3 :
         {"label_82", "sbCustomSwashplateMixerServo3Angle", "sbCustomSwashplateMixerServo3Ratio"})
        QCOMPARE(child(page, QLatin1String(ch3))->isEnabled(), eccpm);
    QVERIFY(!child(page, QStringLiteral("sbCustomSwashplateMixerServo1Angle"))->isEnabled());
    QCOMPARE(writeCount(*unit), 1);
}

void tst_TYPlusFBLv50SwashplateMixer::ratioIsWrittenInTenths_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<int>("written");
    // Each percent is written as ten times its value: 33.3 as 333, 0.1 as 1, and 150.0 as 1500 at
    // the top of the ratio range.
    QTest::newRow("33.3 %") << 33.3 << 333;
    QTest::newRow("100.5 %") << 100.5 << 1005;
    QTest::newRow("0.1 %") << 0.1 << 1;
    QTest::newRow("150.0 %") << 150.0 << 1500;
}

void tst_TYPlusFBLv50SwashplateMixer::ratioIsWrittenInTenths()
{
    QFETCH(double, percent);
    QFETCH(int, written);
    auto unit = startUnit(mixerUnit);
    QVERIFY(unit);
    TYPlusFBLv50SwashplateMixerView *page = openPage(*unit);
    QVERIFY(page);
    auto *ratio = child<QDoubleSpinBox>(page, "sbCustomSwashplateMixerServo2Ratio");
    // The data store holds the tenths as soon as setValue returns, before any write reaches the
    // unit.
    ratio->setValue(percent);
    QCOMPARE(data(*unit)->entryById(1181).value(), written);
    QVERIFY(waitForWrite(*unit));
    QCOMPARE(unitValue(*unit, 1181), written);
    // Shown back from the unit, the value is the one typed.
    QCOMPARE(ratio->value(), percent);
    // The text has one decimal and the suffix, e.g. "100.5 %".
    QCOMPARE(ratio->text(), QString::number(percent, 'f', 1) + QStringLiteral(" %"));
}

void tst_TYPlusFBLv50SwashplateMixer::definitionSetsRangeDefaultAndToolTip_data()
{
    QTest::addColumn<ZVDataEntry>("definition");
    QTest::addColumn<QString>("spinBox");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("shown");
    QTest::addColumn<QString>("toolTip");
    // Each row is a reported definition and what the spin box must take from it: ratio limits and
    // values divide by ten, so 5..1205 with 995 becomes 0.5..120.5 showing 99.5; angles and the
    // rotation pass unchanged; the tool tip keeps the raw numbers.
    QTest::newRow("ratio") << ZVDataEntry(1181, 1181, 0, 1500, 1000, 1000)
                           << "sbCustomSwashplateMixerServo2Ratio" << 0.0 << 150.0 << 100.0
                           << "Value: 0 - 1500 (default: 1000)";
    QTest::newRow("ratio, odd tenths")
            << ZVDataEntry(1183, 1183, 5, 1205, 995, 995) << "sbCustomSwashplateMixerServo4Ratio"
            << 0.5 << 120.5 << 99.5 << "Value: 5 - 1205 (default: 995)";
    QTest::newRow("angle") << ZVDataEntry(1171, 1171, 0, 359, 120, 120)
                           << "sbCustomSwashplateMixerServo2Angle" << 0.0 << 359.0 << 120.0
                           << "Value: 0 - 359 (default: 120)";
    QTest::newRow("rotation") << ZVDataEntry(1160, 1160, -180, 180, 10, 10) << "sb_swashPhaseAngle"
                              << -180.0 << 180.0 << 10.0 << "Value: -180 - 180 (default: 10)";
}

void tst_TYPlusFBLv50SwashplateMixer::definitionSetsRangeDefaultAndToolTip()
{
    QFETCH(ZVDataEntry, definition);
    QFETCH(QString, spinBox);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, shown);
    QFETCH(QString, toolTip);
    auto unit = startUnit(mixerUnit);
    QVERIFY(unit);
    TYPlusFBLv50SwashplateMixerView *page = openPage(*unit);
    QVERIFY(page);
    // The shared helper receives the expected minimum, maximum and shown value and the tool tip,
    // with 1174 passed as it stands.
    verifyDefinitionShown(*unit, page, definition, spinBox, {minimum, maximum, shown}, toolTip,
                          1174);
}

// Values outside the unit's range and the spin boxes' reach are shown clamped, not written.
void tst_TYPlusFBLv50SwashplateMixer::shownValuesAreNotWrittenBack()
{
    auto unit = startUnit([](SimProfile &profile) {
        mixerUnit(profile);
        // Two stored values lie outside their definitions: ratio 1600 above its maximum of 1500
        // and angle 400 above 359.
        setParameter(profile, 1181, 0, 1500, 1000, 1600);
        setParameter(profile, 1172, 0, 359, 0, 400);
    });
    QVERIFY(unit);
    TYPlusFBLv50SwashplateMixerView *page = openPage(*unit);
    QVERIFY(page);
    // Shown clamped to 150.0 % and 359 degrees, yet nothing is pending and the data store keeps
    // 1600, so clamping in the spin box must not turn into a write.
    QCOMPARE(child<QDoubleSpinBox>(page, "sbCustomSwashplateMixerServo2Ratio")->value(), 150.0);
    QCOMPARE(child<QSpinBox>(page, "sbCustomSwashplateMixerServo3Angle")->value(), 359);
    QCOMPARE(data(*unit)->pendingEntryCount(), 0);
    QCOMPARE(data(*unit)->entryById(1181).value(), 1600);
    // A value reported by a write elsewhere is shown and not written either.
    emit unit->device()->entryChanged(ZVDataEntry(1180, 1180, 0, 1500, 1000, 1234));
    QCOMPARE(child<QDoubleSpinBox>(page, "sbCustomSwashplateMixerServo1Ratio")->value(), 123.4);
    QCOMPARE(data(*unit)->pendingEntryCount(), 0);
    QCOMPARE(writeCount(*unit), 0);
}

// The drawing is turned by the spin box before the value becomes a pending change.
void tst_TYPlusFBLv50SwashplateMixer::drawingTurnsBeforeTheWrite()
{
    auto unit = startUnit(mixerUnit);
    QVERIFY(unit);
    TYPlusFBLv50SwashplateMixerView *page = openPage(*unit);
    QVERIFY(page);
    auto *drawing = child<ZVSwashplate>(page, "zvCustomSwashplateMixerSwashplate");
    QList<int> drawnAtWrite;
    // Captures the drawing's rotation at the moment the rotation entry 1160 becomes pending;
    // getting 45 proves the spin box turned the drawing first.
    connect(data(*unit), &ZVData::entryPendingChanged, page, [&](const ZVDataEntry &entry) {
        if (entry.id() == 1160 && entry.isModified())
            drawnAtWrite << drawing->value();
    });
    child<QSpinBox>(page, "sb_swashPhaseAngle")->setValue(45);
    QCOMPARE(drawnAtWrite, QList<int>{45});
    QVERIFY(waitForWrite(*unit));
    QCOMPARE(unitValue(*unit, 1160), 45);
}

// A unit whose values are the boxes' first ones changes no box: the drawing shows them all the same.
void tst_TYPlusFBLv50SwashplateMixer::drawingShowsTheBoxesAfterARead()
{
    auto unit = startUnit([](SimProfile &profile) {
        // Every stored value of this unit is 0: the rotation, the angles and the ratios.
        setParameter(profile, 1160, 0, 359, 0, 0);
        for (int servo = 0; servo < 4; ++servo) {
            setParameter(profile, quint16(1170 + servo), 0, 359, 0, 0);
            setParameter(profile, quint16(1180 + servo), 0, 1500, 1000, 0);
        }
    });
    QVERIFY(unit);
    TYPlusFBLv50SwashplateMixerView *page = openPage(*unit);
    QVERIFY(page);
    auto *drawing = child<ZVSwashplate>(page, "zvCustomSwashplateMixerSwashplate");
    // The drawing must show 0 for the rotation and for each servo's angle and ratio, counting
    // servos by ZVSwashplate::ServoCount.
    QCOMPARE(drawing->value(), 0);
    for (int servo = 0; servo < ZVSwashplate::ServoCount; ++servo) {
        QCOMPARE(drawing->angle(servo), 0);
        QCOMPARE(drawing->ratio(servo), 0);
    }
}

// The main view outlives its device; taking the shown page out then would ask a freed unit.
void tst_TYPlusFBLv50SwashplateMixer::deviceGoneWithThePageShown()
{
    auto unit = startUnit(mixerUnit);
    QVERIFY(unit);
    // QPointer clears itself when the page is deleted; QTRY_VERIFY keeps processing events until
    // it does, so a deletion queued on the event loop also passes.
    const QPointer<TYPlusFBLv50SwashplateMixerView> page = openPage(*unit);
    QVERIFY(page);
    unit.reset();
    QTRY_VERIFY(!page);
}

void tst_TYPlusFBLv50SwashplateMixer::germanTexts()
{
    auto unit = startUnit(mixerUnit);
    QVERIFY(unit);
    verifyGerman(
            [&] {
                // The page is built with no parent and the ratio definition is reported to it, so
                // its tool tip text is produced too; the two named contexts go to verifyGerman
                // with this.
                TYPlusFBLv50SwashplateMixerView page(unit->device(), nullptr);
                emit unit->device()->entryDefinitionChanged(
                        ZVDataEntry(1181, 1181, 0, 1500, 1000, 1000));
            },
            {QStringLiteral("TYPlusFBLv50CustomSwashplateMixerWidget"),
             QStringLiteral("TYPlusFBLv50SwashplateMixerView")});
}

SERIAL_TEST_MAIN(tst_TYPlusFBLv50SwashplateMixer)

#include "tst_typlusfblv50swashplatemixer.moc"
