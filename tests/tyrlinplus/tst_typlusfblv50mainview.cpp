/*
 * Runs the FBL 5.0 main view against one simulated unit started once for the whole run. Status
 * packets reach the view through the device's systemStatusUpdated signal, as the keep-alive poll
 * would deliver them. Each test builds its own view on that device, so views never share status,
 * while the unit and its config persist across tests. Status line, bank and status-text checks go
 * through shared helpers such as statusLineLabel and verifyStatusLineRow, handed the view and,
 * where needed, a way to send packets. The generated form is also checked on its own, before any
 * view alters it.
 */
#include "fbl50statusline.h"
#include "fbl50unit.h"
#include "messagecapture.h"
#include "serialtestmain.h"

#include <forms/TYPlusFBLv50MainWidget.h>
#include <rotavisdeviceconfig.h>
#include <typlusfblv50easysetupview.h>
#include <typlusfblv50mainview.h>

#include <QLabel>
#include <QLoggingCategory>
#include <QScrollArea>
#include <QtTest>

namespace {

// Gain icons are compared with these resource paths. Black is for a gain that is off or unknown,
// blue for a positive gyro gain, purple for a negative one, and red for an attitude gain that is
// shown.
const QString BlackLed = QStringLiteral(":/TYPlus/Resources/png/small/StatusLED_black.png");
const QString BlueLed = QStringLiteral(":/TYPlus/Resources/png/small/StatusLED_blue.png");
const QString PurpleLed = QStringLiteral(":/TYPlus/Resources/png/small/StatusLED_purple.png");
const QString RedLed = QStringLiteral(":/TYPlus/Resources/png/small/StatusLED_red.png");

} // namespace

// The FBL 5.0 main view on a simulated unit: its form, the status line decoded from the unit's
// status packets, the bank display, the sub-view switching and the forced autostore.
class tst_TYPlusFBLv50MainView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void formHasEveryObject_data();
    void formHasEveryObject();
    void constructionShowsTheSetupPageAndStoresAutomatically();
    void statusLine_data();
    void statusLine();
    void bankDisplay_data();
    void bankDisplay();
    void statusTextChangesWithTheStateOrAGain();
    void languageChangeBringsTheStatusBack();
    void undefinedSubviewShowsTheSetupPage_data();
    void undefinedSubviewShowsTheSetupPage();

private:
    // As the device's keep-alive poll hands a packet on.
    void send(QByteArray packet) { emit m_unit->device()->systemStatusUpdated(packet); }

    // Created once in initTestCase and shared by every test. Each test's view is built on its
    // device.
    std::unique_ptr<Fbl50Unit> m_unit;
};

void tst_TYPlusFBLv50MainView::initTestCase()
{
    // Test mode points QStandardPaths at test locations, so anything stored under standard paths
    // during the run stays out of the user's own.
    QStandardPaths::setTestModeEnabled(true);
    m_unit = std::make_unique<Fbl50Unit>();
    // A failure in initTestCase skips every test, so no view is ever built on a unit that did not
    // start.
    QVERIFY(m_unit->start());
}

void tst_TYPlusFBLv50MainView::cleanupTestCase()
{
    m_unit.reset();
}

void tst_TYPlusFBLv50MainView::formHasEveryObject_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("className");
    const QList<QPair<const char *, const char *>> objects = {
            {"gridLayout_9", "QGridLayout"},
            {"frmUpdateNoticeBox", "QFrame"},
            {"gridLayout_32", "QGridLayout"},
            {"lblUpdateInformation", "QLabel"},
            {"verticalLayout_4", "QVBoxLayout"},
            {"label_20", "QLabel"},
            {"frmUpdateNoticeContent", "QFrame"},
            {"gridLayout_35", "QGridLayout"},
            {"lblFirmwareUpdateAvailable", "QLabel"},
            {"lblUpdateNoticeText", "QLabel"},
            {"display", "QScrollArea"},
            {"scrollAreaWidgetContents", "QWidget"},
            {"frmSaveChangesAutomaticallyHeader", "QFrame"},
            {"gridLayout_23", "QGridLayout"},
            {"frame", "QFrame"},
            {"horizontalLayout", "QHBoxLayout"},
            {"lbl_systemStatus", "QLabel"},
            {"lbl_gyroGainText", "QLabel"},
            {"lbl_gyroGain", "QLabel"},
            {"lbl_gyroGainIcn", "QLabel"},
            {"lbl_attitudeGainText", "QLabel"},
            {"lbl_attitudeGain", "QLabel"},
            {"lbl_attitudeGainIcn", "QLabel"},
            {"lbl_unsavedChangesIcn", "QLabel"},
            {"lbl_unsavedChangesText", "QLabel"},
    };
    // Each object's name also names its row, so a failure tells which object is absent.
    for (const auto &object : objects)
        QTest::newRow(object.first) << object.first << object.second;
}

