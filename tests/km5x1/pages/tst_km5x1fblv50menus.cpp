/*
 * Checks how the KM5x1 setup form follows the unit's menus, without the whole page around it.
 * KM5x1MenuForm builds the generated form on a plain widget and wires a form index, a follower,
 * the function assignment and the Basic Setup rows to a RecordingUnitMenu, which records each
 * command as text such as "enter 1 1" and can refuse the commands listed in its refused set.
 * Packets written as spaced hex go through follow into the follower's menuStatusUpdated, and
 * clicks or direct slot calls drive the same objects. Each test then compares the calls taken from
 * the recorder and checks widgets through verifyShown's small expectation strings. init builds a
 * fresh form before every test function and data row.
 */
#include "hexbytes.h"
#include "recordingunitmenu.h"
#include "servicefixture.h"
#include "widgettestcase.h"

#include <fblv50basicrows.h>
#include <fblv50formindex.h>
#include <fblv50functionassignment.h>
#include <fblv50menufollower.h>
#include <forms/KM5x1FBLv50EasySetupWidget.h>
#include <km5x1fblv50texts.h>
#include <km5x1resources.h>

#include <QAbstractButton>
#include <QLCDNumber>
#include <QLabel>
#include <QtTest>

namespace {

// Style sheets the rows compare exactly: blue marks what the unit reports as chosen, neutral marks
// everything else.
const char Blue[] = "background-color: rgb(0, 0, 200)";
const char Neutral[] = "background-color: rgb(255, 255, 255)";

// The KM5x1 setup form on a plain widget with the menu following, the function assignment and
// the Basic Setup rows on it as the page builds them, the unit's answers recorded.
struct KM5x1MenuForm
{
    // Members are built in declaration order, so form exists before built() runs setupUi on it,
    // and unit and follower exist before the objects that take their addresses. Reordering the
    // fields would hand unbuilt objects on.
    KM5x1MenuForm()
        : index(built(&form))
        , follower(index, &unit, km5x1FBLv50MenuTexts(), km5x1FBLv50MenuPolicy())
        , assignment(index, &unit, &follower, km5x1FBLv50MenuTexts())
        , rows(index, &unit, &follower, km5x1FBLv50RowTexts())
    {
        // Hides these labels the way the page does, so the rows see the form as a user would.
        follower.hideAdjustmentPointLabels();
    }

    // Static, so setupUi can run inside the initializer list before index is built from the filled
    // form.
    static QWidget *built(QWidget *form)
    {
        Ui_KM5x1FBLv50EasySetupWidget().setupUi(form);
        return form;
    }

    // Entries are hex digits with spaces between bytes; each packet lives only for the duration of
    // its menuStatusUpdated call.
    void follow(const QByteArrayList &packets)
    {
        for (const QByteArray &digits : packets) {
            const QByteArray packet = hex(digits.constData());
            follower.menuStatusUpdated(&packet);
        }
    }

    template<class T = QWidget>
    T *widget(const char *name) const
    {
        // findChild searches recursively and returns null when the name is missing or the widget
        // has another type.
        return form.findChild<T *>(QLatin1String(name));
    }

    // This is a real click, so whatever is connected to the button runs as it would for a user.
    void click(const char *name) { widget<QAbstractButton>(name)->click(); }

