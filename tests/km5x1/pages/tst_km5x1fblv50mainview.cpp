/*
 * Checks the main view of a unit simulated by Fbl50SimUnit, which initTestCase starts once and
 * every test function shares. Each test builds its own KM5x1FBLv50MainView on that shared device
 * and drives it either by emitting status packets through the device's systemStatusUpdated signal
 * (send) or by calling switchSubview. The checks read the status line labels, the subview held by
 * the "display" scroll area and the survival of the nine pages, tracked through QPointer. Because
 * the unit is shared, device state such as the autostore flag carries over from one test function
 * to the next.
 */
#include "fbl50simunit.h"
#include "fbl50statusline.h"
#include "messagecapture.h"
#include "serialtestmain.h"

#include <km5x1fblv50.h>
#include <km5x1fblv50controlstyleview.h>
#include <km5x1fblv50easysetupview.h>
#include <km5x1fblv50mainview.h>
#include <km5x1fblv50quicktrimview.h>
#include <km5x1fblv50swashplatemixerview.h>
#include <km5x1fblv50zizezodview.h>
#include <rotavisdeviceconfig.h>

#include <QLabel>
#include <QLoggingCategory>
#include <QScrollArea>
#include <QSpinBox>
#include <QtTest>

namespace {

// Pictures the status line's icon labels are compared against; black is expected wherever a gain
// reads "off" or no gain is known yet.
const QString BlackLed = QStringLiteral(":/KM5x1/Resources/png/small/StatusLED_black.png");
const QString BlueLed = QStringLiteral(":/KM5x1/Resources/png/small/StatusLED_blue.png");
const QString PurpleLed = QStringLiteral(":/KM5x1/Resources/png/small/StatusLED_purple.png");
const QString RedLed = QStringLiteral(":/KM5x1/Resources/png/small/StatusLED_red.png");

// Keeps the order of the strings, which is the order the packets are sent in.
QByteArrayList packets(std::initializer_list<const char *> hex)
{
    QByteArrayList list;
    for (const char *packet : hex)
        list << QByteArray::fromHex(packet);
    return list;
}

// Sets the device's settings as a page of the device does.
class SettingsPage : public ZVDeviceView
{
public:
    using ZVDeviceView::setConfig;
    using ZVDeviceView::ZVDeviceView;
};

} // namespace

// The KM5x1 FBL 5.0 main view on a simulated unit: its pages, the status line decoded from the
// unit's status packets, the sub-view switching, the pages' lifetime and the forced autostore.
class tst_KM5x1FBLv50MainView : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, so every test function works on the same running unit.
    void initTestCase();
    void cleanupTestCase();

    void constructionShowsTheSetupPageAndStoresAutomatically();
    void pagesSitAtTheirSubviews();
    void statusLine_data();
    void statusLine();
    void bankDisplay_data();
    void bankDisplay();
    void menuPacketsReachTheSetupPage();
    void statusTextChangesWithTheStateOrAGain();
    void languageChangeBringsTheStatusBack();
    void undefinedSubviewShowsTheSetupPage_data();
    void undefinedSubviewShowsTheSetupPage();
    void pageTakenOutStaysAlive();
    void eachPageIsDeletedOnceWithTheView();

private:
    // As the device's keep-alive poll hands a packet on.
    void send(QByteArray packet) { emit m_unit->device()->systemStatusUpdated(packet); }

    // Destroyed in cleanupTestCase, after every test's view is already gone.
    std::unique_ptr<Fbl50SimUnit> m_unit;
};

void tst_KM5x1FBLv50MainView::initTestCase()
{
    // Test mode points QStandardPaths at test locations, so the run leaves the user's real
    // settings alone.
    QStandardPaths::setTestModeEnabled(true);
    m_unit = std::make_unique<Fbl50SimUnit>(
            Fbl50UnitKind{QStringLiteral("km5x1-fbl50"), Fbl50UnitKind::maker<KM5x1FBLv50>()});
    // A failing check in initTestCase stops QtTest from running any test function, so no test runs
    // against a unit that did not start.
    QVERIFY(m_unit->start());
}

void tst_KM5x1FBLv50MainView::cleanupTestCase()
{
    m_unit.reset();
}

