/*
 * Feeds the menu follower packets as hex digits through MenuForm::follow. It checks what the setup
 * page's widgets show and which requests reach the recording unit. Packets read as a state byte
 * (0x21), the menu, the point, then that point's data. Most data rows pair a packet with lines for
 * expectLooks, a small "name what value" language, and with the calls the unit must have recorded.
 * init builds a new MenuForm for every test; m_form, m_unit and m_follower point into it and go
 * stale once cleanup destroys it.
 */
#include "menuform.h"
#include <QAbstractButton>
#include <QLCDNumber>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Exact style sheets the follower gives direction frames, compared verbatim by expectLooks and
// clearActiveMenuItems.
const char Blue[] = "background-color: rgb(0, 0, 200)";
const char Red[] = "background-color: rgb(200, 0, 0)";
const char Neutral[] = "background-color: rgb(255, 255, 255)";

// What a user sees of every named widget of the form.
struct WidgetLook
{
    bool hidden;
    bool enabled;
    QString text;
    QString styleSheet;
    // All four must match, so a change to any one of them makes packetsThatChangeNothing fail.
    bool operator==(const WidgetLook &other) const
    {
        return hidden == other.hidden && enabled == other.enabled && text == other.text
                && styleSheet == other.styleSheet;
    }
};

// Snapshots every named widget below the form, keyed by name; unnamed widgets are skipped. Since
// insert replaces, a later widget with the same name overwrites an earlier one. Text is taken from
// labels, buttons or an LCD's integer value and stays empty for any other widget.
QMap<QString, WidgetLook> looks(const QWidget *form)
{
    QMap<QString, WidgetLook> all;
    for (const QWidget *widget : form->findChildren<QWidget *>()) {
        if (widget->objectName().isEmpty())
            continue;
        QString text;
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            text = label->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            text = button->text();
        else if (const auto *number = qobject_cast<const QLCDNumber *>(widget))
            text = QString::number(number->intValue());
        all.insert(widget->objectName(),
                   {widget->isHidden(), widget->isEnabled(), text, widget->styleSheet()});
    }
    return all;
}

} // namespace

// The setup page's form mirroring the unit's open menu point, with the unit's answers
// recorded instead of sent.
class tst_TYPlusFBLv50MenuFollower : public MenuFormTestCase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void receiverMenuPackets_data();
    void receiverMenuPackets();
    void moveStickOnOptionalChannels_data();
    void moveStickOnOptionalChannels();
    void failsafeDialogOncePerPass();
    void receiverTypeAndEndOfScan_data();
    void receiverTypeAndEndOfScan();
    void endPacketWithoutScanChangesNoData();
    void setupMenuPackets_data();
    void setupMenuPackets();
    void repeatedCyclicThrowQualityIsFiltered();
    void governorPositionFilter();
    void packetsThatChangeNothing_data();
    void packetsThatChangeNothing();
    void clearActiveMenuItems_data();
    void clearActiveMenuItems();
    void deletedActiveItemIsSkipped();
    void indicatorsStartHiddenOrDisabled();
    void wizardStartsAndCancels();

private:
    void follow(const char *digits);
    // Checks lines "name hidden", "name shown", "name enabled", "name disabled",
    // "name text T", "name style blue|red|neutral" or "name number N".
    void expectLooks(const QStringList &expectations);

    // Owns the form, unit and follower for one test. The raw pointers below are set from it in
    // init and own nothing.
    std::unique_ptr<MenuForm> m_menu;
    QWidget *m_form = nullptr;
    RecordingUnitMenu *m_unit = nullptr;
    FBLv50MenuFollower *m_follower = nullptr;
};

void tst_TYPlusFBLv50MenuFollower::initTestCase()
{
    // A service that cannot start fails the whole run, with its own error string as the message.
    QVERIFY2(m_service.start(), qPrintable(m_service.errorString()));
}

void tst_TYPlusFBLv50MenuFollower::init()
{
    m_menu = std::make_unique<MenuForm>();
    m_form = &m_menu->form;
    setTestedWidget(m_form);
    m_unit = &m_menu->unit;
    m_follower = &m_menu->follower;
}

void tst_TYPlusFBLv50MenuFollower::cleanup()
{
    m_menu.reset();
}

void tst_TYPlusFBLv50MenuFollower::follow(const char *digits)
{
    m_menu->follow(digits);
}

void tst_TYPlusFBLv50MenuFollower::expectLooks(const QStringList &expectations)
{
    for (const QString &line : expectations) {
        // Lines split on single spaces, and all words after the second are rejoined as the value.
        // "lblControlElevatorChannel text Move stick!" expects "Move stick!", and
        // "lblThrottleFailsafe text " expects an empty text.
        const QStringList words = line.split(QLatin1Char(' '));
        QWidget *widget = m_form->findChild<QWidget *>(words.at(0));
        QVERIFY2(widget, qPrintable(line));
        // A line of one word gives an empty kind here and ends in the unknown-expectation failure.
        const QString what = words.value(1);
        const QString value = words.mid(2).join(QLatin1Char(' '));
        if (what == QLatin1String("hidden") || what == QLatin1String("shown")) {
            QVERIFY2(widget->isHidden() == (what == QLatin1String("hidden")), qPrintable(line));
        } else if (what == QLatin1String("enabled") || what == QLatin1String("disabled")) {
            // The widget's own state; its frame may be off meanwhile.
            QVERIFY2(widget->testAttribute(Qt::WA_ForceDisabled)
                             == (what == QLatin1String("disabled")),
                     qPrintable(line));
        } else if (what == QLatin1String("text")) {
            const auto *label = qobject_cast<QLabel *>(widget);
            const auto *button = qobject_cast<QAbstractButton *>(widget);
            // A text check expects the widget to be a label or a button.
            QCOMPARE(label ? label->text() : button->text(), value);
        } else if (what == QLatin1String("style")) {
            // Any style word other than blue or red expects Neutral.
            const QString expected = value == QLatin1String("blue") ? QLatin1String(Blue)
                    : value == QLatin1String("red")                 ? QLatin1String(Red)
                                                                    : QLatin1String(Neutral);
            QVERIFY2(widget->styleSheet() == expected, qPrintable(line));
        } else if (what == QLatin1String("number")) {
            // A number check expects an LCD and compares its integer value.
            QCOMPARE(qobject_cast<QLCDNumber *>(widget)->intValue(), value.toInt());
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown expectation: ") + line));
        }
    }
}