// The form as built, before the view takes its placeholder page away.
void tst_TYPlusFBLv50MainView::formHasEveryObject()
{
    QFETCH(QString, object);
    QFETCH(QString, className);
    QWidget form;
    Ui_TYPlusFBLv50MainWidget ui;
    ui.setupUi(&form);
    QCOMPARE(form.objectName(), QStringLiteral("TYPlusFBLv50MainWidget"));
    QCOMPARE(form.size(), QSize(1014, 735));
    const QObject *found = form.findChild<QObject *>(object);
    QVERIFY2(found, qPrintable(object));
    // className gives the exact class, so an object of a subclass of the expected type fails as
    // well.
    QCOMPARE(QString::fromLatin1(found->metaObject()->className()), className);
}

void tst_TYPlusFBLv50MainView::constructionShowsTheSetupPageAndStoresAutomatically()
{
    // With a null parent the view lives on the stack and is gone at the end of the test.
    TYPlusFBLv50MainView view(m_unit->device(), nullptr);
    QVERIFY(qobject_cast<TYPlusFBLv50EasySetupView *>(view.shownSubview()));
    QCOMPARE(view.shownSubview(), view.subview(TYPlusFBLv50MainView::EasySetup));
    QVERIFY(view.findChild<QWidget *>(QStringLiteral("frmUpdateNoticeBox"))->isHidden());
    QVERIFY(statusLineLabel(&view, "lbl_unsavedChangesIcn")->isHidden());
    QVERIFY(statusLineLabel(&view, "lbl_unsavedChangesText")->isHidden());
    QVERIFY(!statusLineLabel(&view, "lbl_attitudeGain")->isHidden());
    QCOMPARE(statusLineLabel(&view, "lbl_systemStatus")->text(), QStringLiteral("Status"));
    QVERIFY(showsStatusPicture(statusLineLabel(&view, "lbl_gyroGainIcn"), BlackLed));
    // No packet is sent here: building the view alone must leave autostore set to true in the
    // device's config.
    QCOMPARE(m_unit->device()->config().value(QStringLiteral("autostore")), QVariant(true));
}