void tst_KM5x1FBLv50MainView::constructionShowsTheSetupPageAndStoresAutomatically()
{
    // Autostore is first turned off through a page's setConfig, and the comparison confirms the
    // write reached the device, so the final check can only pass if the view's constructor turned
    // it back on.
    RotavisDeviceConfig config = m_unit->device()->config();
    config.setValue(QStringLiteral("autostore"), false);
    SettingsPage(m_unit->device(), nullptr).setConfig(config);
    QCOMPARE(m_unit->device()->config().value(QStringLiteral("autostore")), QVariant(false));

    KM5x1FBLv50MainView view(m_unit->device(), nullptr);
    QVERIFY(qobject_cast<KM5x1FBLv50EasySetupView *>(view.shownSubview()));
    // The "display" scroll area holds the shown subview, and subview 0 is the setup page.
    QCOMPARE(view.findChild<QScrollArea *>(QStringLiteral("display"))->widget(), view.subview(0));
    QVERIFY(view.findChild<QWidget *>(QStringLiteral("frmUpdateNoticeBox"))->isHidden());
    QVERIFY(statusLineLabel(&view, "lbl_unsavedChangesIcn")->isHidden());
    QVERIFY(statusLineLabel(&view, "lbl_unsavedChangesText")->isHidden());
    QVERIFY(!statusLineLabel(&view, "lbl_attitudeGainText")->isHidden());
    QVERIFY(!statusLineLabel(&view, "lbl_attitudeGain")->isHidden());
    QVERIFY(!statusLineLabel(&view, "lbl_attitudeGainIcn")->isHidden());
    // Before any packet arrives, the status label still holds the form's own text and the gyro
    // icon is black.
    QCOMPARE(statusLineLabel(&view, "lbl_systemStatus")->text(), QStringLiteral("Status"));
    QVERIFY(showsStatusPicture(statusLineLabel(&view, "lbl_gyroGainIcn"), BlackLed));
    // Since the unit is shared, every later test also runs with autostore on.
    QCOMPARE(m_unit->device()->config().value(QStringLiteral("autostore")), QVariant(true));
}

void tst_KM5x1FBLv50MainView::pagesSitAtTheirSubviews()
{
    KM5x1FBLv50MainView view(m_unit->device(), nullptr);
    QVERIFY(qobject_cast<KM5x1FBLv50EasySetupView *>(view.subview(0)));
    QVERIFY(qobject_cast<KM5x1FBLv50SwashplateMixerView *>(view.subview(1)));
    // Subviews 2 to 4 are the control style banks, so index - 1 gives banks 1 to 3; index 2, for
    // example, expects "Control Style - Bank 1".
    for (int index : {2, 3, 4}) {
        auto *page = qobject_cast<KM5x1FBLv50ControlStyleView *>(view.subview(index));
        QVERIFY(page);
        // The page shows its own bank, counted from 1.
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("label_81"))->text(),
                 QStringLiteral("Control Style - Bank %1").arg(index - 1));
    }
    // Subviews 5 to 7 are the ZizeZOD banks, so index - 4 gives banks 1 to 3; index 5, for
    // example, expects "Bank 1".
    for (int index : {5, 6, 7}) {
        auto *page = qobject_cast<KM5x1FBLv50ZizezodView *>(view.subview(index));
        QVERIFY(page);
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("lbl_torquePrecompensation"))->text(),
                 QStringLiteral("Torque Precompensation (ZizeZOD) - Bank %1").arg(index - 4));
    }
    // Subview 8 is the last of nine pages, the count that eachPageIsDeletedOnceWithTheView walks.
    QVERIFY(qobject_cast<KM5x1FBLv50QuickTrimView *>(view.subview(8)));
}

