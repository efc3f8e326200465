/*
 * Drives the receiver teach-in, the failsafe setting and the menu following of the FBL 5.0 setup
 * page through a ScannedFbl50 fixture. init builds a fresh fixture before each test and cleanup
 * destroys it, so each test starts unconnected and calls connectUnit, optionally editing the
 * simulated profile first. Tests click the page's buttons, find dialogs by their lblTask text, and
 * wait with timeouts for the simulated unit's replies. Afterwards they check the menu requests
 * that move the unit and the Discovery reads it answered, and several tests also check that no
 * WriteWorking request went out.
 */
#include "scannedfbl50.h"
#include "serialtestmain.h"
#include "simapplication.h"

#include <fbl50requestlog.h>

#include <QAbstractButton>
#include <QDialog>
#include <QLCDNumber>
#include <QLabel>

#include <memory>

namespace {

// Menu request codes that move the unit: enter (and leave), stick input, reset.
constexpr char EnterMenuPoint = 0x00;
// Compared against the first byte of each Menu frame by menuRequests.
constexpr char StickInput = 0x02;
constexpr char ResetMenuPoint = 0x05;

// A scan that finds a standard receiver.
void standardReceiver(SimProfile &profile)
{
    // Sets the stick packets the simulated unit answers with in menu point {1, 0};
    // standardReceiverEndsTheScan relies on them to end the scan with the standard receiver type
    // shown.
    profile.application->menuScripts[SimMenuPoint{1, 0}.key()].stickPackets
            = {QByteArray::fromHex("0100"), QByteArray::fromHex("0101")};
}

// The menu requests that move the unit (no status polls or preset reads), in hex.
QStringList menuRequests(const QList<SimRequest> &requests)
{
    QStringList found;
    for (const SimRequest &request : requests) {
        const QByteArray &data = request.frame.data;
        // Frames with an empty payload are skipped before data.at(0) is read; every other Menu
        // frame is kept or dropped by its first byte alone.
        if (request.frame.command == SimAppCommand::Menu && !data.isEmpty()
            && (data.at(0) == EnterMenuPoint || data.at(0) == StickInput
                || data.at(0) == ResetMenuPoint))
            found << QString::fromLatin1(data.toHex());
    }
    return found;
}

} // namespace

// The receiver teach-in and the menu following of the FBL 5.0 setup page, on a unit the
// plug-in's scan found, as a user clicks through them.
class tst_TYPlusFBLv50TeachIn : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void teachInWithTwoSkips();
    void standardReceiverEndsTheScan();
    void loadDefaults();
    void channelsShownAgainAfterALanguageChange();
    void menuFollowing_data();
    void menuFollowing();

private:
    // Returns whether the fixture connected; a test passes a profile edit to change the simulated
    // unit before it connects.
    bool connectUnit(const ScannedFbl50::ProfileEdit &edit = {}) { return m_fbl50->connect(edit); }
    template<class T = QWidget>
    T *widget(const char *name) const
    {
        return m_fbl50->widget<T>(name);
    }
    QDialog *openDialog(const QString &task) const;
    void click(const char *name);

    std::unique_ptr<ScannedFbl50> m_fbl50;
};

void tst_TYPlusFBLv50TeachIn::init()
{
    // A new fixture for each test, so requests, dialogs and page state never carry over.
    m_fbl50 = std::make_unique<ScannedFbl50>();
}

void tst_TYPlusFBLv50TeachIn::cleanup()
{
    m_fbl50.reset();
}

QDialog *tst_TYPlusFBLv50TeachIn::openDialog(const QString &task) const
{
    // Only visible dialogs match, so a closed dialog that is not yet deleted is not found again;
    // null when no shown dialog has that task.
    for (QDialog *dialog : m_fbl50->page->findChildren<QDialog *>()) {
        const auto *label = dialog->findChild<QLabel *>(QStringLiteral("lblTask"));
        if (dialog->isVisible() && label && label->text() == task)
            return dialog;
    }
    return nullptr;
}

void tst_TYPlusFBLv50TeachIn::click(const char *name)
{
    // Fails with the object name as its message when no button of that name exists.
    auto *button = widget<QAbstractButton>(name);
    QVERIFY2(button, name);
    button->click();
}

