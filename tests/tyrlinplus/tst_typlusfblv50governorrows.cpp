/*
 * Drives the Governor rows of a RowsForm through its simulated unit and checks both directions.
 * Values the unit defines or reports must appear in fields, check boxes and radio buttons without
 * any write. User edits must come back as recorded calls such as "set 3002 1250", read and drained
 * with unit.takeCalls() after each step, so each comparison sees only that step's calls. Every
 * test gets a fresh form from init, shown on screen, and cleanup destroys it, so nothing carries
 * over between tests.
 */
#include "rowsform.h"
#include "typing.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {
// The exact style sheet a changed field carries, compared verbatim. Reporting a value with a
// different third argument sets it, as in gearRatioDefinition, and the two-argument report takes
// it off again.
const char Highlight[] = "background-color: rgb(225, 235, 255);";
// The frame form of the highlight. The ".QFrame" selector matches a plain QFrame but none of its
// subclasses, so labels inside the frame keep their look. dividerShowsAndWrites expects it on
// exactly one of the seven overview frames.
const char FrameHighlight[] = ".QFrame { background-color: rgb(225, 235, 255); }";
} // namespace

// The Governor rows of the FBL 5.0 setup page on the real form: the gear ratio, divider,
// gains and soft start, and the governor's test points.
class tst_TYPlusFBLv50GovernorRows : public MenuFormTestCase
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void gearRatioInput_data();
    void gearRatioInput();
    void gearRatioDefinition();
    void gearRatioShownAgainAfterLanguageChange();
    void dividerShowsAndWrites();
    void gainsShowAndWrite();
    void softStart();
    void testPoints_data();
    void testPoints();
    void throttlePositionFeedbackIsSeen_data();
    void throttlePositionFeedbackIsSeen();

private:
    void typeGearRatio(const QString &text);
    // Rebuilt by init for every test and destroyed by cleanup. The tests reach its unit, governor
    // rows, follower and the define/report/follow helpers through it.
    std::unique_ptr<RowsForm> m_form;
};

void tst_TYPlusFBLv50GovernorRows::init()
{
    m_form = std::make_unique<RowsForm>();
    setTestedWidget(&m_form->form);
    // As a receiver with a governor type leaves them.
    for (const char *content : {"frmGovernorOverviewContent", "frmGovernorOverviewContent_2"})
        child<QWidget>(content)->setEnabled(true);
    // isVisible is true only for widgets whose window is shown, and throttlePositionFeedbackIsSeen
    // relies on that, so the form is shown and its exposure awaited before any test runs.
    m_form->form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_form->form));
}

void tst_TYPlusFBLv50GovernorRows::cleanup()
{
    // Destroying the form here rather than at the end of each test means a failing check that
    // returns early still leaves no form for the next test.
    m_form.reset();
}

void tst_TYPlusFBLv50GovernorRows::typeGearRatio(const QString &text)
{
    typeInto(child<QLineEdit>("lineEditCustomGearRatio"), text);
}

// Columns: the unit's range for parameter 3002, the text typed into the gear ratio field, the
// calls the unit must record and the text the field must show afterwards.
void tst_TYPlusFBLv50GovernorRows::gearRatioInput_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("shown");
    // The ratio is kept in hundredths. "12.5" is read as 12.50, written as 1250 and shown back
    // with two digits on each side of the point.
    QTest::newRow("one decimal is tenths")
            << 100 << 1999 << "12.5" << QStringList{"set 3002 1250"} << "12.50";
    QTest::newRow("leading zeros")
            << 100 << 1999 << "09.05" << QStringList{"set 3002 905"} << "09.05";
    // Out-of-range input is clamped before writing. "00.50" is 50 hundredths, below the minimum
    // 100, so 100 is written and "01.00" shown. "25.00" goes down to 1999.
    QTest::newRow("below 1.00") << 100 << 1999 << "00.50" << QStringList{"set 3002 100"} << "01.00";
    QTest::newRow("above 19.99") << 100 << 1999 << "25.00" << QStringList{"set 3002 1999"}
                                 << "19.99";
    // A unit whose range is narrower than the field's.
    QTest::newRow("above the unit's maximum")
            << 300 << 1500 << "18.00" << QStringList{"set 3002 1500"} << "15.00";
    // The clamp uses the unit's own range, not the field's. Here "02.10" (210) rises to 300 and
    // shows "03.00".
    QTest::newRow("below the unit's minimum")
            << 300 << 1500 << "02.10" << QStringList{"set 3002 300"} << "03.00";
}

