/*
 * Tests the quick-trim page of an FBL 5.0 unit in two layers: the generated form on its own
 * (object names and classes, properties, source texts, servo bars wired to their spin boxes), then
 * the page inside a simulated unit's main view. Each unit test starts a unit with trimUnit's
 * parameters and opens the page through openPage. It then checks the menu requests counted, the
 * parameter writes, and what the spin boxes and bars show. Several tests drive the page directly
 * by emitting the device's entryDefinitionChanged and entryChanged signals, always sending a
 * definition before a value when both are sent. The Fbl50Subpage helpers (startUnit,
 * countRequests, writeCount, waitForWrite, unitValue) carry the shared machinery.
 */
#include "fbl50subpage.h"
#include "serialtestmain.h"

#include <typlusfblv50quicktrimview.h>
#include <forms/TYPlusFBLv50QuickTrimWidget.h>
#include <zvmessageview.h>

#include <QDoubleSpinBox>
#include <QProgressBar>
#include <QSpinBox>

using namespace Fbl50Subpage;

namespace {

// Style sheet a spin box carries while its entry is still modified; pendingValueIsHighlighted
// compares it verbatim, so any change to the spacing of the page's string breaks that test.
const QString Highlight = QStringLiteral("background-color: rgb(225, 235, 255);");

// The menu command: enter point A of the parameter menu, and leave the menu (point (0, 0)).
const QByteArray EnterQuickTrim = QByteArray::fromHex("000300");
// Counted apart from EnterQuickTrim, so the tests can expect zero exits when the page never
// entered the point or the unit refused it.
const QByteArray LeaveMenu = QByteArray::fromHex("000000");

// Servo trims -400..400 and tilt offsets -100.0..100.0 degrees in tenths, as a unit reports.
void trimUnit(SimProfile &profile)
{
    // Ids 1330 to 1333 inclusive are the four servo trims; valuesAreWrittenInTheUnitsScale_data
    // maps collective to 1330, aileron to 1331, elevator to 1332 and rudder to 1333.
    for (quint16 id = 1330; id <= 1333; ++id)
        setParameter(profile, id, -400, 400, 0, 0);
    // The last argument is the unit's value, as shownValuesAreNotWrittenBack shows with 150 and
    // 80; the range ±1000 in tenths matches the form's ±100.0 degree spin boxes.
    setParameter(profile, 4020, -1000, 1000, 0, 0);
    setParameter(profile, 4021, -1000, 1000, 0, 0);
}

// Finds a named child of the given widget type anywhere under the page; on a miss it logs the name
// and returns null, so the log says which object was absent.
template<class Widget>
Widget *child(const QWidget *page, const QString &name)
{
    auto *found = page->findChild<Widget *>(name);
    if (!found)
        qWarning("no widget %s", qPrintable(name));
    return found;
}

// The status label belongs to the main view, not the page, and is looked up by object name on
// every call; the result is null if the main view has no such label.
QLabel *statusLabel(Fbl50Unit &unit)
{
    return unit.mainView()->findChild<QLabel *>(QStringLiteral("lbl_systemStatus"));
}

} // namespace

// The quick-trim sub-page of an FBL 5.0 unit, on a simulated unit in the main view: its form,
// the unit's menu point held while it is shown, the servo trims and the tilt offsets in tenths.
class tst_TYPlusFBLv50QuickTrim : public QObject
{
    Q_OBJECT

private slots:
    void formHasEveryObject_data();
    void formHasEveryObject();
    void formProperties_data();
    void formProperties();
    void formTranslatesItsTexts();
    void formMovesServoBarsOnly();

    void menuPointIsEnteredOnceAndLeftByTheBackLink();
    void backLinkWithoutEnteredMenuSendsNoExit();
    void refusedEnterIsTriedAgain();
    void valuesAreWrittenInTheUnitsScale_data();
    void valuesAreWrittenInTheUnitsScale();
    void definitionSetsRangeDefaultAndToolTip_data();
    void definitionSetsRangeDefaultAndToolTip();
    void valueBeyondTheBarLeavesTheBar_data();
    void valueBeyondTheBarLeavesTheBar();
    void pendingValueIsHighlighted();
    void shownValuesAreNotWrittenBack();
    void unitWithoutTiltOffsetsShowsTheError();
    void germanTexts();

private:
    // The unit's main view showing the quick-trim page, reached through the setup page's link.
    TYPlusFBLv50QuickTrimView *openPage(Fbl50Unit &unit);
};