void tst_TYPlusFBLv50TeachIn::teachInWithTwoSkips()
{
    QVERIFY(connectUnit());
    // Cleared after connecting, so the request checks below see only what the scan causes.
    m_fbl50->unit->clearRequests();

    click("pbScanRx");
    // The scan button stays disabled while the scan runs and is enabled again by the time the
    // receiver dialog shows.
    QVERIFY(!widget("pbScanRx")->isEnabled());
    // The unit finds an SPPM receiver on one line and ends its scan.
    QDialog *scanDialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(scanDialog = openDialog(QStringLiteral("New receiver detected!")),
                             10000);
    QVERIFY(!widget("lblControlSetup_rxTypeAi")->isHidden());
    QVERIFY(widget("pbScanRx")->isEnabled());
    // Up to the dialog, exactly two menu requests went out.
    QCOMPARE(menuRequests(m_fbl50->unit->requests()), (QStringList{"000100", "02000640"}));
    // Quiet reloads of the channel map, the skipped functions and the failsafe position.
    const QStringList reads = requestsOf(m_fbl50->unit->requests(), SimAppCommand::Discovery);
    for (const char *read : {"07da10", "09c401", "080201"})
        QVERIFY2(reads.contains(QLatin1String(read)), read);
    QCOMPARE(m_fbl50->device->currentWidget(), m_fbl50->page->window());

    // pushButton continues into the stick teach-in; loadDefaults clicks okButton instead, which
    // leads to the unit's default assignment.
    scanDialog->findChild<QAbstractButton *>(QStringLiteral("pushButton"))->click();
    // The unit reports each channel as its stick moves; the page follows to the aux channel.
    QTRY_VERIFY_WITH_TIMEOUT(!widget("pb_skipAuxChannel")->isHidden(), 10000);
    QTRY_COMPARE(widget<QLabel>("lblControlThrottleChannel")->text(), QStringLiteral("6"));
    // The unit has the aux point open and waits for its stick.
    QTRY_COMPARE(widget<QLabel>("lblControlAuxChannel")->text(), QStringLiteral("Move stick!"));
    click("pb_skipAuxChannel");
    // Skipping changes the label at once, without waiting for the unit.
    QCOMPARE(widget<QLabel>("lblControlAuxChannel")->text(), QStringLiteral("not used"));
    QTRY_VERIFY(!widget("pb_skipGovChannel")->isHidden());
    QTRY_COMPARE(widget<QLabel>("lblControlGovernorChannel")->text(),
                 QStringLiteral("Move stick!"));
    click("pb_skipGovChannel");

    QDialog *failsafeDialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(failsafeDialog
                             = openDialog(QStringLiteral("Setting throttle failsafe position")),
                             10000);
    QCOMPARE(widget<QLabel>("lblControlAttitudeChannel")->text(), QStringLiteral("9"));
    // Further reports of the AttitudeControl channel open no second dialog.
    const int polls = m_fbl50->unit->requestCount();
    QTRY_VERIFY(m_fbl50->unit->requestCount() >= polls + 3);
    QCOMPARE(m_fbl50->page->findChildren<QDialog *>().size(), 1);

    failsafeDialog->findChild<QAbstractButton *>(QStringLiteral("okButton"))->click();
    QTRY_VERIFY(!widget("pbSetFailsafe")->isHidden());
    QTRY_COMPARE(widget<QLabel>("lblThrottleFailsafe")->text(), QStringLiteral("60"));
    click("pbSetFailsafe");
    // pbSetFailsafe hides as soon as it is clicked.
    QVERIFY(widget("pbSetFailsafe")->isHidden());

    // The full sequence since clearRequests, thirteen menu requests ending with "000000", with no
    // WriteWorking request beside them.
    QCOMPARE(menuRequests(m_fbl50->unit->requests()),
             (QStringList{"000100", "02000640", "000101", "000102", "000103", "000104", "000105",
                          "000106", "000107", "000108", "000109", "00010d", "000000"}));
    QVERIFY(requestsOf(m_fbl50->unit->requests(), SimAppCommand::WriteWorking).isEmpty());
    // Read back from the unit: its channel map and skip bits.
    const QStringList channels = {"3", "1", "2", "4", "5", "6", "not used", "not used", "9"};
    const QStringList labels
            = {"lblControlPitchChannel",  "lblControlAileronChannel",  "lblControlElevatorChannel",
               "lblControlRudderChannel", "lblControlGyroChannel",     "lblControlThrottleChannel",
               "lblControlAuxChannel",    "lblControlGovernorChannel", "lblControlAttitudeChannel"};
    for (int i = 0; i < labels.size(); ++i)
        QTRY_COMPARE(widget<QLabel>(qPrintable(labels.at(i)))->text(), channels.at(i));
    QCOMPARE(widget<QLabel>("lblThrottleFailsafe")->text(), QStringLiteral("60"));
    QVERIFY(widget("pb_skipAuxChannel")->isHidden());
    QVERIFY(widget("pb_skipGovChannel")->isHidden());
    // Only the attitude skip button remains visible afterwards.
    QVERIFY(!widget("pb_skipAttChannel")->isHidden());
}