void tst_TYPlusFBLv50GovernorRows::gearRatioInput()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, typed);
    // Defined before typing so that clamping has the row's range. The fourth argument, 950, is
    // only the default and plays no part in these rows.
    m_form->define(3002, minimum, maximum, 950);
    typeGearRatio(typed);
    // QTEST compares with the current row's column of that name, so "calls" and "shown" need no
    // QFETCH.
    QTEST(m_form->unit.takeCalls(), "calls");
    QTEST(child<QLineEdit>("lineEditCustomGearRatio")->text(), "shown");
}

void tst_TYPlusFBLv50GovernorRows::gearRatioDefinition()
{
    // With range 100 to 1999 and default 905, the tool tip shows them as ratios (1.00, 19.99,
    // 9.05). The field itself shows the default with two integer digits, "09.05".
    m_form->define(3002, 100, 1999, 905);
    auto *edit = child<QLineEdit>("lineEditCustomGearRatio");
    QCOMPARE(edit->toolTip(),
             QStringLiteral("<p style='white-space:pre'>Value: 1.00 - 19.99 "
                            "(default: 9.05)</p>"));
    QCOMPARE(edit->text(), QStringLiteral("09.05"));

    // A report with a third argument of 950 highlights the field. The two-argument report of the
    // same value removes the highlight, and neither report may write to the unit.
    m_form->report(3002, 1210, 950);
    QCOMPARE(edit->text(), QStringLiteral("12.10"));
    QCOMPARE(edit->styleSheet(), QString::fromLatin1(Highlight));
    m_form->report(3002, 1210);
    QCOMPARE(edit->styleSheet(), QString());
    QCOMPARE(m_form->unit.takeCalls(), QStringList());
}

void tst_TYPlusFBLv50GovernorRows::gearRatioShownAgainAfterLanguageChange()
{
    m_form->define(3002, 100, 1999, 950);
    m_form->report(3002, 1250);
    auto *edit = child<QLineEdit>("lineEditCustomGearRatio");
    // The form's retranslation puts its own text and an empty tool tip back.
    edit->setText(QStringLiteral("9.50"));
    edit->setToolTip(QString());
    // retranslate must put the unit's reported 1250 back as "12.50" and rebuild the tool tip from
    // the defined range and default.
    m_form->governor.retranslate();
    QCOMPARE(edit->text(), QStringLiteral("12.50"));
    QVERIFY(edit->toolTip().contains(QLatin1String("Value: 1.00 - 19.99 (default: 9.50)")));
    // Leaving the field writes the unit's own ratio, not the form's.
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(m_form->unit.takeCalls().filter(QStringLiteral("950")), QStringList());
}

void tst_TYPlusFBLv50GovernorRows::dividerShowsAndWrites()
{
    // Divider 6 reported with 4 as third argument. The option for 6 is checked, and of frames E0
    // to E6 only E3 must carry FrameHighlight.
    m_form->report(3001, 6, 4);
    QVERIFY(child<QAbstractButton>("rbGovernorRPMPrescaler6")->isChecked());
    for (int frame = 0; frame < 7; ++frame) {
        const QByteArray name = "frmGovernorOverviewE" + QByteArray::number(frame);
        QCOMPARE(child<QWidget>(name.constData())->styleSheet(),
                 frame == 3 ? QString::fromLatin1(FrameHighlight) : QString());
    }
    // A divider no option carries checks none.
    m_form->report(3001, 9);
    QVERIFY(!child<QAbstractButton>("rbGovernorRPMPrescaler6")->isChecked());
    // Showing reported dividers, known or not, must not echo back as a set call.
    QCOMPARE(m_form->unit.takeCalls(), QStringList());

    // Only a user's click writes, with that option's divider as the value.
    child<QAbstractButton>("rbGovernorRPMPrescaler2")->click();
    QCOMPARE(m_form->unit.takeCalls(), QStringList{QStringLiteral("set 3001 2")});
}