    QWidget form;
    FBLv50FormIndex index;
    RecordingUnitMenu unit;
    // The assignment and the rows both take the follower, which is how they take part in the menu
    // it follows.
    FBLv50MenuFollower follower;
    FBLv50FunctionAssignment assignment;
    FBLv50BasicRows rows;
};

// "name=text", "name:shown", "name:hidden", "name:enabled", "name:disabled" or
// "name~style", as a user sees the widget.
void verifyShown(const KM5x1MenuForm &form, const QStringList &expectations)
{
    for (const QString &expectation : expectations) {
        const int equals = expectation.indexOf(QLatin1Char('='));
        const int tilde = expectation.indexOf(QLatin1Char('~'));
        const int colon = expectation.indexOf(QLatin1Char(':'));
        // A separator is taken only at a position above 0, preferring '=', then '~', then ':'.
        // This keeps the ':' inside a style such as "frame_55~background-color: rgb(0, 0, 200)"
        // from splitting it.
        const int split = equals > 0 ? equals : tilde > 0 ? tilde : colon;
        const QByteArray name = expectation.left(split).toLatin1();
        const QString state = expectation.mid(split + 1);
        QWidget *found = form.widget(name.constData());
        QVERIFY2(found, qPrintable(expectation));
        if (equals > 0) {
            QString text;
            // Text is read from a label, a button, or the LCD's integer value; any other widget
            // type compares as empty text.
            if (auto *label = qobject_cast<QLabel *>(found))
                text = label->text();
            else if (auto *button = qobject_cast<QAbstractButton *>(found))
                text = button->text();
            else if (auto *number = qobject_cast<QLCDNumber *>(found))
                text = QString::number(number->intValue());
            // On failure, the message shows the expectation followed by the text actually found.
            QVERIFY2(text == state, qPrintable(expectation + QLatin1String(" but ") + text));
        } else if (tilde > 0) {
            QVERIFY2(found->styleSheet() == state, qPrintable(expectation));
        } else {
            // The form is never shown, so "shown" means not hidden on its own, as isHidden
            // reports. Enabled and disabled read WA_ForceDisabled, which is set only when the
            // widget itself was disabled and not when a parent was. Any word other than the first
            // three is checked as disabled.
            const bool holds = state == QLatin1String("shown") ? !found->isHidden()
                    : state == QLatin1String("hidden")         ? found->isHidden()
                    : state == QLatin1String("enabled")
                    ? !found->testAttribute(Qt::WA_ForceDisabled)
                    : found->testAttribute(Qt::WA_ForceDisabled);
            QVERIFY2(holds, qPrintable(expectation));
        }
    }
}

} // namespace

// The KM5x1 unit's menus followed on its form: the function assignment of menu 1, the setup
// and governor points of menu 2 with their short packets, the adjust steps and the wizard.
class tst_KM5x1FBLv50Menus : public WidgetTestCase
{
    Q_OBJECT

public:
    // QtTest calls initMain before the application object exists, so the resources are registered
    // before any form is built.
    static void initMain()
    {
        WidgetTestCase::initMain();
        initKM5x1Resources();
    }

private slots:
    void init();
    void cleanup();

    void assignmentPackets_data();
    void assignmentPackets();
    void skipButtons_data();
    void skipButtons();
    void startClearsTheRowsOnlyWhenTheUnitEnters_data();
    void startClearsTheRowsOnlyWhenTheUnitEnters();
    void setupMenuPackets_data();
    void setupMenuPackets();
    void repeatedCyclicThrowQualityChangesOnce();
    void measureCaptionFollowsClicksOnly();
    void adjustStepEntersAndLeaves();
    void wizardWalksTheSetupPoints();

private:
    ServiceFixture m_service;
    // Rebuilt for every test function and data row, so widget states and recorded calls never
    // carry between rows.
    std::unique_ptr<KM5x1MenuForm> m_form;
};

void tst_KM5x1FBLv50Menus::init()
{
    m_form = std::make_unique<KM5x1MenuForm>();
    setTestedWidget(&m_form->form);
}

void tst_KM5x1FBLv50Menus::cleanup()
{
    setTestedWidget(nullptr);
    m_form.reset();
}