void tst_TYPlusFBLv50TeachIn::standardReceiverEndsTheScan()
{
    QVERIFY(connectUnit(standardReceiver));
    m_fbl50->unit->clearRequests();
    click("pbScanRx");
    QTRY_VERIFY_WITH_TIMEOUT(!widget("lblControlSetup_rxTypeStd")->isHidden()
                                     && widget("pbScanRx")->isEnabled(),
                             10000);
    QTRY_COMPARE(menuRequests(m_fbl50->unit->requests()),
                 (QStringList{"000100", "02000640", "000000"}));
    const QStringList reads = requestsOf(m_fbl50->unit->requests(), SimAppCommand::Discovery);
    // The third read differs from the teach-in run: "0bb801" in place of "080201".
    for (const char *read : {"07da10", "09c401", "0bb801"})
        QVERIFY2(reads.contains(QLatin1String(read)), read);
    // With a standard receiver all three governor type options are disabled, and neither failsafe
    // nor channels show a value.
    for (const char *governorType :
         {"rbSetupGovType_noGov", "rbSetupGovType_E", "rbSetupGovType_N"})
        QVERIFY2(!widget(governorType)->isEnabled(), governorType);
    QCOMPARE(widget<QLabel>("lblThrottleFailsafe")->text(), QString());
    // A standard receiver's functions have no channel numbers to show.
    QCOMPARE(widget<QLabel>("lblControlPitchChannel")->text(), QString());
    QCOMPARE(widget<QLabel>("lblControlAttitudeChannel")->text(), QString());
    QVERIFY(m_fbl50->page->findChildren<QDialog *>().isEmpty());
}

void tst_TYPlusFBLv50TeachIn::loadDefaults()
{
    QVERIFY(connectUnit());
    click("pbScanRx");
    QDialog *scanDialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(scanDialog = openDialog(QStringLiteral("New receiver detected!")),
                             10000);
    // Cleared once the scan dialog is up, so only the requests of the OK and cancel path are
    // counted.
    m_fbl50->unit->clearRequests();
    scanDialog->findChild<QAbstractButton *>(QStringLiteral("okButton"))->click();
    // Found without waiting: the failsafe dialog is already open when the OK click returns.
    QDialog *failsafeDialog = openDialog(QStringLiteral("Setting throttle failsafe position"));
    QVERIFY(failsafeDialog);
    failsafeDialog->findChild<QAbstractButton *>(QStringLiteral("cancelButton"))->click();

    // Exactly two menu requests: one starting with the reset code and the closing "000000", with
    // no stick steps between them.
    QCOMPARE(menuRequests(m_fbl50->unit->requests()), (QStringList{"050100", "000000"}));
    // The unit's default assignment: channels 1 to 9, nothing skipped.
    const QStringList labels
            = {"lblControlPitchChannel",  "lblControlAileronChannel",  "lblControlElevatorChannel",
               "lblControlRudderChannel", "lblControlGyroChannel",     "lblControlThrottleChannel",
               "lblControlAuxChannel",    "lblControlGovernorChannel", "lblControlAttitudeChannel"};
    for (int i = 0; i < labels.size(); ++i)
        QTRY_COMPARE(widget<QLabel>(qPrintable(labels.at(i)))->text(), QString::number(i + 1));
    // Both dialogs must eventually be gone from the page.
    QTRY_VERIFY(m_fbl50->page->findChildren<QDialog *>().isEmpty());
}