void tst_TYPlusFBLv50GovernorRows::gainsShowAndWrite()
{
    // Each pair is a parameter number and the name suffix its spin box ("sb") and progress bar
    // ("pb") share, so one loop checks the three gains alike.
    const QList<QPair<quint16, QByteArray>> gains
            = {{3050, "CustomPGain"}, {10300, "CustomFFThrust"}, {10301, "CustomFFCyclic"}};
    for (const auto &gain : gains) {
        auto *spinBox = child<QSpinBox>("sb" + gain.second);
        auto *bar = child<QProgressBar>("pb" + gain.second);
        // define must set the range on the spin box and the maximum on the bar. Unlike the gear
        // ratio's HTML tip, this tool tip is plain text.
        m_form->define(gain.first, 10, 150, 60);
        QCOMPARE(spinBox->minimum(), 10);
        QCOMPARE(spinBox->maximum(), 150);
        QCOMPARE(bar->maximum(), 150);
        QCOMPARE(spinBox->value(), 60);
        QCOMPARE(spinBox->toolTip(), QStringLiteral("Value: 10 - 150 (default: 60)"));
        m_form->report(gain.first, 80, 60);
        QCOMPARE(spinBox->value(), 80);
        QCOMPARE(spinBox->styleSheet(), QString::fromLatin1(Highlight));
        QCOMPARE(m_form->unit.takeCalls(), QStringList());
        // setValue from code counts as an edit and must produce exactly one set call with the new
        // value.
        spinBox->setValue(90);
        QCOMPARE(m_form->unit.takeCalls(),
                 QStringList{QStringLiteral("set %1 90").arg(gain.first)});
    }
}

void tst_TYPlusFBLv50GovernorRows::softStart()
{
    // The default 25 comes from the unit's defaults map, not from define. Reporting 25 checks the
    // box and reporting 0 clears it, without writing.
    m_form->unit.defaults.insert(3020, 25);
    auto *softStart = child<QCheckBox>("cb_noSoftstart");
    m_form->report(3020, 25);
    QVERIFY(softStart->isChecked());
    m_form->report(3020, 0);
    QVERIFY(!softStart->isChecked());
    QCOMPARE(m_form->unit.takeCalls(), QStringList());
    // A click from unchecked writes the default 25, and the next click writes 0.
    softStart->click();
    QCOMPARE(m_form->unit.takeCalls(), QStringList{QStringLiteral("set 3020 25")});
    softStart->click();
    QCOMPARE(m_form->unit.takeCalls(), QStringList{QStringLiteral("set 3020 0")});
}

void tst_TYPlusFBLv50GovernorRows::testPoints_data()
{
    // Columns: the adjust button, the call its click sends, its caption while the point is open,
    // its caption while closed, and the labels enabled only while open.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("defaultCaption");
    QTest::addColumn<QStringList>("enabled");
    QTest::newRow("A sensor test")
            << "pbAdjust_GovMenu_A"
            << "enter 2 14"
            << "Finish"
            << "Activate" << QStringList{"lbl_eGovRpm", "lbl_GovMenuA_noSignal"};
    QTest::newRow("B idle position") << "pbAdjust_GovMenu_B"
                                     << "enter 2 15"
                                     << "Save"
                                     << "Adjust" << QStringList{"lbl_GovMenuB_positionOk"};
    QTest::newRow("C full throttle") << "pbAdjust_GovMenu_C"
                                     << "enter 2 16"
                                     << "Save"
                                     << "Adjust" << QStringList{"lbl_GovMenuC_invalidPosition"};
    QTest::newRow("D transmitter test")
            << "pbAdjust_GovMenu_D"
            << "enter 2 17"
            << "Finish"
            << "Activate" << QStringList{"lbl_GovMenuD_setRpm", "lbl_GovMenuD_maxRpm"};
}