void tst_TYPlusFBLv50MainView::statusLine_data()
{
    QTest::addColumn<QByteArrayList>("packets");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("gyro");
    QTest::addColumn<QString>("gyroPicture");
    QTest::addColumn<bool>("attitudeShown");
    QTest::addColumn<QString>("attitude");
    QTest::addColumn<QString>("attitudePicture");

    // Rows give packets as hex text. This turns each into bytes, so "" becomes an empty packet.
    auto packets = [](std::initializer_list<const char *> hex) {
        QByteArrayList list;
        for (const char *packet : hex)
            list << QByteArray::fromHex(packet);
        return list;
    };
    // Gains shown before the packet under test, so that it shows what it leaves alone.
    const char *shownBefore = "20002A0032"; // gyro 42, attitude 50
    // An empty packet must change nothing. Status and both gains stay as the earlier packet left
    // them.
    QTest::newRow("empty packet") << packets({shownBefore, ""}) << "System ready"
                                  << "42 HL" << BlueLed << true << "50" << RedLed;
    QTest::newRow("power-up") << packets({"00"}) << "Powerup"
                              << "" << BlackLed << true << "" << BlackLed;
    QTest::newRow("sensor init") << packets({"01"}) << "Sensor init"
                                 << "" << BlackLed << true << "" << BlackLed;
    QTest::newRow("radio init") << packets({"02"}) << "Radio init"
                                << "" << BlackLed << true << "" << BlackLed;
    // The power-up packet in between shows blank gains, as the power-up row expects. Yet a
    // two-byte ready packet brings back the earlier 42 and 50.
    QTest::newRow("ready, 2 bytes") << packets({shownBefore, "00", "2000"}) << "System ready"
                                    << "42 HL" << BlueLed << true << "50" << RedLed;
    // Three bytes carry only the gyro gain, 0x000C = 12. The attitude label is hidden but keeps
    // its text "50".
    QTest::newRow("ready, 3 bytes") << packets({shownBefore, "20000C"}) << "System ready"
                                    << "12 HL" << BlueLed << false << "50" << RedLed;
    // Four bytes are not enough for attitude either. 0xFFF4 read as signed 16 bits is -12, shown
    // as "Normal" with the purple LED.
    QTest::newRow("ready, 4 bytes") << packets({shownBefore, "20FFF400"}) << "System ready"
                                    << "-12 Normal" << PurpleLed << false << "50" << RedLed;
    // Gyro thresholds from these rows: 12 and above shows "N HL" with blue, -12 and below "N
    // Normal" with purple, and anything between is "off" with black. 300 (0x012C) shows as is.
    QTest::newRow("gyro 12") << packets({"20000C0000"}) << "System ready"
                             << "12 HL" << BlueLed << true << "off" << BlackLed;
    QTest::newRow("gyro 11") << packets({"20000B0000"}) << "System ready"
                             << "off" << BlackLed << true << "off" << BlackLed;
    QTest::newRow("gyro -11") << packets({"20FFF50000"}) << "System ready"
                              << "off" << BlackLed << true << "off" << BlackLed;
    QTest::newRow("gyro -12") << packets({"20FFF40000"}) << "System ready"
                              << "-12 Normal" << PurpleLed << true << "off" << BlackLed;
    QTest::newRow("gyro 300") << packets({"20012C0000"}) << "System ready"
                              << "300 HL" << BlueLed << true << "off" << BlackLed;
    // Attitude is shown from 13 upwards with the red LED. 12 and -200 (0xFF38) read as "off".
    QTest::newRow("attitude 13") << packets({"200000000D"}) << "System ready"
                                 << "off" << BlackLed << true << "13" << RedLed;
    QTest::newRow("attitude 12") << packets({"200000000C"}) << "System ready"
                                 << "off" << BlackLed << true << "off" << BlackLed;
    QTest::newRow("attitude -200") << packets({"200000FF38"}) << "System ready"
                                   << "off" << BlackLed << true << "off" << BlackLed;
    // State 0x21 names the open menu in its second byte. Menus 1, 2 and 3 have their own texts,
    // while 0 and 4 give the error text. In every menu state both gains are blanked.
    QTest::newRow("receiver menu") << packets({"210100"}) << "Receiver menu open"
                                   << "" << BlackLed << true << "" << BlackLed;
    QTest::newRow("setup menu") << packets({"21020500"}) << "Setup menu open"
                                << "" << BlackLed << true << "" << BlackLed;
    QTest::newRow("parameter menu") << packets({"2103"}) << "Parameter menu open"
                                    << "" << BlackLed << true << "" << BlackLed;
    QTest::newRow("menu 4") << packets({"2104"}) << "Error! No menu open"
                            << "" << BlackLed << true << "" << BlackLed;
    QTest::newRow("menu 0") << packets({"2100"}) << "Error! No menu open"
                            << "" << BlackLed << true << "" << BlackLed;
    // The leading "00" first shows "Powerup". These rows then prove that an unknown state, or 0x21
    // with no menu byte, blanks the status text instead of keeping it.
    QTest::newRow("one-byte state 33") << packets({"00", "21"}) << ""
                                       << "" << BlackLed << true << "" << BlackLed;
    QTest::newRow("state 3") << packets({"00", "03"}) << ""
                             << "" << BlackLed << true << "" << BlackLed;
    QTest::newRow("state 200") << packets({"00", "C8"}) << ""
                               << "" << BlackLed << true << "" << BlackLed;
}

void tst_TYPlusFBLv50MainView::statusLine()
{
    QFETCH(QByteArrayList, packets);
    TYPlusFBLv50MainView view(m_unit->device(), nullptr);
    // Packets go in order to one view, so the row's expectations describe the state after the last
    // one.
    for (const QByteArray &packet : packets)
        send(packet);
    // The status, gain and picture columns are not fetched here. They are left to
    // verifyStatusLineRow, which is given only the view.
    verifyStatusLineRow(&view);
}