// Shows the page through the link named "lblParameterOverviewACustom"; tests compare the returned
// pointer across calls to check that the main view reuses one page object.
TYPlusFBLv50QuickTrimView *tst_TYPlusFBLv50QuickTrim::openPage(Fbl50Unit &unit)
{
    return openSubpage<TYPlusFBLv50QuickTrimView>(unit, "lblParameterOverviewACustom");
}

void tst_TYPlusFBLv50QuickTrim::formHasEveryObject_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("className");
    // Each pair is an object name and its expected class; the row is named after the object so a
    // failure reports which one is wrong.
    const QList<QPair<const char *, const char *>> objects = {
            {"gridLayout", "QGridLayout"},
            {"frmQuickTrim", "QFrame"},
            {"gridLayout_29", "QGridLayout"},
            {"lbl_back", "QLabel"},
            {"frmQuickTrimBox", "QFrame"},
            {"gridLayout_4", "QGridLayout"},
            {"frmQuickTrimHeader", "QFrame"},
            {"gridLayout_5", "QGridLayout"},
            {"label_2", "QLabel"},
            {"lbl_torquePrecompensation", "QLabel"},
            {"verticalLayout_6", "QVBoxLayout"},
            {"label_62", "QLabel"},
            {"frmQuickTrimContent", "QFrame"},
            {"gridLayout_10", "QGridLayout"},
            {"label_83", "QLabel"},
            {"frame_20", "QFrame"},
            {"gridLayout_2", "QGridLayout"},
            {"label", "QLabel"},
            {"frame", "QFrame"},
            {"gridLayout_3", "QGridLayout"},
            {"label_138", "QLabel"},
            {"label_139", "QLabel"},
            {"label_140", "QLabel"},
            {"label_141", "QLabel"},
            {"sb_aileronTrim", "QSpinBox"},
            {"sb_elevatorTrim", "QSpinBox"},
            {"sb_rudderTrim", "QSpinBox"},
            {"sb_collectiveTrim", "QSpinBox"},
            {"pbCustomZizeZodCyclic", "QProgressBar"},
            {"pbCustomZizeZodCollective", "QProgressBar"},
            {"pbCustomZizeZodAsymmetry", "QProgressBar"},
            {"pbCustomZizeZodAsymmetry_2", "QProgressBar"},
            {"label_142", "QLabel"},
            {"label_143", "QLabel"},
            {"dsb_rollTrim", "QDoubleSpinBox"},
            {"dsb_pitchTrim", "QDoubleSpinBox"},
            {"pb_rollAxisChanged", "QProgressBar"},
            {"pb_pitchAxisChanged", "QProgressBar"},
    };
    for (const auto &object : objects)
        QTest::newRow(object.first) << object.first << object.second;
}

void tst_TYPlusFBLv50QuickTrim::formHasEveryObject()
{
    QFETCH(QString, object);
    QFETCH(QString, className);
    // The form's top-level name and its size of 649 by 393 are passed with every row, so each row
    // also checks these.
    verifyFormObject<Ui_TYPlusFBLv50QuickTrimWidget>(QStringLiteral("TYPlusFBLv50QuickTrimWidget"),
                                                     QSize(649, 393), object, className);
}