void tst_TYPlusFBLv50MenuFollower::receiverMenuPackets_data()
{
    // Columns: the packet, the lines for expectLooks, the calls the unit must record, and the
    // point the follower must be at (-1 where it must stay in menu 0).
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<QStringList>("looks");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<int>("point");

    // The tab frames' state that several menu-1 packets are expected to produce: the control box
    // on, the other tabs' contents off.
    const QStringList boxes
            = {"frmControlOverviewBox enabled",        "frmSetupOverviewContent disabled",
               "frmParameterOverviewContent disabled", "frmParameterOverviewContent_2 disabled",
               "frmParameterOverviewBox_2 disabled",   "frmParameterOverviewBox_3 disabled",
               "frmGovernorSetupBox disabled"};
    // "210101" has a point but no channel byte. The frames still change, nothing is requested and
    // the follower does not take the point.
    QTest::newRow("menu only") << QByteArray("210101") << boxes << QStringList() << -1;
    // Channel bytes count from zero and are shown from one: 00 is channel 1, 05 is 6 and 0B is 12.
    // A known channel asks to enter the next point, so point 1 requests "enter 1 2" and point 3
    // "enter 1 4".
    QTest::newRow("pitch on channel 1")
            << QByteArray("21010100") << QStringList{"lblControlPitchChannel text 1"}
            << QStringList{"enter 1 2"} << 1;
    QTest::newRow("elevator on channel 6")
            << QByteArray("21010305") << (boxes + QStringList{"lblControlElevatorChannel text 6"})
            << QStringList{"enter 1 4"} << 3;
    // 0xFF means no channel yet. The label asks to move the stick and nothing is requested.
    QTest::newRow("elevator waits for its stick")
            << QByteArray("210103FF") << QStringList{"lblControlElevatorChannel text Move stick!"}
            << QStringList() << 3;
    // With no channel byte the rudder label keeps the "-" the test set, and the point is not
    // taken.
    QTest::newRow("rudder without channel byte")
            << QByteArray("210104") << QStringList{"lblControlRudderChannel text -"}
            << QStringList() << -1;
    QTest::newRow("gyro on channel 12")
            << QByteArray("2101050B") << QStringList{"lblControlGyroChannel text 12"}
            << QStringList{"enter 1 6"} << 5;
    // Throttle, aux and governor points each show the skip button for the next optional channel,
    // while later skip buttons stay hidden.
    QTest::newRow("throttle offers the aux skip")
            << QByteArray("21010602")
            << QStringList{"lblControlThrottleChannel text 3", "pb_skipAuxChannel shown",
                           "pb_skipGovChannel hidden"}
            << QStringList{"enter 1 7"} << 6;
    QTest::newRow("aux offers the governor skip")
            << QByteArray("21010703")
            << QStringList{"lblControlAuxChannel text 4", "pb_skipGovChannel shown"}
            << QStringList{"enter 1 8"} << 7;
    QTest::newRow("governor offers the attitude skip")
            << QByteArray("21010804")
            << QStringList{"lblControlGovernorChannel text 5", "pb_skipAttChannel shown"}
            << QStringList{"enter 1 9"} << 8;
    // The attitude point does not enter point 10. It requests "reload 2050 2050 1" and shows the
    // three "attitude deactivated" labels.
    QTest::newRow("attitude channel")
            << QByteArray("21010906")
            << QStringList{"lblControlAttitudeChannel text 7", "lbl_attitudeDeactivated_fm_1 shown",
                           "lbl_attitudeDeactivated_fm_2 shown",
                           "lbl_attitudeDeactivated_fm_3 shown"}
            // The failsafe dialog opens and reads the failsafe position.
            << QStringList{"reload 2050 2050 1"} << 9;
    // Point 13 carries the failsafe as a signed 16-bit value: 0x05DC is 1500 and 0xFF9C is -100. A
    // single data byte is no position, so the label keeps "-".
    QTest::newRow("failsafe position")
            << QByteArray("21010D05DC")
            << QStringList{"pbSetFailsafe shown", "lblThrottleFailsafe text 1500"} << QStringList()
            << 13;
    QTest::newRow("negative failsafe position")
            << QByteArray("21010DFF9C") << QStringList{"lblThrottleFailsafe text -100"}
            << QStringList() << 13;
    QTest::newRow("failsafe without position")
            << QByteArray("21010D05")
            << QStringList{"pbSetFailsafe shown", "lblThrottleFailsafe text -"} << QStringList()
            << 13;
    // Points 10, 20 and 0xFF still set the tab frames, but the follower must stay in menu 0.
    QTest::newRow("point 10") << QByteArray("21010A05") << boxes << QStringList() << -1;
    QTest::newRow("point 20") << QByteArray("21011405") << boxes << QStringList() << -1;
    QTest::newRow("point -1") << QByteArray("2101FF05") << boxes << QStringList() << -1;
}