void tst_KM5x1FBLv50MainView::statusLine_data()
{
    QTest::addColumn<QByteArrayList>("packets");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("gyro");
    QTest::addColumn<QString>("gyroPicture");
    QTest::addColumn<bool>("attitudeShown");
    QTest::addColumn<QString>("attitude");
    QTest::addColumn<QString>("attitudePicture");

    // Gains shown before the packet under test, so that it shows what it leaves alone.
    const char *shownBefore = "20002A0032"; // gyro 42, attitude 50
    // The packets are 20 00 2A 00 32: 0x2A is 42 and 0x32 is 50. An empty packet sent after them
    // leaves the text and both gains as they were.
    QTest::newRow("empty packet") << packets({shownBefore, ""}) << "System ready"
                                  << "42 HL" << BlueLed << true << "50" << RedLed;
    // With one byte, the state alone decides the text: 00, 01 and 02 give "Powerup", "Sensor init"
    // and "Radio init", with both gains empty and black.
    QTest::newRow("first packet, power-up") << packets({"00"}) << "Powerup"
                                            << "" << BlackLed << true << "" << BlackLed;
    QTest::newRow("sensor init") << packets({"01"}) << "Sensor init"
                                 << "" << BlackLed << true << "" << BlackLed;
    QTest::newRow("radio init") << packets({"02"}) << "Radio init"
                                << "" << BlackLed << true << "" << BlackLed;
    // One- and two-byte ready packets carry no gains, so the 42 and 50 from shownBefore stay even
    // after the power-up packet sent in between.
    QTest::newRow("ready, 1 byte") << packets({shownBefore, "00", "20"}) << "System ready"
                                   << "42 HL" << BlueLed << true << "50" << RedLed;
    QTest::newRow("ready, 2 bytes") << packets({shownBefore, "00", "2000"}) << "System ready"
                                    << "42 HL" << BlueLed << true << "50" << RedLed;
    // Three bytes carry only the 16-bit gyro gain (00 0C = 12) and hide the attitude labels, while
    // the attitude text keeps 50. With four bytes, FF F4 is -12, and a negative gain shows
    // "Normal" in purple where a positive one shows "HL" in blue.
    QTest::newRow("ready, 3 bytes") << packets({shownBefore, "20000C"}) << "System ready"
                                    << "12 HL" << BlueLed << false << "50" << RedLed;
    QTest::newRow("ready, 4 bytes") << packets({shownBefore, "20FFF400"}) << "System ready"
                                    << "-12 Normal" << PurpleLed << false << "50" << RedLed;
    // A five-byte packet after a three-byte one shows the attitude again: 00 0D gives 13.
    QTest::newRow("5 bytes after 3") << packets({"20000C", "20000C000D"}) << "System ready"
                                     << "12 HL" << BlueLed << true << "13" << RedLed;
    // These rows set the gyro threshold: magnitudes of 12 or more are shown, 11 or less read "off"
    // on either side. FF D8 is -40, which is well past the threshold.
    QTest::newRow("gyro 12") << packets({"20000C0000"}) << "System ready"
                             << "12 HL" << BlueLed << true << "off" << BlackLed;
    QTest::newRow("gyro 11") << packets({"20000B0000"}) << "System ready"
                             << "off" << BlackLed << true << "off" << BlackLed;
    QTest::newRow("gyro -11") << packets({"20FFF50000"}) << "System ready"
                              << "off" << BlackLed << true << "off" << BlackLed;
    QTest::newRow("gyro -12") << packets({"20FFF40000"}) << "System ready"
                              << "-12 Normal" << PurpleLed << true << "off" << BlackLed;
    QTest::newRow("gyro FF D8") << packets({"20FFD80000"}) << "System ready"
                                << "-40 Normal" << PurpleLed << true << "off" << BlackLed;
    // The attitude shows only from 13 up; 12 and the negative FF 38 (-200) both read "off".
    QTest::newRow("attitude 13") << packets({"200000000D"}) << "System ready"
                                 << "off" << BlackLed << true << "13" << RedLed;
    QTest::newRow("attitude 12") << packets({"200000000C"}) << "System ready"
                                 << "off" << BlackLed << true << "off" << BlackLed;
    QTest::newRow("attitude negative") << packets({"200000FF38"}) << "System ready"
                                       << "off" << BlackLed << true << "off" << BlackLed;
    // State 0x21 names the open menu by its second byte: 01 Receiver, 02 Setup, 03 Parameter, and
    // 04 gives the error text.
    QTest::newRow("receiver menu") << packets({"2101"}) << "Receiver menu open"
                                   << "" << BlackLed << true << "" << BlackLed;
    QTest::newRow("setup menu after ready")
            << packets({"20000C000D", "21020000"}) << "Setup menu open"
            << "12 HL" << BlueLed << true << "13" << RedLed;
    // The third packet keeps the same state and gains and changes only the menu byte, so the text
    // stays "Setup menu open" instead of following the new menu.
    QTest::newRow("menu change keeps the text")
            << packets({"20000C000D", "21020000", "21030000"}) << "Setup menu open"
            << "12 HL" << BlueLed << true << "13" << RedLed;
    QTest::newRow("parameter menu") << packets({"2103"}) << "Parameter menu open"
                                    << "" << BlackLed << true << "" << BlackLed;
    QTest::newRow("menu 4") << packets({"2104"}) << "Error! No menu open"
                            << "" << BlackLed << true << "" << BlackLed;
    // A one-byte 0x21, or the unknown state 05 after a ready packet, leaves the text empty; the
    // gains from before are kept.
    QTest::newRow("one-byte state 33") << packets({"00", "21"}) << ""
                                       << "" << BlackLed << true << "" << BlackLed;
    QTest::newRow("state 5 after ready") << packets({"20000C000D", "05"}) << ""
                                         << "12 HL" << BlueLed << true << "13" << RedLed;
}