void tst_TYPlusFBLv50QuickTrim::formProperties_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");
    // Gradient heading style shared by label_83 and label; it is compared whole, including the
    // newline between the two declarations.
    const QString headingStyle = QStringLiteral(
            "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 "
            "rgba(192, 192, 192, 255), stop:1 rgba(192, 192, 192, 0));\nborder-radius: 10px;");
    // Fixed rows first; the loops below append one row for each property of each spin box and bar.
    QList<std::tuple<QString, const char *, QVariant>> properties = {
            {"frmQuickTrim", "styleSheet", ""},
            {"frmQuickTrim", "frameShadow", int(QFrame::Plain)},
            {"frmQuickTrimBox", "frameShadow", int(QFrame::Raised)},
            {"frame_20", "frameShape", int(QFrame::NoFrame)},
            {"frmQuickTrimContent", "styleSheet",
             "#frmQuickTrimContent\n{\nbackground-color: rgb(255, 255, 255);\n"
             "border-radius: 10px;\n}"},
            {"label_83", "styleSheet", headingStyle},
            {"label", "styleSheet", headingStyle},
            {"label_83", "fontPointSizeIncrement", 3},
            {"label", "indent", 5},
            {"label", "margin", 5},
            {"lbl_torquePrecompensation", "fontPointSizeIncrement", 4},
            {"lbl_torquePrecompensation", "indent", 5},
            {"label_62", "minimumWidth", 100},
            {"label_62", "maximumWidth", 100},
    };
    // Servo spin boxes range -400..400, the same as trimUnit's servo trims, so a value from the
    // unit is shown unclamped.
    for (const char *spinBox :
         {"sb_aileronTrim", "sb_elevatorTrim", "sb_rudderTrim", "sb_collectiveTrim"}) {
        properties.append({spinBox, "minimumWidth", 66});
        properties.append({spinBox, "minimum", -400});
        properties.append({spinBox, "maximum", 400});
    }
    // Servo bars share the spin boxes' -400..400 range, so a bar can follow its spin box one to
    // one; their text is hidden.
    for (const char *bar : {"pbCustomZizeZodCyclic", "pbCustomZizeZodCollective",
                            "pbCustomZizeZodAsymmetry", "pbCustomZizeZodAsymmetry_2"}) {
        properties.append({bar, "minimum", -400});
        properties.append({bar, "maximum", 400});
        properties.append({bar, "textVisible", false});
    }
    // Tilt spin boxes are in degrees: -100.0..100.0, step 0.5, two decimals. The unit's entries
    // are tenths, so 100.0 here is 1000 at the unit.
    for (const char *spinBox : {"dsb_rollTrim", "dsb_pitchTrim"}) {
        properties.append({spinBox, "minimum", -100.0});
        properties.append({spinBox, "maximum", 100.0});
        properties.append({spinBox, "singleStep", 0.5});
        properties.append({spinBox, "decimals", 2});
    }
    // Tilt bars range -100..100 and start at 0; valuesAreWrittenInTheUnitsScale expects them to
    // show the written tenths, e.g. -100 for -10 degrees.
    for (const char *bar : {"pb_rollAxisChanged", "pb_pitchAxisChanged"}) {
        properties.append({bar, "minimum", -100});
        properties.append({bar, "maximum", 100});
        properties.append({bar, "value", 0});
        properties.append({bar, "textVisible", false});
    }
    // Row names join object and property, e.g. "sb_aileronTrim minimum", so the many rows for one
    // object stay distinct.
    for (const auto &row : qAsConst(properties)) {
        QTest::newRow(
                qPrintable(std::get<0>(row) + QLatin1Char(' ') + QLatin1String(std::get<1>(row))))
                << std::get<0>(row) << QByteArray(std::get<1>(row)) << std::get<2>(row);
    }
}

void tst_TYPlusFBLv50QuickTrim::formProperties()
{
    QFETCH(QString, object);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);
    verifyFormProperty<Ui_TYPlusFBLv50QuickTrimWidget>(object, property, expected);
}