void tst_TYPlusFBLv50MenuFollower::receiverMenuPackets()
{
    QFETCH(QByteArray, packet);
    QFETCH(QStringList, looks);
    QFETCH(QStringList, requests);
    QFETCH(int, point);

    // Both labels start at "-" so that rows expecting "-" show the packet left them untouched.
    for (const char *label : {"lblControlRudderChannel", "lblThrottleFailsafe"})
        child<QLabel>(label)->setText(QStringLiteral("-"));
    // Every row starts from menu 0, point 0, so a row with point -1 proves the packet took no
    // point.
    m_follower->setCurrentMenuPoint(0, 0);
    follow(packet.constData());
    expectLooks(looks);
    QCOMPARE(m_unit->calls, requests);
    // Point -1 means the follower stays in menu 0. Any other value means menu 1 at exactly that
    // point.
    QCOMPARE(m_follower->currentMenu(), point < 0 ? 0 : 1);
    if (point >= 0)
        QCOMPARE(m_follower->currentPoint(), point);
}

void tst_TYPlusFBLv50MenuFollower::moveStickOnOptionalChannels_data()
{
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<QString>("skipButton");
    QTest::addColumn<QString>("label");

    // 0xFF on an optional channel point shows "Move stick!" only while that channel's skip button
    // is shown.
    QTest::newRow("aux") << QByteArray("210107FF") << "pb_skipAuxChannel"
                         << "lblControlAuxChannel";
    QTest::newRow("governor") << QByteArray("210108FF") << "pb_skipGovChannel"
                              << "lblControlGovernorChannel";
    QTest::newRow("attitude") << QByteArray("210109FF") << "pb_skipAttChannel"
                              << "lblControlAttitudeChannel";
}

void tst_TYPlusFBLv50MenuFollower::moveStickOnOptionalChannels()
{
    QFETCH(QByteArray, packet);
    QFETCH(QString, skipButton);
    QFETCH(QString, label);

    // Skipped: the button went away and the row says so.
    auto *row = m_form->findChild<QLabel *>(label);
    // The skip button starts hidden (see indicatorsStartHiddenOrDisabled), which stands for a
    // skipped channel, so the label must keep "not used".
    row->setText(QStringLiteral("not used"));
    follow(packet.constData());
    QCOMPARE(row->text(), QStringLiteral("not used"));

    m_form->findChild<QWidget *>(skipButton)->show();
    follow(packet.constData());
    QCOMPARE(row->text(), QStringLiteral("Move stick!"));
    // Waiting for the stick requests nothing in either case.
    QVERIFY(m_unit->calls.isEmpty());
}

void tst_TYPlusFBLv50MenuFollower::failsafeDialogOncePerPass()
{
    // Counts failsafeDialogRequested over several passes through the attitude point.
    QSignalSpy requested(m_follower, &FBLv50MenuFollower::failsafeDialogRequested);
    // Two attitude packets in a row request the dialog only once, and the follower then reports it
    // as shown.
    follow("21010906");
    follow("21010906");
    QCOMPARE(requested.count(), 1);
    QVERIFY(m_follower->failsafeDialogShown());

    // The governor point arms it again.
    follow("21010804");
    QVERIFY(!m_follower->failsafeDialogShown());
    // After the governor point, channel byte 07 requests the dialog a second time and shows
    // channel 8.
    follow("21010907");
    QCOMPARE(requested.count(), 2);
    QCOMPARE(child<QLabel>("lblControlAttitudeChannel")->text(), QStringLiteral("8"));
}