void tst_KM5x1FBLv50Menus::assignmentPackets_data()
{
    QTest::addColumn<QStringList>("shownBefore"); // skip buttons the page showed already
    QTest::addColumn<QByteArrayList>("packets");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("shown");

    // While menu 1 is open, only the control box stays enabled and the other three boxes are
    // disabled.
    const QStringList locked = {"frmControlOverviewBox:enabled",
                                "frmSetupOverviewContent:disabled",
                                "frmParameterOverviewContent:disabled",
                                "frmGovernorSetupBox:disabled"};
    // The calls recorded when the assignment ends: leave the menu, then reload the parameters
    // 2017–2018 and 2500.
    const QStringList leave = {"exit", "reload 2017 2018 1", "reload 2500 2500 1"};
    // At point 0 of menu 1, channel byte 04 shows as 5, counted from 1, and "enter 1 1" moves the
    // unit on to point 1.
    QTest::newRow("governor channel 4 moves on to the attitude point")
            << QStringList() << QByteArrayList{"21 01 00 04"} << QStringList{"enter 1 1"}
            << locked + QStringList{"lblControlGovernorChannel=5", "pb_skipAttChannel:shown"};
    // FF means no channel yet: "Move stick!" appears only when the skip button was already shown;
    // otherwise the label stays empty.
    QTest::newRow("no governor channel yet, skip shown")
            << QStringList{"pb_skipGovChannel"} << QByteArrayList{"21 01 00 FF"} << QStringList()
            << QStringList{"lblControlGovernorChannel=Move stick!"};
    QTest::newRow("no governor channel yet, skip hidden")
            << QStringList() << QByteArrayList{"21 01 00 FF"} << QStringList()
            << QStringList{"lblControlGovernorChannel=", "pb_skipAttChannel:hidden"};
    QTest::newRow("no attitude channel yet, skip shown")
            << QStringList{"pb_skipAttChannel"} << QByteArrayList{"21 01 01 FF"} << QStringList()
            << QStringList{"lblControlAttitudeChannel=Move stick!"};
    // Channel 02 at point 1 shows 3, ends the assignment and shows the three
    // lbl_attitudeDeactivated labels.
    QTest::newRow("attitude channel ends the assignment and reads it back")
            << QStringList() << QByteArrayList{"21 01 01 02"} << leave
            << locked
                    + QStringList{"lblControlAttitudeChannel=3",
                                  "lbl_attitudeDeactivated_fm_1:shown",
                                  "lbl_attitudeDeactivated_fm_2:shown",
                                  "lbl_attitudeDeactivated_fm_3:shown"};
    // The repeated packet adds no calls, so the unit is left only once.
    QTest::newRow("repeated attitude packet leaves once")
            << QStringList() << QByteArrayList{"21 01 01 02", "21 01 01 02"} << leave
            << QStringList{"lblControlAttitudeChannel=3"};
    // The whole pass enters and leaves once each; channel bytes 03 and 01 show as 4 and 2.
    QTest::newRow("whole pass") << QStringList()
                                << QByteArrayList{"21 01 00 FF", "21 01 00 03", "21 01 01 FF",
                                                  "21 01 01 01", "21 01 01 01"}
                                << QStringList{"enter 1 1"} + leave
                                << QStringList{"lblControlGovernorChannel=4",
                                               "lblControlAttitudeChannel=2"};
    // Three bytes name the point but carry no channel: the boxes lock, but no label is written and
    // no call is made.
    QTest::newRow("three bytes lock the other boxes only")
            << QStringList() << QByteArrayList{"21 01 00"} << QStringList()
            << locked + QStringList{"lblControlGovernorChannel=", "pb_skipAttChannel:hidden"};
    // An unknown point of menu 1 still locks the boxes. Menu 0, menu 4, a two-byte packet and an
    // empty packet lock nothing.
    QTest::newRow("point 9 of menu 1") << QStringList() << QByteArrayList{"21 01 09 03"}
                                       << QStringList() << locked;
    QTest::newRow("menu 0") << QStringList() << QByteArrayList{"21 00 00 03"} << QStringList()
                            << QStringList{"frmSetupOverviewContent:enabled",
                                           "lblControlGovernorChannel="};
    QTest::newRow("menu 4") << QStringList() << QByteArrayList{"21 04 00 03"} << QStringList()
                            << QStringList{"frmSetupOverviewContent:enabled"};
    QTest::newRow("two bytes") << QStringList() << QByteArrayList{"21 01"} << QStringList()
                               << QStringList{"frmSetupOverviewContent:enabled"};
    QTest::newRow("empty") << QStringList() << QByteArrayList{""} << QStringList()
                           << QStringList{"frmSetupOverviewContent:enabled"};
}

void tst_KM5x1FBLv50Menus::assignmentPackets()
{
    QFETCH(QStringList, shownBefore);
    QFETCH(QByteArrayList, packets);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, shown);
    // The labels are cleared first, so a row expecting an empty label proves the follower wrote
    // nothing.
    m_form->widget<QLabel>("lblControlGovernorChannel")->clear();
    m_form->widget<QLabel>("lblControlAttitudeChannel")->clear();
    // Shows the skip buttons the page would already have shown before the packets.
    for (const QString &name : shownBefore)
        m_form->widget(name.toLatin1().constData())->show();
    m_form->follow(packets);
    // takeCalls hands over the recorded calls and empties the record.
    QCOMPARE(m_form->unit.takeCalls(), calls);
    verifyShown(*m_form, shown);
}