void tst_TYPlusFBLv50QuickTrim::formTranslatesItsTexts()
{
    // Keys are "object.property" and values the untranslated source texts; the back link's href
    // "mainView" is part of the compared text.
    verifyTranslatedTexts<Ui_TYPlusFBLv50QuickTrimWidget>({
            {"TYPlusFBLv50QuickTrimWidget.windowTitle", "Form"},
            {"lbl_back.text", "<a href=\"mainView\" style=\"color:rgb(255,100,80);\">back</a>"},
            {"lbl_torquePrecompensation.text", "Quick trim"},
            {"label_83.text", "Servos"},
            {"label.text", "Artificial horizon"},
            {"label_138.text", "Aileron"},
            {"label_139.text", "Elevator"},
            {"label_140.text", "Rudder"},
            {"label_141.text", "Collective"},
            {"label_142.text", "Roll axis"},
            {"label_143.text", "Pitch axis"},
            {"label_62.text", ""},
            {"label_2.text", ""},
            {"dsb_rollTrim.suffix", "°"},
            {"dsb_pitchTrim.suffix", "°"},
            {"dsb_rollTrim.prefix", ""},
            {"dsb_pitchTrim.prefix", ""},
    });
    QWidget form;
    Ui_TYPlusFBLv50QuickTrimWidget ui;
    ui.setupUi(&form);
    // label_2 has empty text but carries an image; pixmaps are compared as QImage because QPixmap
    // has no equality operator.
    QVERIFY(!ui.label_2->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(ui.label_2->pixmap(Qt::ReturnByValue).toImage(),
             QPixmap(QStringLiteral(":/TYPlus/Resources/png/small/zorvan.png")).toImage());
}

// The form moves each servo bar with its spin box; the tilt bars are the page's.
void tst_TYPlusFBLv50QuickTrim::formMovesServoBarsOnly()
{
    QWidget form;
    Ui_TYPlusFBLv50QuickTrimWidget ui;
    ui.setupUi(&form);
    const QList<QPair<QSpinBox *, QProgressBar *>> servos
            = {{ui.sb_aileronTrim, ui.pbCustomZizeZodCyclic},
               {ui.sb_elevatorTrim, ui.pbCustomZizeZodCollective},
               {ui.sb_rudderTrim, ui.pbCustomZizeZodAsymmetry},
               {ui.sb_collectiveTrim, ui.pbCustomZizeZodAsymmetry_2}};
    // Values -300, -150, 0 and 150 lie inside -400..400 and differ from each other, so a bar wired
    // to the wrong spin box shows a different number.
    int value = -300;
    for (const auto &servo : servos) {
        servo.first->setValue(value);
        QCOMPARE(servo.second->value(), value);
        value += 150;
    }
    // On the bare form the tilt spin boxes leave their bars at 0, because only the page moves
    // those bars.
    ui.dsb_rollTrim->setValue(12.5);
    ui.dsb_pitchTrim->setValue(-3.0);
    QCOMPARE(ui.pb_rollAxisChanged->value(), 0);
    QCOMPARE(ui.pb_pitchAxisChanged->value(), 0);
}

// Shown twice without its back link, the page enters the point once; only the back link
// leaves it, and only when the page entered it.
void tst_TYPlusFBLv50QuickTrim::menuPointIsEnteredOnceAndLeftByTheBackLink()
{
    auto unit = startUnit(trimUnit);
    QVERIFY(unit);
    TYPlusFBLv50QuickTrimView *page = openPage(*unit);
    QVERIFY(page);
    QVERIFY(page->isVisible());
    // The first show sends exactly one enter request.
    QCOMPARE(countRequests(*unit, SimAppCommand::Menu, EnterQuickTrim), 1);
    // Polled with QTRY, since the status text need not be set yet when openPage returns.
    QTRY_COMPARE(statusLabel(*unit)->text(), QStringLiteral("Parameter menu open"));

    // Left another way: the unit stays in the point, the next show enters nothing.
    mainView(*unit)->switchSubview(TYPlusFBLv50MainView::EasySetup);
    QCOMPARE(openPage(*unit), page);
    QCOMPARE(countRequests(*unit, SimAppCommand::Menu, EnterQuickTrim), 1);
    QCOMPARE(countRequests(*unit, SimAppCommand::Menu, LeaveMenu), 0);

    // The back link sends the single exit and returns the main view to EasySetup.
    activateLink(page, "lbl_back");
    QCOMPARE(countRequests(*unit, SimAppCommand::Menu, LeaveMenu), 1);
    QCOMPARE(mainView(*unit)->shownSubview(),
             mainView(*unit)->subview(TYPlusFBLv50MainView::EasySetup));

    QCOMPARE(openPage(*unit), page);
    // After the exit, the next show enters again (second enter); showing and leaving wrote no
    // parameter.
    QCOMPARE(countRequests(*unit, SimAppCommand::Menu, EnterQuickTrim), 2);
    QCOMPARE(writeCount(*unit), 0);
}

void tst_TYPlusFBLv50QuickTrim::backLinkWithoutEnteredMenuSendsNoExit()
{
    auto unit = startUnit(trimUnit);
    QVERIFY(unit);
    TYPlusFBLv50MainView *main = mainView(*unit);
    // SwashplateMixer is shown instead, so the quick-trim page has never been shown when its back
    // link is activated.
    main->switchSubview(TYPlusFBLv50MainView::SwashplateMixer);
    // Never shown, the page has entered nothing.
    activateLink(main->subview(TYPlusFBLv50MainView::QuickTrim), "lbl_back");
    // The hidden page's back link still switches the main view to EasySetup, but with no exit and
    // no enter.
    QCOMPARE(main->shownSubview(), main->subview(TYPlusFBLv50MainView::EasySetup));
    QCOMPARE(countRequests(*unit, SimAppCommand::Menu, LeaveMenu), 0);
    QCOMPARE(countRequests(*unit, SimAppCommand::Menu, EnterQuickTrim), 0);
}

// A unit that refuses the point: every show asks again, the back link sends no exit.
void tst_TYPlusFBLv50QuickTrim::refusedEnterIsTriedAgain()
{
    auto unit = startUnit([](SimProfile &profile) {
        trimUnit(profile);
        // The simulated application refuses the menu point with key SimMenuPoint{3, 0}, so the
        // page's enter is not accepted.
        profile.application->menuScripts[SimMenuPoint{3, 0}.key()].refused = true;
    });
    QVERIFY(unit);
    TYPlusFBLv50QuickTrimView *page = openPage(*unit);
    QVERIFY(page);
    QCOMPARE(countRequests(*unit, SimAppCommand::Menu, EnterQuickTrim), 1);
    mainView(*unit)->switchSubview(TYPlusFBLv50MainView::EasySetup);
    QCOMPARE(openPage(*unit), page);
    // Nothing was accepted, so the second show sends a second enter instead of treating the point
    // as already open.
    QCOMPARE(countRequests(*unit, SimAppCommand::Menu, EnterQuickTrim), 2);
    activateLink(page, "lbl_back");
    // Because no enter was accepted, the back link sends no exit but still returns to EasySetup.
    QCOMPARE(countRequests(*unit, SimAppCommand::Menu, LeaveMenu), 0);
    QCOMPARE(mainView(*unit)->shownSubview(),
             mainView(*unit)->subview(TYPlusFBLv50MainView::EasySetup));
}

void tst_TYPlusFBLv50QuickTrim::valuesAreWrittenInTheUnitsScale_data()
{
    QTest::addColumn<QString>("spinBox");
    QTest::addColumn<double>("typed");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("written");
    QTest::addColumn<QString>("bar");

    // Tilt degrees are scaled by ten and truncated toward zero: -0.75 gives -7, 0.99 gives 9, 1.25
    // gives 12, -10 gives -100.
    QTest::newRow("roll -0.75") << "dsb_rollTrim" << -0.75 << 4020 << -7 << "pb_rollAxisChanged";
    QTest::newRow("roll 0.99") << "dsb_rollTrim" << 0.99 << 4020 << 9 << "pb_rollAxisChanged";
    QTest::newRow("pitch 1.25") << "dsb_pitchTrim" << 1.25 << 4021 << 12 << "pb_pitchAxisChanged";
    QTest::newRow("pitch -10") << "dsb_pitchTrim" << -10.0 << 4021 << -100 << "pb_pitchAxisChanged";
    // Servo values are typed as doubles only to share the column; they are written unchanged,
    // including the limits ±400.
    QTest::newRow("aileron") << "sb_aileronTrim" << -25.0 << 1331 << -25 << "pbCustomZizeZodCyclic";
    QTest::newRow("elevator") << "sb_elevatorTrim" << 7.0 << 1332 << 7
                              << "pbCustomZizeZodCollective";
    QTest::newRow("collective") << "sb_collectiveTrim" << 400.0 << 1330 << 400
                                << "pbCustomZizeZodAsymmetry_2";
    QTest::newRow("rudder") << "sb_rudderTrim" << -400.0 << 1333 << -400
                            << "pbCustomZizeZodAsymmetry";
}

void tst_TYPlusFBLv50QuickTrim::valuesAreWrittenInTheUnitsScale()
{
    QFETCH(QString, spinBox);
    QFETCH(double, typed);
    QFETCH(int, id);
    QFETCH(int, written);
    QFETCH(QString, bar);
    auto unit = startUnit(trimUnit);
    QVERIFY(unit);
    TYPlusFBLv50QuickTrimView *page = openPage(*unit);
    QVERIFY(page);
    // Taken as QAbstractSpinBox so one path serves QSpinBox and QDoubleSpinBox through the "value"
    // property; setProperty returns false if the property is absent.
    auto *box = child<QAbstractSpinBox>(page, spinBox);
    QVERIFY(box->setProperty("value", typed));
    // The local entry and the bar take the new value at once, before the write reaches the unit.
    QCOMPARE(data(*unit)->entryById(quint16(id)).value(), written);
    QCOMPARE(child<QProgressBar>(page, bar)->value(), written);
    QVERIFY(waitForWrite(*unit));
    QCOMPARE(unitValue(*unit, quint16(id)), written);
    // Shown back from the unit.
    QCOMPARE(box->property("value").toDouble(),
             spinBox.startsWith(QLatin1String("dsb")) ? written / 10.0 : double(written));
    QCOMPARE(box->styleSheet(), QString());
}

void tst_TYPlusFBLv50QuickTrim::definitionSetsRangeDefaultAndToolTip_data()
{
    QTest::addColumn<ZVDataEntry>("definition");
    QTest::addColumn<QString>("spinBox");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("shown");
    QTest::addColumn<QString>("toolTip");
    // Each row gives a definition, the spin box it governs, and the expected minimum, maximum and
    // shown value in the box's own units, plus the exact tool tip; -155 tenths becomes a minimum
    // of -15.5 degrees.
    QTest::newRow("tilt default 5")
            << ZVDataEntry(4020, 4020, -155, 1000, 5, 5) << "dsb_rollTrim" << -15.5 << 100.0 << 0.5
            << "Value: -15.00 deg - 100.00 deg (default: 0.00 deg)";
    QTest::newRow("tilt pitch") << ZVDataEntry(4021, 4021, -300, 250, -25, -25) << "dsb_pitchTrim"
                                << -30.0 << 25.0 << -2.5
                                << "Value: -30.00 deg - 25.00 deg (default: -2.00 deg)";
    QTest::newRow("servo") << ZVDataEntry(1332, 1332, -250, 300, 12, 12) << "sb_elevatorTrim"
                           << -250.0 << 300.0 << 12.0 << "Value: -250 - 300 (default: 12)";
}

void tst_TYPlusFBLv50QuickTrim::definitionSetsRangeDefaultAndToolTip()
{
    QFETCH(ZVDataEntry, definition);
    QFETCH(QString, spinBox);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, shown);
    QFETCH(QString, toolTip);
    auto unit = startUnit(trimUnit);
    QVERIFY(unit);
    TYPlusFBLv50QuickTrimView *page = openPage(*unit);
    QVERIFY(page);
    verifyDefinitionShown(*unit, page, definition, spinBox, {minimum, maximum, shown}, toolTip,
                          4022);
}