// The form's texts carry placeholder channels; the unit's stay on screen.
void tst_TYPlusFBLv50TeachIn::channelsShownAgainAfterALanguageChange()
{
    QVERIFY(connectUnit([](SimProfile &profile) {
        // Listed ids get these values; every other parameter keeps its own, since QHash::value
        // returns the given default for a missing id.
        const QHash<quint16, int> values = {{2010, 5}, {2017, 2}, {2050, 60}, {2500, 0x1}};
        for (SimParameter &parameter : profile.application->parameters)
            parameter.value = values.value(parameter.id, parameter.value);
    }));
    const QStringList shown = {"lblControlPitchChannel=6", "lblControlGovernorChannel=3",
                               "lblThrottleFailsafe=60", "lblControlAttitudeChannel=not used"};
    const auto verifyShown = [&] {
        for (const QString &expectation : shown) {
            const QStringList parts = expectation.split(QLatin1Char('='));
            QCOMPARE(widget<QLabel>(qPrintable(parts.at(0)))->text(), parts.at(1));
        }
    };
    verifyShown();
    QEvent change(QEvent::LanguageChange);
    // The LanguageChange event goes straight to the page; the same four texts must show after it,
    // with no write sent to restore them.
    QCoreApplication::sendEvent(m_fbl50->page, &change);
    verifyShown();
    QVERIFY(requestsOf(m_fbl50->unit->requests(), SimAppCommand::WriteWorking).isEmpty());
}

void tst_TYPlusFBLv50TeachIn::menuFollowing_data()
{
    // point is the menu point inside group 2, packets are the hex payloads the simulated unit
    // plays for it, shown lists widgets that must become visible, and display names an LCD with
    // its value or is empty.
    QTest::addColumn<int>("point");
    QTest::addColumn<QByteArrayList>("packets");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("display"); // "name value"

    QTest::newRow("governor sensor speed")
            << 14 << QByteArrayList{"00", "01", "02000005DC"}
            << QStringList{"frame_53", "lbl_eGovRpm"} << "lbl_eGovRpm 1500";
    QTest::newRow("transmitter test set speed")
            << 17 << QByteArrayList{"000000", "0209C4"}
            << QStringList{"frame_38", "lbl_GovMenuD_setRpm"} << "lbl_GovMenuD_setRpm 2500";
    // With an empty display the LCD check is skipped.
    QTest::newRow("servo limit OK")
            << 11 << QByteArrayList{"01", "02"} << QStringList{"frame_114"} << QString();
}

void tst_TYPlusFBLv50TeachIn::menuFollowing()
{
    QFETCH(int, point);
    QFETCH(QByteArrayList, packets);
    QFETCH(QStringList, shown);
    QFETCH(QString, display);

    QVERIFY(connectUnit([&](SimProfile &profile) {
        // The packets are appended to the script of menu point {2, point}.
        SimMenuScript &script
                = profile.application->menuScripts[SimMenuPoint{2, quint8(point)}.key()];
        for (const QByteArray &packet : packets)
            script.packets << QByteArray::fromHex(packet);
    }));
    // The unit opens the point as an adjust step would.
    bool entered = false;
    // Called by name through the meta-object with a direct connection, so it runs at once and
    // fills entered; if the arguments match no declared signature, the call does not happen and
    // entered stays false.
    QMetaObject::invokeMethod(m_fbl50->device, "enterMenuPoint", Qt::DirectConnection,
                              Q_RETURN_ARG(bool, entered), Q_ARG(uchar, 2), Q_ARG(uchar, point));
    QVERIFY(entered);
    for (const QString &name : shown)
        QTRY_VERIFY2_WITH_TIMEOUT(!widget(qPrintable(name))->isHidden(), qPrintable(name), 10000);
    if (!display.isEmpty()) {
        const QStringList words = display.split(QLatin1Char(' '));
        QCOMPARE(widget<QLCDNumber>(qPrintable(words.at(0)))->intValue(), words.at(1).toInt());
    }
    // Following the unit's menu only displays values; no WriteWorking request is sent.
    QVERIFY(requestsOf(m_fbl50->unit->requests(), SimAppCommand::WriteWorking).isEmpty());
}

SERIAL_TEST_MAIN(tst_TYPlusFBLv50TeachIn)
#include "tst_typlusfblv50teachin.moc"