void tst_KM5x1FBLv50Menus::skipButtons_data()
{
    QTest::addColumn<QByteArrayList>("packets");
    QTest::addColumn<int>("skipped"); // parameter 2500 before the click
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("shown");

    // At its own point, a skip moves the menu on instead of setting bits: governor enters point 1,
    // and attitude leaves and reloads.
    QTest::newRow("governor at its point")
            << QByteArrayList{"21 01 00"} << 0 << "pb_skipGovChannel" << QStringList{"enter 1 1"}
            << QStringList{"lblControlGovernorChannel=not used", "pb_skipGovChannel:hidden",
                           "pb_skipAttChannel:shown"};
    QTest::newRow("attitude at its point")
            << QByteArrayList{"21 01 01"} << 0 << "pb_skipAttChannel"
            << QStringList{"exit", "reload 2017 2018 1", "reload 2500 2500 1"}
            << QStringList{"lblControlAttitudeChannel=not used", "pb_skipAttChannel:hidden",
                           "lbl_attitudeDeactivated_fm_1:hidden",
                           "lbl_attitudeDeactivated_fm_3:hidden"};
    // Away from its own point, a skip ORs its bit into parameter 2500: governor adds 0x2 (0x4 |
    // 0x2 = 6, and 0x10 | 0x2 = 18), while attitude adds 0x1 (0x6 | 0x1 = 7, and 0x2 | 0x1 = 3).
    QTest::newRow("governor outside the menu keeps the other bits")
            << QByteArrayList() << 0x4 << "pb_skipGovChannel" << QStringList{"set 2500 6"}
            << QStringList();
    QTest::newRow("attitude outside the menu keeps the other bits")
            << QByteArrayList() << 0x6 << "pb_skipAttChannel" << QStringList{"set 2500 7"}
            << QStringList();
    QTest::newRow("governor while the unit is at the attitude point")
            << QByteArrayList{"21 01 01"} << 0x10 << "pb_skipGovChannel"
            << QStringList{"set 2500 18"} << QStringList();
    QTest::newRow("attitude after the assignment ended")
            << QByteArrayList{"21 01 01 02"} << 0x2 << "pb_skipAttChannel"
            << QStringList{"set 2500 3"} << QStringList();
}

void tst_KM5x1FBLv50Menus::skipButtons()
{
    QFETCH(QByteArrayList, packets);
    QFETCH(int, skipped);
    QFETCH(QString, button);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, shown);
    // Presets parameter 2500 in the recorder, so the skip ORs its bit into a known value.
    m_form->unit.values.insert(2500, skipped);
    m_form->follow(packets);
    // Drops the calls made while following, so only the skip's own calls are compared.
    m_form->unit.takeCalls();
    auto *skip = m_form->widget<QAbstractButton>(button.toLatin1().constData());
    skip->show();
    // The page's slot, as the button's click runs it.
    if (button == QLatin1String("pb_skipGovChannel"))
        m_form->assignment.skipGovernorChannel();
    else
        m_form->assignment.skipAttitudeChannel();
    QCOMPARE(m_form->unit.takeCalls(), calls);
    verifyShown(*m_form, shown);
}

void tst_KM5x1FBLv50Menus::startClearsTheRowsOnlyWhenTheUnitEnters_data()
{
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("labels");
    QTest::newRow("entered") << false << QString();
    QTest::newRow("refused") << true << QStringLiteral("4");
}