void tst_TYPlusFBLv50QuickTrim::valueBeyondTheBarLeavesTheBar_data()
{
    QTest::addColumn<ZVDataEntry>("definition");
    QTest::addColumn<int>("inside");
    QTest::addColumn<int>("beyond");
    QTest::addColumn<QString>("spinBox");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("bar");
    // The definition widens the tilt range to ±3000 tenths; 60 fits the bar's ±100, while 150 does
    // not and is shown as 15.0 degrees in the spin box. The servo row uses -300 inside and 500
    // beyond the bar's ±400.
    QTest::newRow("tilt") << ZVDataEntry(4020, 4020, -3000, 3000, 0, 0) << 60 << 150
                          << "dsb_rollTrim" << 10.0 << "pb_rollAxisChanged";
    QTest::newRow("servo") << ZVDataEntry(1331, 1331, -1000, 1000, 0, 0) << -300 << 500
                           << "sb_aileronTrim" << 1.0 << "pbCustomZizeZodCyclic";
}

// A value outside the bar's range moves the spin box; the bar keeps what it showed.
void tst_TYPlusFBLv50QuickTrim::valueBeyondTheBarLeavesTheBar()
{
    QFETCH(ZVDataEntry, definition);
    QFETCH(int, inside);
    QFETCH(int, beyond);
    QFETCH(QString, spinBox);
    QFETCH(double, scale);
    QFETCH(QString, bar);
    auto unit = startUnit(trimUnit);
    QVERIFY(unit);
    TYPlusFBLv50QuickTrimView *page = openPage(*unit);
    QVERIFY(page);
    // The definition goes first, so the spin box's range admits the value beyond the bar.
    emit unit->device()->entryDefinitionChanged(definition);
    ZVDataEntry entry = definition;
    // Current and original values are both set, so the entry is not modified and the test sees no
    // highlight.
    entry.setValue(inside, ZVDataEntry::CurrentValue | ZVDataEntry::OriginalValue);
    emit unit->device()->entryChanged(entry);
    QCOMPARE(child<QProgressBar>(page, bar)->value(), inside);
    entry.setValue(beyond, ZVDataEntry::CurrentValue | ZVDataEntry::OriginalValue);
    emit unit->device()->entryChanged(entry);
    QCOMPARE(child<QAbstractSpinBox>(page, spinBox)->property("value").toDouble(), beyond / scale);
    // The bar keeps the last value inside its range, not a clamped one.
    QCOMPARE(child<QProgressBar>(page, bar)->value(), inside);
}