void tst_TYPlusFBLv50MenuFollower::receiverTypeAndEndOfScan_data()
{
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<QString>("typeShown"); // empty: none
    QTest::addColumn<bool>("scanRuns");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<QStringList>("looks");
    QTest::addColumn<bool>("dialog");

    const QStringList none;
    // Packets "210100tt" with an optional fifth byte. tt is the receiver type (00 satellite, 01
    // standard, 02 differential, 03 advanced), and a fifth byte 01 ends the scan. Without a type
    // byte no type label stays, not even the advanced one shown earlier.
    QTest::newRow("no type yet") << QByteArray("210100") << QString() << true << none << none
                                 << false;
    QTest::newRow("satellite, scanning") << QByteArray("2101000000") << "lblControlSetup_rxTypeSat"
                                         << true << none << none << false;
    // A standard receiver still scanning keeps the Scan button off.
    QTest::newRow("standard, scanning")
            << QByteArray("21010001") << "lblControlSetup_rxTypeStd" << true << none
            << QStringList{"pbScanRx disabled"} << false;
    // A scan that ends on a standard receiver requests, in this order: exit, single line off,
    // three reloads and governor off. It also disables the governor type choices and empties the
    // failsafe text, with no scan dialog.
    QTest::newRow("standard receiver found")
            << QByteArray("2101000101") << "lblControlSetup_rxTypeStd" << false
            << QStringList{"exit",
                           "single line off",
                           "reload 2010 2025 16",
                           "reload 2500 2500 1",
                           "reload 3000 3000 1",
                           "governor off"}
            << QStringList{"pbScanRx enabled", "rbSetupGovType_noGov disabled",
                           "rbSetupGovType_E disabled", "rbSetupGovType_N disabled",
                           "lblThrottleFailsafe text "}
            << false;
    // Differential and advanced receivers reload 2050 instead of 3000, turn single line on, enable
    // the governor choices, keep the failsafe text and ask for the scan dialog.
    QTest::newRow("differential receiver found")
            << QByteArray("2101000201") << "lblControlSetup_rxTypeDi" << false
            << QStringList{"reload 2010 2025 16", "reload 2500 2500 1", "reload 2050 2050 1",
                           "single line on"}
            << QStringList{"pbScanRx enabled", "rbSetupGovType_noGov enabled",
                           "rbSetupGovType_E enabled", "rbSetupGovType_N enabled",
                           "lblThrottleFailsafe text 1450"}
            << true;
    QTest::newRow("advanced receiver found")
            << QByteArray("2101000301") << "lblControlSetup_rxTypeAi" << false
            << QStringList{"reload 2010 2025 16", "reload 2500 2500 1", "reload 2050 2050 1",
                           "single line on"}
            << QStringList() << true;
    // Unknown types show no label but still end the scan and turn the Scan button on, with no
    // requests.
    QTest::newRow("receiver type 5") << QByteArray("2101000501") << QString() << false << none
                                     << QStringList{"pbScanRx enabled"} << false;
    QTest::newRow("receiver type -1") << QByteArray("210100FF") << QString() << false << none
                                      << QStringList{"pbScanRx enabled"} << false;
}

void tst_TYPlusFBLv50MenuFollower::receiverTypeAndEndOfScan()
{
    QFETCH(QByteArray, packet);
    QFETCH(QString, typeShown);
    QFETCH(bool, scanRuns);
    QFETCH(QStringList, requests);
    QFETCH(QStringList, looks);
    QFETCH(bool, dialog);

    // A scan runs, the Scan button is off and an earlier type is shown.
    m_follower->setReceiverScanActive(true);
    child<QWidget>("pbScanRx")->setEnabled(false);
    child<QWidget>("lblControlSetup_rxTypeAi")->show();
    for (const char *button : {"rbSetupGovType_noGov", "rbSetupGovType_E", "rbSetupGovType_N"})
        child<QWidget>(button)->setEnabled(!dialog);
    child<QLabel>("lblThrottleFailsafe")->setText(QStringLiteral("1450"));
    // Counts scan dialog requests, which must be one exactly in the rows that set "dialog".
    QSignalSpy dialogs(m_follower, &FBLv50MenuFollower::receiverScanDialogRequested);

    follow(packet.constData());
    for (const char *label : {"lblControlSetup_rxTypeSat", "lblControlSetup_rxTypeStd",
                              "lblControlSetup_rxTypeDi", "lblControlSetup_rxTypeAi"})
        QCOMPARE(child<QWidget>(label)->isHidden(), typeShown != QLatin1String(label));
    QCOMPARE(m_follower->receiverScanActive(), scanRuns);
    QCOMPARE(m_unit->calls, requests);
    expectLooks(looks);
    QCOMPARE(dialogs.count(), dialog ? 1 : 0);
    // Whatever the type, the follower ends at menu 1, point 0.
    QCOMPARE(m_follower->currentMenu(), 1);
    QCOMPARE(m_follower->currentPoint(), 0);
}

void tst_TYPlusFBLv50MenuFollower::endPacketWithoutScanChangesNoData()
{
    // Without setReceiverScanActive the end flag requests nothing, yet the type label is still
    // shown.
    follow("2101000301");
    QVERIFY(m_unit->calls.isEmpty());
    QVERIFY(!child<QWidget>("lblControlSetup_rxTypeAi")->isHidden());
}