void tst_KM5x1FBLv50Menus::startClearsTheRowsOnlyWhenTheUnitEnters()
{
    QFETCH(bool, refused);
    QFETCH(QString, labels);
    // The recorder refuses entering menu 1 at point 0.
    if (refused)
        m_form->unit.refused.insert(QStringLiteral("enter 1 0"));
    m_form->widget<QLabel>("lblControlGovernorChannel")->setText(QStringLiteral("4"));
    m_form->widget<QLabel>("lblControlAttitudeChannel")->setText(QStringLiteral("4"));
    // start asks to enter either way, but clears the channel labels only when the unit accepts;
    // when it refuses, they keep "4".
    m_form->assignment.start();
    QCOMPARE(m_form->unit.takeCalls(), QStringList{"enter 1 0"});
    QCOMPARE(m_form->widget<QLabel>("lblControlGovernorChannel")->text(), labels);
    QCOMPARE(m_form->widget<QLabel>("lblControlAttitudeChannel")->text(), labels);
}

void tst_KM5x1FBLv50Menus::setupMenuPackets_data()
{
    QTest::addColumn<QByteArrayList>("packets");
    QTest::addColumn<QStringList>("shown");

    const QString blue = QLatin1String(Blue);
    const QString neutral = QLatin1String(Neutral);
    // At point 5, value 01 turns the right side blue and hides the move-stick frame; a later
    // three-byte packet is read as value 0, which leaves both sides neutral and shows the frame
    // again.
    QTest::newRow("tail limits: right")
            << QByteArrayList{"21 02 05 01"}
            << QStringList{"frm_setupOverviewF_moveStick:hidden", "frmSetupTailTravelLeft~" + neutral,
                           "frmSetupTailTravelRight~" + blue};
    QTest::newRow("tail limits: three bytes read as 0")
            << QByteArrayList{"21 02 05 01", "21 02 05"}
            << QStringList{"frm_setupOverviewF_moveStick:shown", "frmSetupTailTravelLeft~" + neutral,
                           "frmSetupTailTravelRight~" + neutral};
    // Point 0x0A is 10; point 0x0B (11) shows frame_113 for a three-byte packet.
    QTest::newRow("pitch range: three bytes read as 0")
            << QByteArrayList{"21 02 0A 02", "21 02 0A"}
            << QStringList{"frm_setupOverviewK_moveStick:shown", "frame_82~" + neutral};
    QTest::newRow("cyclic ring: three bytes are not good")
            << QByteArrayList{"21 02 0B 01", "21 02 0B"}
            << QStringList{"frame_113:shown", "frame_114:hidden", "frame_115:hidden"};
    // Value 03 at point 0x0C marks frame_55 blue and hides the move-stick frame.
    QTest::newRow("direction: both") << QByteArrayList{"21 02 0C 03"}
                                     << QStringList{"frm_setupOverviewM_moveStick:hidden",
                                                    "frame_55~" + blue};
    // Point 0x0E reads the speed big-endian from bytes 4 to 7: 00 00 05 DC is 1500. A packet of
    // three bytes shows the no-signal frame instead.
    QTest::newRow("governor sensor speed 1500")
            << QByteArrayList{"21 02 0E 02 00 00 05 DC"}
            << QStringList{"lbl_eGovRpm=1500", "lbl_eGovRpm:shown", "frame_53:shown",
                           "frame_84:hidden", "lbl_GovMenuA_noSignal:hidden"};
    QTest::newRow("governor sensor, three bytes: no signal")
            << QByteArrayList{"21 02 0E"}
            << QStringList{"frame_84:shown", "lbl_GovMenuA_noSignal:shown", "frame_53:hidden",
                           "lbl_eGovRpm:hidden"};
    // Only two of the four speed bytes are present, so the speed reads as 0.
    QTest::newRow("governor sensor, speed bytes cut short read as 0")
            << QByteArrayList{"21 02 0E 02 00 00"}
            << QStringList{"lbl_eGovRpm=0", "lbl_eGovRpm:shown"};
    // At 0x0F, the five-byte packet lacks the second value byte, so 0 is shown in place of the 7
    // from before.
    QTest::newRow("governor idle: five bytes show 0")
            << QByteArrayList{"21 02 0F 01 00 07", "21 02 0F 01 00"}
            << QStringList{"lbl_GovMenuB_value=0", "lbl_GovMenuB_positionOk:shown"};
    // At 0x10, 01 2C is 300, and status 02 marks the position invalid.
    QTest::newRow("governor full throttle invalid")
            << QByteArrayList{"21 02 10 02 01 2C"}
            << QStringList{"lbl_GovMenuC_value=300", "lbl_GovMenuC_invalidPosition:shown",
                           "lbl_GovMenuC_positionOk:hidden"};
    // At 0x11, the value is signed: FF 38 is -200. Four bytes give a maximum of 0, and three bytes
    // show the governor deactivated.
    QTest::newRow("governor transmitter -200")
            << QByteArrayList{"21 02 11 02 FF 38"}
            << QStringList{"lbl_GovMenuD_setRpm=-200", "lbl_GovMenuD_setRpm:shown",
                           "frame_38:shown", "frame_40:hidden"};
    QTest::newRow("governor transmitter, four bytes: maximum 0")
            << QByteArrayList{"21 02 11 01"}
            << QStringList{"lbl_GovMenuD_maxRpm=0", "lbl_GovMenuD_maxRpm:shown",
                           "lbl_GovMenuD_deactivated:hidden"};
    QTest::newRow("governor transmitter, three bytes: off")
            << QByteArrayList{"21 02 11"}
            << QStringList{"frame_40:shown", "lbl_GovMenuD_deactivated:shown",
                           "lbl_GovMenuD_maxRpm:hidden"};
    // At 0x09, three bytes show none of the quality frames, and point 0x14 (20) touches none of
    // the frames checked.
    QTest::newRow("cyclic throw, three bytes: nothing")
            << QByteArrayList{"21 02 09"}
            << QStringList{"frame_30:hidden", "frame_35:hidden", "frame_36:hidden"};
    QTest::newRow("point 20: nothing") << QByteArrayList{"21 02 14 01"}
                                       << QStringList{"frm_setupOverviewF_moveStick:hidden",
                                                      "frame_113:hidden", "frame_84:hidden"};
}