// The notification of a still pending entry highlights it; the one after the write clears it.
void tst_TYPlusFBLv50QuickTrim::pendingValueIsHighlighted()
{
    auto unit = startUnit(trimUnit);
    QVERIFY(unit);
    TYPlusFBLv50QuickTrimView *page = openPage(*unit);
    QVERIFY(page);
    ZVDataEntry pending(4021, 4021, -1000, 1000, 0, 0);
    // Only the current value changes, so the original stays 0 and the entry counts as modified; 30
    // tenths show as 3.0 degrees.
    pending.setValue(30, ZVDataEntry::CurrentValue);
    QVERIFY(pending.isModified());
    emit unit->device()->entryChanged(pending);
    auto *pitch = child<QDoubleSpinBox>(page, QStringLiteral("dsb_pitchTrim"));
    QCOMPARE(pitch->value(), 3.0);
    QCOMPARE(pitch->styleSheet(), Highlight);
    // The notification after the write carries 30 as the value and is unmodified, which clears the
    // highlight.
    emit unit->device()->entryChanged(ZVDataEntry(4021, 4021, -1000, 1000, 0, 30));
    QCOMPARE(pitch->styleSheet(), QString());
}

// Values outside the unit's range are shown clamped, and not written back.
void tst_TYPlusFBLv50QuickTrim::shownValuesAreNotWrittenBack()
{
    auto unit = startUnit([](SimProfile &profile) {
        trimUnit(profile);
        // Collective value 150 lies beyond its range ±100, and pitch value 80 beyond ±50.
        setParameter(profile, 1330, -100, 100, 0, 150);
        setParameter(profile, 4021, -50, 50, 0, 80);
    });
    QVERIFY(unit);
    TYPlusFBLv50QuickTrimView *page = openPage(*unit);
    QVERIFY(page);
    // The page fills itself from the unit's entries when shown.
    emit unit->device()->entryDefinitionChanged(data(*unit)->entryById(1330));
    emit unit->device()->entryChanged(data(*unit)->entryById(1330));
    emit unit->device()->entryDefinitionChanged(data(*unit)->entryById(4021));
    emit unit->device()->entryChanged(data(*unit)->entryById(4021));
    // 150 is clamped to 100, and 80 tenths to 50, shown as 5.0 degrees with the bar at 50.
    QCOMPARE(child<QSpinBox>(page, QStringLiteral("sb_collectiveTrim"))->value(), 100);
    QCOMPARE(child<QDoubleSpinBox>(page, QStringLiteral("dsb_pitchTrim"))->value(), 5.0);
    QCOMPARE(child<QProgressBar>(page, QStringLiteral("pb_pitchAxisChanged"))->value(), 50);
    // The unit keeps 80, nothing is pending and nothing is written: clamping for display is not
    // taken as an edit.
    QCOMPARE(data(*unit)->pendingEntryCount(), 0);
    QCOMPARE(data(*unit)->entryById(4021).value(), 80);
    QCOMPARE(writeCount(*unit), 0);
}