void tst_TYPlusFBLv50MenuFollower::setupMenuPackets_data()
{
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<QStringList>("looks");

    // Point 5 (tail travel): 01 right in blue, 02 left in red, 03 neither, which shows the
    // move-stick hint. The coloured frame's spin box keeps the neutral sheet.
    QTest::newRow("5 right") << QByteArray("21020501")
                             << QStringList{"frm_setupOverviewF_moveStick hidden",
                                            "frmSetupTailTravelLeft style neutral",
                                            "frmSetupTailTravelRight style blue",
                                            "sbTailTravelRight style neutral"};
    QTest::newRow("5 left") << QByteArray("21020502")
                            << QStringList{"frm_setupOverviewF_moveStick hidden",
                                           "frmSetupTailTravelLeft style red",
                                           "sbTailTravelLeft style neutral",
                                           "frmSetupTailTravelRight style neutral"};
    QTest::newRow("5 centre") << QByteArray("21020503")
                              << QStringList{"frm_setupOverviewF_moveStick shown",
                                             "frmSetupTailTravelLeft style neutral",
                                             "frmSetupTailTravelRight style neutral"};
    // Point 9: qualities 01, 02 and 03 each show one of frames 36, 35 and 30, and 07 shows none. A
    // quality byte sets the caption to "Zero"; without one it is "Measure".
    QTest::newRow("9 measuring perfect")
            << QByteArray("21020901")
            << QStringList{"pb_setupOverviewJZero text Zero", "frame_36 shown", "frame_35 hidden",
                           "frame_30 hidden"};
    QTest::newRow("9 OK") << QByteArray("21020902")
                          << QStringList{"frame_36 hidden", "frame_35 shown", "frame_30 hidden"};
    QTest::newRow("9 not good") << QByteArray(
            "21020903") << QStringList{"frame_36 hidden", "frame_35 hidden", "frame_30 shown"};
    QTest::newRow("9 unknown quality")
            << QByteArray("21020907")
            << QStringList{"frame_36 hidden", "frame_35 hidden", "frame_30 hidden"};
    QTest::newRow("9 before measuring")
            << QByteArray("210209") << QStringList{"pb_setupOverviewJZero text Measure"};
    // Point 10 (pitch): 01 colours frame_83 blue and 02 colours frame_82 red. 03 counts as no
    // direction and shows the hint, unlike point 12, where 03 colours both frames.
    QTest::newRow("10 positive") << QByteArray("21020A01")
                                 << QStringList{"frame_82 style neutral", "frame_83 style blue",
                                                "sb_pitchMax style neutral",
                                                "frm_setupOverviewK_moveStick hidden"};
    QTest::newRow("10 negative") << QByteArray("21020A02")
                                 << QStringList{"frame_82 style red", "sb_pitchMin style neutral",
                                                "frame_83 style neutral",
                                                "frm_setupOverviewK_moveStick hidden"};
    QTest::newRow("10 both is no direction")
            << QByteArray("21020A03")
            << QStringList{"frame_82 style neutral", "frame_83 style neutral",
                           "frm_setupOverviewK_moveStick shown"};
    // Point 11: 01 and 02 show frames 115 and 114, and any other byte shows frame_113.
    QTest::newRow("11 perfect") << QByteArray(
            "21020B01") << QStringList{"frame_115 shown", "frame_114 hidden", "frame_113 hidden"};
    QTest::newRow("11 OK") << QByteArray(
            "21020B02") << QStringList{"frame_115 hidden", "frame_114 shown", "frame_113 hidden"};
    QTest::newRow("11 other") << QByteArray(
            "21020B00") << QStringList{"frame_115 hidden", "frame_114 hidden", "frame_113 shown"};
    QTest::newRow("12 forward") << QByteArray("21020C01")
                                << QStringList{"frm_setupOverviewM_moveStick hidden",
                                               "frame_54 style neutral", "frame_55 style blue"};
    QTest::newRow("12 backward") << QByteArray("21020C02")
                                 << QStringList{"frm_setupOverviewM_moveStick hidden",
                                                "frame_54 style red", "frame_55 style neutral"};
    QTest::newRow("12 both") << QByteArray("21020C03")
                             << QStringList{"frm_setupOverviewM_moveStick hidden",
                                            "frame_54 style red", "frame_55 style blue"};
    QTest::newRow("12 none") << QByteArray("21020C00")
                             << QStringList{"frm_setupOverviewM_moveStick shown",
                                            "frame_54 style neutral", "frame_55 style neutral"};
    // Point 14: 01 sensor triggered, 02 speed in the next four bytes (0x000005DC = 1500), 00 no
    // signal. With only two speed bytes the speed frame and LCD stay hidden and zero.
    QTest::newRow("14 sensor triggered")
            << QByteArray("21020E01")
            << QStringList{"frame_50 shown", "lbl_GovMenuA_sensorTriggered shown",
                           "lbl_eGovRpm hidden", "frame_84 hidden", "lbl_GovMenuA_noSignal hidden"};
    QTest::newRow("14 speed 1500") << QByteArray("21020E02000005DC")
                                   << QStringList{"frame_53 shown",
                                                  "lbl_eGovRpm shown",
                                                  "lbl_eGovRpm number 1500",
                                                  "frame_84 hidden",
                                                  "lbl_GovMenuA_sensorTriggered hidden",
                                                  "lbl_GovMenuA_noSignal hidden"};
    QTest::newRow("14 speed without its bytes")
            << QByteArray("21020E020000")
            << QStringList{"frame_53 hidden", "lbl_eGovRpm hidden", "lbl_eGovRpm number 0"};
    QTest::newRow("14 no signal") << QByteArray(
            "21020E00") << QStringList{"frame_84 shown",     "lbl_GovMenuA_noSignal shown",
                                       "frame_53 hidden",    "frame_50 hidden",
                                       "lbl_eGovRpm hidden", "lbl_GovMenuA_sensorTriggered hidden"};
    // Points 15 and 16 carry a state byte and a signed 16-bit position: 0x0190 is 400, 0xFF38 is
    // -200 and 0x0320 is 800.
    QTest::newRow("15 position ok")
            << QByteArray("21020F010190")
            << QStringList{"lbl_GovMenuB_value text 400", "lbl_GovMenuB_positionOk shown",
                           "lbl_GovMenuB_invalidPosition hidden"};
    QTest::newRow("15 invalid position")
            << QByteArray("21020F02FF38")
            << QStringList{"lbl_GovMenuB_value text -200", "lbl_GovMenuB_positionOk hidden",
                           "lbl_GovMenuB_invalidPosition shown"};
    QTest::newRow("16 position ok")
            << QByteArray("210210010320")
            << QStringList{"lbl_GovMenuC_value text 800", "lbl_GovMenuC_positionOk shown",
                           "lbl_GovMenuC_invalidPosition hidden"};
    // Point 17: 01 maximum and 02 set speed, each with a 16-bit value (0x0BB8 = 3000, 0x09C4 =
    // 2500). 03 is autorotation, and 00 is governor off, which shows all four frames and the
    // "deactivated" label.
    QTest::newRow("17 maximum speed") << QByteArray("210211010BB8")
                                      << QStringList{"frame_39 shown",
                                                     "frame_40 hidden",
                                                     "lbl_GovMenuD_maxRpm shown",
                                                     "lbl_GovMenuD_maxRpm number 3000",
                                                     "lbl_GovMenuD_setRpm hidden",
                                                     "lbl_GovMenuD_autorotation hidden",
                                                     "lbl_GovMenuD_deactivated hidden"};
    QTest::newRow("17 set speed") << QByteArray("2102110209C4")
                                  << QStringList{"frame_38 shown",
                                                 "frame_40 hidden",
                                                 "lbl_GovMenuD_setRpm shown",
                                                 "lbl_GovMenuD_setRpm number 2500",
                                                 "lbl_GovMenuD_maxRpm hidden",
                                                 "lbl_GovMenuD_autorotation hidden",
                                                 "lbl_GovMenuD_deactivated hidden"};
    QTest::newRow("17 autorotation") << QByteArray("2102110300 00")
                                     << QStringList{"frame_37 shown",
                                                    "frame_40 hidden",
                                                    "lbl_GovMenuD_maxRpm hidden",
                                                    "lbl_GovMenuD_setRpm hidden",
                                                    "lbl_GovMenuD_autorotation shown",
                                                    "lbl_GovMenuD_deactivated hidden"};
    QTest::newRow("17 governor off") << QByteArray("2102110000 00")
                                     << QStringList{"frame_40 shown",
                                                    "frame_37 shown",
                                                    "frame_38 shown",
                                                    "frame_39 shown",
                                                    "lbl_GovMenuD_maxRpm hidden",
                                                    "lbl_GovMenuD_setRpm hidden",
                                                    "lbl_GovMenuD_autorotation hidden",
                                                    "lbl_GovMenuD_deactivated shown"};
    // With one byte after the state, neither the speed frame nor its label is shown.
    QTest::newRow("17 short") << QByteArray("2102110100")
                              << QStringList{"frame_39 hidden", "frame_40 hidden",
                                             "lbl_GovMenuD_maxRpm hidden",
                                             "lbl_GovMenuD_maxRpm number 5000"};
}