void tst_TYPlusFBLv50GovernorRows::testPoints()
{
    QFETCH(QString, button);
    QFETCH(QString, call);
    QFETCH(QString, defaultCaption);
    QFETCH(QStringList, enabled);
    auto *adjust = child<QAbstractButton>(qPrintable(button));

    // A call listed in refused is recorded but rejected. The button then keeps its closed caption,
    // its labels stay disabled and the follower stays in menu 0.
    m_form->unit.refused.insert(call);
    adjust->click();
    QCOMPARE(m_form->unit.takeCalls(), QStringList{call});
    QCOMPARE(adjust->text(), defaultCaption);
    for (const QString &name : enabled)
        QVERIFY2(!child<QWidget>(qPrintable(name))->isEnabled(), qPrintable(name));
    QCOMPARE(m_form->follower.currentMenu(), 0);

    // With the call accepted, the caption and labels change. The next click must close the point
    // with "exit" and restore the closed state, again in menu 0.
    m_form->unit.refused.clear();
    adjust->click();
    QCOMPARE(m_form->unit.takeCalls(), QStringList{call});
    QTEST(adjust->text(), "caption");
    for (const QString &name : enabled)
        QVERIFY2(child<QWidget>(qPrintable(name))->isEnabled(), qPrintable(name));
    adjust->click();
    QCOMPARE(m_form->unit.takeCalls(), QStringList{QStringLiteral("exit")});
    QCOMPARE(adjust->text(), defaultCaption);
    QCOMPARE(m_form->follower.currentMenu(), 0);
}

void tst_TYPlusFBLv50GovernorRows::throttlePositionFeedbackIsSeen_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("packet");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("cells");
    // Packets are hex digits: 0x21, menu 2, point 0F (15, for B) or 10 (16, for C), then 01 for
    // position OK or 02 for invalid.
    QTest::newRow("B position OK")
            << "pbAdjust_GovMenu_B"
            << "21020F01"
            << "lbl_GovMenuB_positionOk" << QStringList{"frame_44", "frame_46"};
    QTest::newRow("B invalid") << "pbAdjust_GovMenu_B"
                               << "21020F02"
                               << "lbl_GovMenuB_invalidPosition"
                               << QStringList{"frame_44", "frame_46"};
    QTest::newRow("C position OK")
            << "pbAdjust_GovMenu_C"
            << "21021001"
            << "lbl_GovMenuC_positionOk" << QStringList{"frame_45", "frame_47"};
    QTest::newRow("C invalid") << "pbAdjust_GovMenu_C"
                               << "21021002"
                               << "lbl_GovMenuC_invalidPosition"
                               << QStringList{"frame_45", "frame_47"};
}

void tst_TYPlusFBLv50GovernorRows::throttlePositionFeedbackIsSeen()
{
    QFETCH(QString, button);
    QFETCH(QString, packet);
    QFETCH(QString, label);
    QFETCH(QStringList, cells);
    // The Governor tab is made current so the feedback label can be visible at all. On a hidden
    // tab isVisible would be false whatever the follower did.
    child<QTabWidget>("tabWidget")->setCurrentWidget(child<QWidget>("tabGovernor"));
    child<QAbstractButton>(qPrintable(button))->click();
    // The packet arrives as the unit's answer after the click has opened the point.
    m_form->follow(qPrintable(packet));
    QVERIFY(child<QWidget>(qPrintable(label))->isVisible());
    // The point closes: its cells are put away, none merely disabled.
    child<QAbstractButton>(qPrintable(button))->click();
    // isHidden checks each cell's own hidden flag, so a cell that was only disabled, or only
    // inside a hidden parent, fails.
    for (const QString &cell : cells)
        QVERIFY2(child<QWidget>(qPrintable(cell))->isHidden(), qPrintable(cell));
}

QTEST_MAIN(tst_TYPlusFBLv50GovernorRows)
#include "tst_typlusfblv50governorrows.moc"