void tst_TYPlusFBLv50QuickTrim::unitWithoutTiltOffsetsShowsTheError()
{
    auto unit = startUnit([](SimProfile &profile) {
        trimUnit(profile);
        auto &parameters = profile.application->parameters;
        // Erase-remove drops both tilt parameters from the simulated unit, so it has no entries
        // 4020 and 4021.
        parameters.erase(
                std::remove_if(parameters.begin(), parameters.end(),
                               [](const SimParameter &p) { return p.id == 4020 || p.id == 4021; }),
                parameters.end());
    });
    QVERIFY(unit);
    TYPlusFBLv50QuickTrimView *page = openPage(*unit);
    QVERIFY(page);
    // The form's own range until a definition arrives.
    auto *roll = child<QDoubleSpinBox>(page, QStringLiteral("dsb_rollTrim"));
    // With no definition received, the form's own maximum of 100.0 still applies.
    QCOMPARE(roll->maximum(), 100.0);
    // Typing a value tries to write 4020; the unit's error then shows as a ZVMessageView in the
    // device's current widget, and no write is counted.
    roll->setValue(2.5);
    auto *panel = qobject_cast<ZVMessageView *>(unit->device()->currentWidget());
    QVERIFY(panel);
    QCOMPARE(panel->findChild<QLabel *>(QStringLiteral("lblTask"))->text(),
             QStringLiteral("Problem while writing data"));
    QVERIFY(panel->findChild<QLabel *>(QStringLiteral("lblDescription"))
                    ->text()
                    .contains(QStringLiteral("Parameter with Id 4020 does not exist!")));
    QCOMPARE(writeCount(*unit), 0);
}

void tst_TYPlusFBLv50QuickTrim::germanTexts()
{
    auto unit = startUnit(trimUnit);
    QVERIFY(unit);
    verifyGerman(
            [&] {
                // The page is built on its own without a parent; the definitions emitted
                // afterwards make it produce its definition-dependent texts while verifyGerman
                // checks the two listed translation contexts.
                TYPlusFBLv50QuickTrimView page(unit->device(), nullptr);
                emit unit->device()->entryDefinitionChanged(
                        ZVDataEntry(4020, 4020, -1000, 1000, 0, 0));
                emit unit->device()->entryDefinitionChanged(
                        ZVDataEntry(1330, 1330, -400, 400, 0, 0));
            },
            {QStringLiteral("TYPlusFBLv50QuickTrimWidget"),
             QStringLiteral("TYPlusFBLv50QuickTrimView")});
}

SERIAL_TEST_MAIN(tst_TYPlusFBLv50QuickTrim)

#include "tst_typlusfblv50quicktrim.moc"