void tst_TYPlusFBLv50MenuFollower::setupMenuPackets()
{
    QFETCH(QByteArray, packet);
    QFETCH(QStringList, looks);

    follow(packet.constData());
    expectLooks(looks);
    // Setup-menu packets only change looks and never request anything.
    QVERIFY(m_unit->calls.isEmpty());
    // The setup menu leaves the tabs' frames alone.
    QVERIFY(child<QWidget>("frmSetupOverviewContent")->isEnabled());
}

void tst_TYPlusFBLv50MenuFollower::repeatedCyclicThrowQualityIsFiltered()
{
    auto *ok = child<QWidget>("frame_35");
    // The first OK quality shows frame_35. Once it is hidden by hand, the same quality again must
    // leave it hidden, because a repeated quality is ignored.
    follow("21020902");
    QVERIFY(!ok->isHidden());
    ok->hide();
    follow("21020902");
    QVERIFY(ok->isHidden());
    // A different quality is shown at once.
    follow("21020901");
    QVERIFY(!child<QWidget>("frame_36")->isHidden());

    // Back to "Measure" resets the filter: the same quality shows again.
    follow("210209");
    child<QWidget>("frame_36")->hide();
    follow("21020901");
    QVERIFY(!child<QWidget>("frame_36")->isHidden());
}

void tst_TYPlusFBLv50MenuFollower::governorPositionFilter()
{
    auto *value = child<QLabel>("lbl_GovMenuB_value");
    // The first 400 is written. After the label is reset by hand, the same position must not be
    // written again.
    follow("21020F010190");
    value->setText(QStringLiteral("-"));
    follow("21020F010190");
    QCOMPARE(value->text(), QStringLiteral("-"));
    // A state other than OK or invalid forgets the value.
    follow("21020F000190");
    QCOMPARE(value->text(), QStringLiteral("-"));
    // After a forgetting state, the same 400 counts as new and is written again.
    follow("21020F010190");
    QCOMPARE(value->text(), QStringLiteral("400"));
    // Without position bytes the position is 0.
    follow("21020F01");
    QCOMPARE(value->text(), QStringLiteral("0"));
}

void tst_TYPlusFBLv50MenuFollower::packetsThatChangeNothing_data()
{
    QTest::addColumn<QByteArray>("packet");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one-byte state 33") << QByteArray("21");
    QTest::newRow("no point") << QByteArray("2101");
    QTest::newRow("menu 0") << QByteArray("21000105");
    QTest::newRow("menu 3") << QByteArray("21030C01");
    QTest::newRow("menu 4") << QByteArray("21040105");
    QTest::newRow("menu -1") << QByteArray("21FF0105");
    // Setup points 6, 13 and 20 have no display, so their packets must change nothing.
    QTest::newRow("setup point 6") << QByteArray("21020601");
    QTest::newRow("setup point 13") << QByteArray("21020D01");
    QTest::newRow("setup point 20") << QByteArray("21021401");
    QTest::newRow("rudder limits short") << QByteArray("210205");
    QTest::newRow("servo limit short") << QByteArray("21020B");
    QTest::newRow("cyclic directions short") << QByteArray("21020C");
    QTest::newRow("governor sensor short") << QByteArray("21020E");
    QTest::newRow("governor speed in 6 bytes") << QByteArray("21020E020000");
    QTest::newRow("transmitter test short") << QByteArray("2102110101");
}