void tst_TYPlusFBLv50MainView::bankDisplay_data()
{
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<QString>("bank");
    // The gyro gain picks the bank: 58 (0x3A) and above is bank 1, -58 (0xFFC6) and below is bank
    // 3, and -57 to 57 is bank 2.
    QTest::newRow("58") << QByteArray::fromHex("20003A0000") << "Flightmode/Bank 1";
    QTest::newRow("57") << QByteArray::fromHex("2000390000") << "Flightmode/Bank 2";
    QTest::newRow("0") << QByteArray::fromHex("2000000000") << "Flightmode/Bank 2";
    QTest::newRow("-57") << QByteArray::fromHex("20FFC70000") << "Flightmode/Bank 2";
    QTest::newRow("-58") << QByteArray::fromHex("20FFC60000") << "Flightmode/Bank 3";
}

// The setup page reports bank switching; the next packet shows the bank instead of the gain.
void tst_TYPlusFBLv50MainView::bankDisplay()
{
    TYPlusFBLv50MainView view(m_unit->device(), nullptr);
    // The first subview is cast to the setup page so the helper can emit its bankSwitchActive
    // signal. The helper also gets send to deliver the packets.
    auto *setupPage = qobject_cast<TYPlusFBLv50EasySetupView *>(view.subview(0));
    verifyBankDisplayRow(
            &view, [setupPage](bool on) { emit setupPage->bankSwitchActive(on); },
            [this](const QByteArray &packet) { send(packet); });
}

void tst_TYPlusFBLv50MainView::statusTextChangesWithTheStateOrAGain()
{
    TYPlusFBLv50MainView view(m_unit->device(), nullptr);
    // The helper receives send so it can drive state and gain changes itself.
    verifyStatusTextFollowsStateAndGains(&view, [this](const QByteArray &packet) { send(packet); });
}

void tst_TYPlusFBLv50MainView::languageChangeBringsTheStatusBack()
{
    TYPlusFBLv50MainView view(m_unit->device(), nullptr);
    // Ready with gyro 12 and attitude 13, so status and both gains are shown before the language
    // change.
    send(QByteArray::fromHex("20000C000D"));
    QEvent languageChange(QEvent::LanguageChange);
    // After a LanguageChange event the status label must read "Status" again until a packet
    // arrives. The same packet sent again then restores "System ready" and "12 HL".
    QCoreApplication::sendEvent(&view, &languageChange);
    QCOMPARE(statusLineLabel(&view, "lbl_systemStatus")->text(), QStringLiteral("Status"));

    send(QByteArray::fromHex("20000C000D"));
    QCOMPARE(statusLineLabel(&view, "lbl_systemStatus")->text(), QStringLiteral("System ready"));
    QCOMPARE(statusLineLabel(&view, "lbl_gyroGain")->text(), QStringLiteral("12 HL"));
}

void tst_TYPlusFBLv50MainView::undefinedSubviewShowsTheSetupPage_data()
{
    QTest::addColumn<int>("index");
    // Both indexes are undefined for switchSubview, as the warning expected below says.
    QTest::newRow("9") << 9;
    QTest::newRow("-1") << -1;
}

void tst_TYPlusFBLv50MainView::undefinedSubviewShowsTheSetupPage()
{
    QFETCH(int, index);
    // The rule is set only around this view and cleared afterwards, so later tests run with
    // default logging.
    QLoggingCategory::setFilterRules(QStringLiteral("rotavis.device.debug=true"));
    TYPlusFBLv50MainView view(m_unit->device(), nullptr);
    {
        // The capture lives only inside this block, so it has ended before the checks on the shown
        // subview.
        MessageCapture capture;
        view.switchSubview(index);
        QVERIFY(capture.lines().contains(
                QStringLiteral("Warning: TYPlusFBLv50MainView::switchSubview undefined index %1")
                        .arg(index)));
    }
    QLoggingCategory::setFilterRules(QString());
    // An undefined index falls back to the setup page, both as the shown subview and as the scroll
    // area's widget.
    QCOMPARE(view.shownSubview(), view.subview(TYPlusFBLv50MainView::EasySetup));
    QCOMPARE(view.findChild<QScrollArea *>(QStringLiteral("display"))->widget(),
             view.subview(TYPlusFBLv50MainView::EasySetup));
}

SERIAL_TEST_MAIN(tst_TYPlusFBLv50MainView)

#include "tst_typlusfblv50mainview.moc"