void tst_KM5x1FBLv50MainView::statusLine()
{
    // Only the packets column is fetched here; the other columns are the expected status line.
    // Each row gets a fresh view, so no earlier row's packets carry over.
    QFETCH(QByteArrayList, packets);
    KM5x1FBLv50MainView view(m_unit->device(), nullptr);
    for (const QByteArray &packet : packets)
        send(packet);
    verifyStatusLineRow(&view);
}

void tst_KM5x1FBLv50MainView::bankDisplay_data()
{
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<QString>("bank");
    // The bank boundaries lie at ±58: 0x3A (58) gives bank 1, 57 and FF C7 (-57) give bank 2, and
    // FF C6 (-58) gives bank 3.
    QTest::newRow("58") << QByteArray::fromHex("20003A0000") << "Flightmode/Bank 1";
    QTest::newRow("57") << QByteArray::fromHex("2000390000") << "Flightmode/Bank 2";
    QTest::newRow("-57") << QByteArray::fromHex("20FFC70000") << "Flightmode/Bank 2";
    QTest::newRow("-58") << QByteArray::fromHex("20FFC60000") << "Flightmode/Bank 3";
}

// The setup page reports bank switching; the next packet shows the bank instead of the gain.
void tst_KM5x1FBLv50MainView::bankDisplay()
{
    KM5x1FBLv50MainView view(m_unit->device(), nullptr);
    // The two lambdas let the shared row check drive this view's setup page signal and this test's
    // send.
    auto *setupPage = qobject_cast<KM5x1FBLv50EasySetupView *>(view.subview(0));
    verifyBankDisplayRow(
            &view, [setupPage](bool on) { emit setupPage->bankSwitchActive(on); },
            [this](const QByteArray &packet) { send(packet); });
}

// Every packet of an open menu goes on to the setup page, a one-byte one included; the page
// answers a menu it walks by asking for the unit's next step, which the view must not block.
void tst_KM5x1FBLv50MainView::menuPacketsReachTheSetupPage()
{
    KM5x1FBLv50MainView view(m_unit->device(), nullptr);
    // The one-byte "21", the menu packet and the short three-byte one all leave the status text
    // empty.
    send(QByteArray::fromHex("21"));
    send(QByteArray::fromHex("2103"));
    send(QByteArray::fromHex("210200"));
    QCOMPARE(statusLineLabel(&view, "lbl_systemStatus")->text(), QString());
    // A ready packet with gains brings the text back, which shows the menu packets did not stall
    // the view.
    send(QByteArray::fromHex("20000C000D"));
    QCOMPARE(statusLineLabel(&view, "lbl_systemStatus")->text(), QStringLiteral("System ready"));
}

void tst_KM5x1FBLv50MainView::statusTextChangesWithTheStateOrAGain()
{
    KM5x1FBLv50MainView view(m_unit->device(), nullptr);
    verifyStatusTextFollowsStateAndGains(&view, [this](const QByteArray &packet) { send(packet); });
}