void tst_TYPlusFBLv50MenuFollower::packetsThatChangeNothing()
{
    QFETCH(QByteArray, packet);
    // Compares snapshots taken before and after. A packet in this list must leave every named
    // widget as it was, request nothing and leave the follower in menu 0.
    const QMap<QString, WidgetLook> before = looks(m_form);
    follow(packet.constData());
    QVERIFY(looks(m_form) == before);
    QVERIFY(m_unit->calls.isEmpty());
    QCOMPARE(m_follower->currentMenu(), 0);

    // A null status must be ignored in the same way.
    m_follower->menuStatusUpdated(nullptr);
    QVERIFY(looks(m_form) == before);
}

void tst_TYPlusFBLv50MenuFollower::clearActiveMenuItems_data()
{
    QTest::addColumn<QString>("kind"); // "label", "button" or "frame"
    QTest::addColumn<QVariantMap>("properties");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("styleSheet");

    const QString red = QLatin1String(Red);
    // After clearing, a label is hidden but stays enabled with its text, and defaulttext does not
    // change it. The red sheet stays unless removestylesheet is set, which gives Neutral.
    QTest::newRow("label") << "label" << QVariantMap() << true << true << "Save" << red;
    QTest::newRow("label with default text")
            << "label" << QVariantMap{{"defaulttext", "Adjust"}} << true << true << "Save" << red;
    // Buttons: autohide hides them. A non-empty defaulttext keeps the button shown and enabled
    // with that text. An empty defaulttext, or none, disables it and keeps "Save".
    QTest::newRow("autohide") << "button" << QVariantMap{{"autohide", true}} << true << true
                              << "Save" << red;
    QTest::newRow("default text") << "button"
                                  << QVariantMap{{"autohide", false}, {"defaulttext", "Adjust"}}
                                  << false << true << "Adjust" << red;
    QTest::newRow("empty default text") << "button" << QVariantMap{{"defaulttext", QString()}}
                                        << false << false << "Save" << red;
    QTest::newRow("plain button") << "button" << QVariantMap() << false << false << "Save" << red;
    // A frame is disabled, unless autohide is set, which hides it and leaves it enabled.
    QTest::newRow("frame") << "frame" << QVariantMap() << false << false << QString() << red;
    QTest::newRow("autohide frame losing its colour")
            << "frame" << QVariantMap{{"autohide", true}, {"removestylesheet", true}} << true
            << true << QString() << QString::fromLatin1(Neutral);
    QTest::newRow("label losing its colour")
            << "label" << QVariantMap{{"removestylesheet", true}} << true << true << "Save"
            << QString::fromLatin1(Neutral);
    QTest::newRow("disabled frame losing its colour")
            << "frame" << QVariantMap{{"removestylesheet", true}} << false << false << QString()
            << QString::fromLatin1(Neutral);
}

void tst_TYPlusFBLv50MenuFollower::clearActiveMenuItems()
{
    QFETCH(QString, kind);
    QFETCH(QVariantMap, properties);
    QFETCH(bool, hidden);
    QFETCH(bool, enabled);
    QFETCH(QString, text);
    QFETCH(QString, styleSheet);

    // Builds the row's kind, with "Save" as text where it has one, as a child of the form.
    QWidget *widget = kind == QLatin1String("label")
            ? static_cast<QWidget *>(new QLabel(QStringLiteral("Save"), m_form))
            : kind == QLatin1String("button")
            ? static_cast<QWidget *>(new QPushButton(QStringLiteral("Save"), m_form))
            : new QFrame(m_form);
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        widget->setProperty(it.key().toLatin1(), it.value());
    widget->setStyleSheet(QLatin1String(Red));
    // The red sheet is set before registering, so a Neutral result can only come from the clear.
    m_follower->addActiveMenuItem(widget);

    // Clearing must apply the item's properties and empty the list.
    m_follower->clearActiveMenuItemsList();
    QCOMPARE(widget->isHidden(), hidden);
    QCOMPARE(widget->isEnabled(), enabled);
    if (auto *label = qobject_cast<QLabel *>(widget))
        QCOMPARE(label->text(), text);
    if (auto *button = qobject_cast<QPushButton *>(widget))
        QCOMPARE(button->text(), text);
    QCOMPARE(widget->styleSheet(), styleSheet);
    QVERIFY(m_follower->activeMenuItems().isEmpty());
}

void tst_TYPlusFBLv50MenuFollower::deletedActiveItemIsSkipped()
{
    auto *gone = new QLabel(m_form);
    auto *kept = new QPushButton(m_form);
    m_follower->addActiveMenuItem(gone);
    m_follower->addActiveMenuItem(kept);
    // The listed label is deleted before the clear. The clear must pass over it and still disable
    // the button registered after it.
    delete gone;
    m_follower->clearActiveMenuItemsList();
    QVERIFY(!kept->isEnabled());
}