void tst_KM5x1FBLv50Menus::setupMenuPackets()
{
    QFETCH(QByteArrayList, packets);
    QFETCH(QStringList, shown);
    m_form->follow(packets);
    // Following setup menu packets never sends anything to the unit.
    QCOMPARE(m_form->unit.takeCalls(), QStringList());
    verifyShown(*m_form, shown);
}

// The same quality repeated leaves alone a frame the test hid; only the change from 02 to 03
// updates the frames.
void tst_KM5x1FBLv50Menus::repeatedCyclicThrowQualityChangesOnce()
{
    m_form->follow({"21 02 09 02"});
    verifyShown(*m_form, {"frame_35:shown", "frame_30:hidden", "frame_36:hidden"});
    m_form->widget("frame_35")->hide();
    m_form->follow({"21 02 09 02"});
    QVERIFY(m_form->widget("frame_35")->isHidden());
    m_form->follow({"21 02 09 03"});
    verifyShown(*m_form, {"frame_30:shown", "frame_35:hidden"});
}

void tst_KM5x1FBLv50Menus::measureCaptionFollowsClicksOnly()
{
    auto *measure = m_form->widget<QAbstractButton>("pb_setupOverviewJZero");
    // Outside an adjust step, the click sends nothing and the caption stays "Measure".
    m_form->click("pb_setupOverviewJZero");
    QCOMPARE(m_form->unit.takeCalls(), QStringList());
    QCOMPARE(measure->text(), QStringLiteral("Measure"));

    m_form->click("pbAdjust_SetupMenu_J");
    QCOMPARE(m_form->unit.takeCalls(), QStringList{"enter 2 9"});
    // Packets at point 9 do not change the caption; only clicks toggle it.
    m_form->follow({"21 02 09 01", "21 02 09"});
    QCOMPARE(measure->text(), QStringLiteral("Measure"));
    m_form->click("pb_setupOverviewJZero");
    // Each click sends the same two stick commands and flips the caption between "Measure" and
    // "Zero".
    QCOMPARE(m_form->unit.takeCalls(), (QStringList{"stick 1 0", "stick 1 1600"}));
    QCOMPARE(measure->text(), QStringLiteral("Zero"));
    m_form->follow({"21 02 09 02"});
    QCOMPARE(measure->text(), QStringLiteral("Zero"));
    m_form->click("pb_setupOverviewJZero");
    QCOMPARE(m_form->unit.takeCalls(), (QStringList{"stick 1 0", "stick 1 1600"}));
    QCOMPARE(measure->text(), QStringLiteral("Measure"));
}