// The form's texts put "Status" back; the next packet shows the state again even when nothing
// changed, instead of leaving "Status" until a gain moves.
void tst_KM5x1FBLv50MainView::languageChangeBringsTheStatusBack()
{
    KM5x1FBLv50MainView view(m_unit->device(), nullptr);
    send(QByteArray::fromHex("20000C000D"));
    // A LanguageChange event makes the form retranslate its texts, and that puts "Status" back
    // into the label.
    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&view, &languageChange);
    QCOMPARE(statusLineLabel(&view, "lbl_systemStatus")->text(), QStringLiteral("Status"));

    // This is the same packet as before the event, so the redraw cannot come from a change in
    // state or gain.
    send(QByteArray::fromHex("20000C000D"));
    QCOMPARE(statusLineLabel(&view, "lbl_systemStatus")->text(), QStringLiteral("System ready"));
    QCOMPARE(statusLineLabel(&view, "lbl_gyroGain")->text(), QStringLiteral("12 HL"));
    QCOMPARE(statusLineLabel(&view, "lbl_attitudeGain")->text(), QStringLiteral("13"));
}

void tst_KM5x1FBLv50MainView::undefinedSubviewShowsTheSetupPage_data()
{
    QTest::addColumn<int>("index");
    // 9 is one past the last page and -1 is below the first.
    QTest::newRow("9") << 9;
    QTest::newRow("-1") << -1;
}

void tst_KM5x1FBLv50MainView::undefinedSubviewShowsTheSetupPage()
{
    QFETCH(int, index);
    // Turns on debug output of the rotavis.device category, so the capture receives
    // switchSubview's warning.
    QLoggingCategory::setFilterRules(QStringLiteral("rotavis.device.debug=true"));
    KM5x1FBLv50MainView view(m_unit->device(), nullptr);
    // Switching to the last page first makes the fall-back to page 0 a visible change rather than
    // the starting state.
    view.switchSubview(8);
    {
        // Scoped, so the capture ends before the filter rules are reset.
        MessageCapture capture;
        view.switchSubview(index);
        QVERIFY(capture.lines().contains(
                QStringLiteral("Warning: KM5x1FBLv50MainView::switchSubview undefined index %1")
                        .arg(index)));
    }
    // Turns the debug output off again so later tests run without it.
    QLoggingCategory::setFilterRules(QString());
    QCOMPARE(view.shownSubview(), view.subview(0));
    QCOMPARE(view.findChild<QScrollArea *>(QStringLiteral("display"))->widget(), view.subview(0));
}

void tst_KM5x1FBLv50MainView::pageTakenOutStaysAlive()
{
    KM5x1FBLv50MainView view(m_unit->device(), nullptr);
    // A QPointer turns null once its page is deleted, so the later QVERIFY proves the page
    // outlived being switched away.
    QPointer<ZVDeviceView> bank1 = view.subview(2);
    view.switchSubview(2);
    QCOMPARE(view.shownSubview(), bank1.data());
    view.switchSubview(0);
    QVERIFY(bank1);
    // A page taken out of the scroll area has no parent, so no Qt parent deletes it; the view has
    // to own it, which the last test checks.
    QVERIFY(!bank1->parent());
    view.switchSubview(2);
    QCOMPARE(view.findChild<QScrollArea *>(QStringLiteral("display"))->widget(), bank1.data());
}

// The view owns its pages once: shown or not, each goes with it, none twice (which the
// sanitizer build would report).
void tst_KM5x1FBLv50MainView::eachPageIsDeletedOnceWithTheView()
{
    // These pointers outlive the view and record which pages it deleted.
    QList<QPointer<ZVDeviceView>> pages;
    {
        KM5x1FBLv50MainView view(m_unit->device(), nullptr);
        // With page 5 shown, one page sits in the scroll area and the other eight have no parent,
        // so both ways of owning a page are covered.
        view.switchSubview(5);
        for (int index = 0; index < 9; ++index)
            pages << view.subview(index);
    }
    // The index in the failure message names the page that survived.
    for (int index = 0; index < pages.size(); ++index)
        QVERIFY2(!pages.at(index), qPrintable(QString::number(index)));
}

SERIAL_TEST_MAIN(tst_KM5x1FBLv50MainView)

#include "tst_km5x1fblv50mainview.moc"