// One form for the whole list: building it is what takes the time.
void tst_TYPlusFBLv50MenuFollower::indicatorsStartHiddenOrDisabled()
{
    QStringList looks;
    const QStringList hidden = {"lblControlSetup_rxTypeStd",
                                "lblControlSetup_rxTypeSat",
                                "lblControlSetup_rxTypeDi",
                                "lblControlSetup_rxTypeAi",
                                "pb_skipAuxChannel",
                                "pb_skipGovChannel",
                                "pb_skipAttChannel",
                                "pbSetFailsafe",
                                "frame_84",
                                "frame_53",
                                "frame_50",
                                "frame_44",
                                "frame_46",
                                "frame_45",
                                "frame_47",
                                "frame_40",
                                "frame_37",
                                "frame_38",
                                "frame_39",
                                "lbl_GovMenuA_noSignal",
                                "lbl_eGovRpm",
                                "lbl_GovMenuA_sensorTriggered",
                                "lbl_GovMenuB_invalidPosition",
                                "lbl_GovMenuB_positionOk",
                                "lbl_GovMenuC_invalidPosition",
                                "lbl_GovMenuC_positionOk",
                                "lbl_GovMenuD_deactivated",
                                "lbl_GovMenuD_autorotation",
                                "lbl_GovMenuD_setRpm",
                                "lbl_GovMenuD_maxRpm",
                                "frame_30",
                                "frame_35",
                                "frame_36",
                                "frame_113",
                                "frame_114",
                                "frame_115",
                                "frame_54",
                                "frame_55",
                                "frmParameterOverviewM1",
                                "frmParameterOverviewM2",
                                "frmParameterOverviewM3",
                                "frmParameterOverviewJ1_2",
                                "frmParameterOverviewJ2_2",
                                "frmParameterOverviewJ3_2",
                                "frame_104",
                                "frame_102",
                                "frame_103",
                                "frm_setupOverviewK_moveStick",
                                "frm_setupOverviewM_moveStick",
                                "frm_setupOverviewF_moveStick"};
    for (const QString &name : hidden)
        looks << name + QStringLiteral(" hidden");
    const QStringList disabled = {"frmSetupTailTravelLeft",
                                  "frmSetupTailTravelRight",
                                  "frame_25",
                                  "frame_27",
                                  "frame_28",
                                  "frame_29",
                                  "frame_82",
                                  "frame_83",
                                  "frmSetupOverviewI1",
                                  "frmSetupOverviewI2",
                                  "frmSetupOverviewI3",
                                  "frmSetupOverviewI0"};
    for (const QString &name : disabled)
        looks << name + QStringLiteral(" disabled");
    // What an adjust step switches on itself stays.
    looks << QStringLiteral("pb_setupwizard shown")
          << QStringLiteral("lblControlPitchChannel shown");
    // All lines run in one expectLooks call, which stops at the first failing line.
    expectLooks(looks);
}

void tst_TYPlusFBLv50MenuFollower::wizardStartsAndCancels()
{
    // Adjust steps that the wizard hides while it runs and shows again when cancelled.
    const QStringList steps
            = {"pbAdjust_SetupMenu_E", "pbAdjust_SetupMenu_H",  "pbAdjust_SetupMenu_I",
               "pbAdjust_SetupMenu_J", "pb_setupOverviewJZero", "pbAdjust_SetupMenu_K",
               "pbAdjust_SetupMenu_L", "pbAdjust_SetupMenu_M"};
    auto *first = child<QWidget>("pbAdjust_SetupMenu_A");
    // Hidden first, so the check below can see the wizard show the first step's button.
    first->hide();
    // A leftover active item. Starting the wizard must clear it, and as a label it ends hidden.
    auto *leftOver = new QLabel(m_form);
    m_follower->addActiveMenuItem(leftOver);

    // Starting sends "exit", clears the active list, hides the steps and sets the caption to
    // Cancel. It also leaves the first step's button as the only active item, with the follower at
    // menu 2, point 0.
    m_follower->toggleSetupWizard();
    QCOMPARE(m_unit->takeCalls(), QStringList{"exit"});
    QVERIFY(leftOver->isHidden());
    for (const QString &step : steps)
        QVERIFY2(m_form->findChild<QWidget *>(step)->isHidden(), qPrintable(step));
    QCOMPARE(child<QAbstractButton>("pb_setupwizard")->text(), QStringLiteral("Cancel"));
    QVERIFY(!first->isHidden());
    // The list holds exactly the first step's button, so cancelling clears it along with the list.
    QCOMPARE(m_follower->activeMenuItems(), QList<QWidget *>{first});
    QCOMPARE(m_follower->currentMenu(), 2);
    QCOMPARE(m_follower->currentPoint(), 0);
    QVERIFY(m_follower->setupWizardActive());

    // Cancelling sends "exit" again, shows the steps, puts back "Start" and returns the follower
    // to menu 0.
    m_follower->toggleSetupWizard();
    QCOMPARE(m_unit->takeCalls(), QStringList{"exit"});
    for (const QString &step : steps)
        QVERIFY2(!m_form->findChild<QWidget *>(step)->isHidden(), qPrintable(step));
    // "Next" is an adjust step's: it goes with the list.
    QVERIFY(first->isHidden());
    QCOMPARE(child<QAbstractButton>("pb_setupwizard")->text(), QStringLiteral("Start"));
    QCOMPARE(m_follower->currentMenu(), 0);
    QVERIFY(!m_follower->setupWizardActive());
}

QTEST_MAIN(tst_TYPlusFBLv50MenuFollower)
#include "tst_typlusfblv50menufollower.moc"