void tst_KM5x1FBLv50Menus::adjustStepEntersAndLeaves()
{
    auto *adjust = m_form->widget<QAbstractButton>("pbAdjust_SetupMenu_K");
    // Entering point 10 turns the caption to "Save" and enables the pitch frames and direction
    // buttons.
    m_form->click("pbAdjust_SetupMenu_K");
    QCOMPARE(m_form->unit.takeCalls(), QStringList{"enter 2 10"});
    QCOMPARE(adjust->text(), QStringLiteral("Save"));
    verifyShown(*m_form, {"frame_82:enabled", "frame_83:enabled", "rbSetupPitchDirNormal:enabled",
                          "rbSetupPitchDirReversed:enabled"});
    // After a reported value, the second click leaves the menu, restores "Adjust", disables the
    // controls, hides the move-stick frame and resets frame_83 to neutral.
    m_form->follow({"21 02 0A 01"});
    m_form->click("pbAdjust_SetupMenu_K");
    QCOMPARE(m_form->unit.takeCalls(), QStringList{"exit"});
    QCOMPARE(adjust->text(), QStringLiteral("Adjust"));
    verifyShown(*m_form, {"frm_setupOverviewK_moveStick:hidden", "frame_83~" + QLatin1String(Neutral),
                          "frame_82:disabled", "frame_83:disabled",
                          "rbSetupPitchDirNormal:disabled"});

    // A refused entry opens nothing.
    m_form->unit.refused.insert(QStringLiteral("enter 2 10"));
    m_form->click("pbAdjust_SetupMenu_K");
    QCOMPARE(adjust->text(), QStringLiteral("Adjust"));
    verifyShown(*m_form, {"frame_82:disabled"});
}

void tst_KM5x1FBLv50Menus::wizardWalksTheSetupPoints()
{
    auto *wizard = m_form->widget<QAbstractButton>("pb_setupwizard");
    // What the page's wizard button runs.
    m_form->follower.toggleSetupWizard();
    QCOMPARE(wizard->text(), QStringLiteral("Cancel"));
    verifyShown(*m_form, {"pbAdjust_SetupMenu_A:shown", "pbAdjust_SetupMenu_E:hidden",
                          "pb_setupOverviewJZero:hidden"});
    // Steps A to L, without F, must each be visible before they are clicked, which checks that the
    // wizard shows one step after another.
    for (const char *step : {"pbAdjust_SetupMenu_A", "pbAdjust_SetupMenu_B", "pbAdjust_SetupMenu_C",
                             "pbAdjust_SetupMenu_D", "pbAdjust_SetupMenu_E", "pbAdjust_SetupMenu_G",
                             "pbAdjust_SetupMenu_H", "pbAdjust_SetupMenu_I", "pbAdjust_SetupMenu_J",
                             "pbAdjust_SetupMenu_K", "pbAdjust_SetupMenu_L"}) {
        QVERIFY2(!m_form->widget(step)->isHidden(), step);
        m_form->click(step);
    }
    QCOMPARE(m_form->widget<QAbstractButton>("pbAdjust_SetupMenu_M")->text(),
             QStringLiteral("Finish"));
    m_form->click("pbAdjust_SetupMenu_M");
    // Nothing was taken since init, so this compares every call from the wizard's start through
    // the finish click, in order.
    QCOMPARE(m_form->unit.takeCalls(),
             (QStringList{"exit", "enter 2 5", "exit", "enter 2 7", "enter 2 8", "enter 2 9",
                          "enter 2 10", "enter 2 11", "enter 2 12", "exit"}));
    // Finishing restores "Start" and shows again the buttons the wizard had hidden.
    QCOMPARE(wizard->text(), QStringLiteral("Start"));
    verifyShown(*m_form, {"pbAdjust_SetupMenu_E:shown", "pbAdjust_SetupMenu_H:shown",
                          "pbAdjust_SetupMenu_J:shown", "pb_setupOverviewJZero:shown",
                          "pbAdjust_SetupMenu_M:shown"});
}

QTEST_MAIN(tst_KM5x1FBLv50Menus)
#include "tst_km5x1fblv50menus.moc"
