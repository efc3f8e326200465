/*
 * Drives a freshly built scanned unit through what a user does on the FBL 5.0 pages and checks
 * what reaches the simulated unit. Each test gets its own fixture from init, clears the unit's
 * request log just before the action under test, and then compares the writes against lists of id
 * and value pairs. The helpers in the anonymous namespace edit the simulated profile before
 * connecting, type into spin boxes and follow custom links. The sub-view numbers pick the page
 * that a widget is looked up on.
 */
#include "scannedkm5x1fbl50.h"
#include "serialtestmain.h"

#include <km5x1fblv50mainview.h>
#include <simapplication.h>
#include <zvdata.h>
#include <zvmessageview.h>

#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>
#include <QtTest>

namespace {

using Writes = QList<QList<IdValue>>;

// Sub-views of the main view.
constexpr int SwashplateMixer = 1;
// Page numbers passed to page() and widget(); after a link is followed, the tests compare
// shownSubview() with page(n) to confirm it led there.
constexpr int RatesBank2 = 3;
constexpr int RevoMixBank3 = 7;
constexpr int QuickTrim = 8;

// The unit with bank switching on.
void bankSwitching(SimProfile &profile)
{
    // Every parameter with id 2500 is changed, so a profile without one connects unchanged; the
    // bank switch button writes the same 0x4 (see activateFlipsBankSwitchingOnce).
    for (SimParameter &parameter : profile.application->parameters) {
        if (parameter.id == 2500)
            parameter.value = 0x4;
    }
}

// What the user types into a spin box: its text selected and replaced, then Return.
template<class SpinBox>
void typeInto(SpinBox *box, const QString &text)
{
    // Focus comes first so that the key clicks reach the box.
    box->setFocus();
    box->selectAll();
    // Backspace clears the selected text, so the typed text replaces the old value instead of
    // adding to it; Return then commits it, for example "30" in sb_swashPhaseAngle becomes the
    // write {1160, 30}.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// Follows a custom link of the setup page as a click on it would.
void follow(QLabel *link)
{
    // A failing QVERIFY here returns only from follow; the test then fails on its shownSubview
    // comparison.
    QVERIFY(link);
    // Emitting the signal skips locating the link text on screen; the target passed is just "#".
    emit link->linkActivated(QStringLiteral("#"));
}

} // namespace

// Settings of the KM5x1 FBL 5.0 pages on a unit the driver found, as a user changes them:
// every change is one autostore write of the ids the unit holds it under.
class tst_KM5x1FBLv50SettingsE2E : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void optionClickIsOneWrite_data();
    void optionClickIsOneWrite();
    void activateFlipsBankSwitchingOnce();
    void secondBankSwitchClickTakesTheChangeBack();
    void refusedBankSwitchWriteLeavesTheButtonUsable();
    void swashRotationIsWritten();
    void ratesOfBank2AreReadWhenShown();
    void revoMixOfBank3();
    void quickTrimEntersItsPointOnce();

private:
    std::unique_ptr<ScannedKM5x1Fbl50> m_fbl50;
};

void tst_KM5x1FBLv50SettingsE2E::init()
{
    // Test mode moves the standard paths to test locations, so nothing the fixture saves lands in
    // the user's own folders.
    QStandardPaths::setTestModeEnabled(true);
    m_fbl50 = std::make_unique<ScannedKM5x1Fbl50>();
}

void tst_KM5x1FBLv50SettingsE2E::cleanup()
{
    // The fixture is destroyed here, before the next init builds a new one, so each test starts
    // with its own simulated unit.
    m_fbl50.reset();
}

void tst_KM5x1FBLv50SettingsE2E::optionClickIsOneWrite_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<Writes>("written");
    // Writes holds one list of pairs per write; {{{1100, 120}}} is exactly one write that carries
    // one id and value pair.
    QTest::newRow("120 Hz") << "rbSetupSwashFrequ3" << Writes{{{1100, 120}}};
    QTest::newRow("bank 2, pitch pumping high")
            << "rbParameterSwashPitchingUp4_2" << Writes{{{11005, 58}}};
}

void tst_KM5x1FBLv50SettingsE2E::optionClickIsOneWrite()
{
    QFETCH(QString, option);
    QFETCH(Writes, written);
    // Every row connects with bank switching on, so that options of bank 2, like the second row's,
    // can be reached.
    QVERIFY(m_fbl50->connect(bankSwitching));
    m_fbl50->unit->clearRequests();
    QVERIFY(m_fbl50->click(qPrintable(option)));
    // Every write since the clear is compared, so an extra write, or the change split over two
    // writes, fails the row.
    QCOMPARE(m_fbl50->writtenOnceSettled(), written);
    QVERIFY(m_fbl50->widget<QAbstractButton>(qPrintable(option))->isChecked());
}

void tst_KM5x1FBLv50SettingsE2E::activateFlipsBankSwitchingOnce()
{
    QVERIFY(m_fbl50->connect());
    // Without bank switching, the bank 2 overlay is shown and the content of the third overview
    // tab is disabled.
    QVERIFY(!m_fbl50->widget("frm_paramsBank2NotAccessible")->isHidden());
    QVERIFY(!m_fbl50->widget("frmParameterOverviewContent_3")->isEnabled());
    m_fbl50->unit->clearRequests();
    QVERIFY(m_fbl50->click("pb_activateBankSwitch"));
    // One click is exactly one write, setting 2500 to 0x4.
    QCOMPARE(m_fbl50->writtenOnceSettled(), (Writes{{{2500, 0x4}}}));
    QCOMPARE(m_fbl50->widget<QAbstractButton>("pb_activateBankSwitch")->text(),
             QStringLiteral("Disable"));
    QVERIFY(m_fbl50->widget("frm_paramsBank2NotAccessible")->isHidden());
    QVERIFY(m_fbl50->widget("frmParameterOverviewContent_3")->isEnabled());
    // The unit's gain of 40 now stands for the second bank.
    QTRY_COMPARE(m_fbl50->statusText("lbl_gyroGain"), QStringLiteral("Flightmode/Bank 2"));

    m_fbl50->unit->clearRequests();
    QVERIFY(m_fbl50->click("pb_activateBankSwitch"));
    // The second click writes 0 back, again as a single write.
    QCOMPARE(m_fbl50->writtenOnceSettled(), (Writes{{{2500, 0}}}));
    QCOMPARE(m_fbl50->widget<QAbstractButton>("pb_activateBankSwitch")->text(),
             QStringLiteral("Activate"));
    // With bank switching off, the same gain of 40 reads as "40 HL" again.
    QTRY_COMPARE(m_fbl50->statusText("lbl_gyroGain"), QStringLiteral("40 HL"));
}

// Two clicks before autostore writes the change: the second takes the first back, and with
// nothing pending the unit is sent nothing.
void tst_KM5x1FBLv50SettingsE2E::secondBankSwitchClickTakesTheChangeBack()
{
    QVERIFY(m_fbl50->connect());
    m_fbl50->unit->clearRequests();

    QVERIFY(m_fbl50->click("pb_activateBankSwitch"));
    // The click changes the entry's current value at once, before any write happens.
    QCOMPARE(m_fbl50->data()->entryById(2500).value(ZVDataEntry::CurrentValue), 0x4);
    QVERIFY(m_fbl50->click("pb_activateBankSwitch"));
    QCOMPARE(m_fbl50->data()->entryById(2500).value(ZVDataEntry::CurrentValue), 0);
    // Clicking back to the value the unit holds leaves no pending entry.
    QCOMPARE(m_fbl50->data()->pendingEntryCount(), 0);

    // With nothing pending, the log holds no write at all.
    QCOMPARE(m_fbl50->written(), Writes());
    QCOMPARE(m_fbl50->widget<QAbstractButton>("pb_activateBankSwitch")->text(),
             QStringLiteral("Activate"));
    QVERIFY(!m_fbl50->widget("frm_paramsBank2NotAccessible")->isHidden());
}

// The unit does not answer the autostore write: the button stays usable and the bank tabs
// show bank switching off, as the unit holds it; the change stays pending.
void tst_KM5x1FBLv50SettingsE2E::refusedBankSwitchWriteLeavesTheButtonUsable()
{
    QVERIFY(m_fbl50->connect());
    // The fault is added before the click, so the autostore write that the click causes gets no
    // answer.
    m_fbl50->unit->addFault(
            SimFault(SimFault::NoAnswer).onCommand(SimAppCommand::WriteWorking).times(-1));
    auto *button = m_fbl50->widget<QAbstractButton>("pb_activateBankSwitch");

    QVERIFY(m_fbl50->click("pb_activateBankSwitch"));
    // This waits up to 10 s, longer than QTRY's usual timeout, for the device to switch to a
    // message view.
    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<ZVMessageView *>(m_fbl50->device->currentWidget()),
                             10000);
    QCOMPARE(qobject_cast<ZVMessageView *>(m_fbl50->device->currentWidget())->type(),
             ZVMessageView::Error);
    // The change is still pending after the error.
    QCOMPARE(m_fbl50->data()->pendingEntryCount(), 1);
    QVERIFY(button->isEnabled());
    QCOMPARE(button->text(), QStringLiteral("Activate"));
    QVERIFY(!m_fbl50->widget("frm_paramsBank2NotAccessible")->isHidden());
    QVERIFY(!m_fbl50->widget("frmParameterOverviewContent_3")->isEnabled());
    // Starting at 0xFFFF means that a withState which never runs the lambda fails the comparison
    // instead of passing with 0.
    quint16 held = 0xFFFF;
    m_fbl50->unit->withState([&](SimUnitState &state) { held = state.parameters().value(2500); });
    QCOMPARE(held, quint16(0));
}

void tst_KM5x1FBLv50SettingsE2E::swashRotationIsWritten()
{
    QVERIFY(m_fbl50->connect());
    // The custom link of setup point H leads to the swashplate mixer sub-view.
    follow(m_fbl50->widget<QLabel>("lblSetupOverviewHCustom"));
    QCOMPARE(m_fbl50->mainView->shownSubview(), m_fbl50->page(SwashplateMixer));
    m_fbl50->unit->clearRequests();
    typeInto(m_fbl50->widget<QSpinBox>("sb_swashPhaseAngle", SwashplateMixer),
             QStringLiteral("30"));
    QCOMPARE(m_fbl50->writtenOnceSettled(), (Writes{{{1160, 30}}}));
}

void tst_KM5x1FBLv50SettingsE2E::ratesOfBank2AreReadWhenShown()
{
    QVERIFY(m_fbl50->connect(bankSwitching));
    m_fbl50->unit->clearRequests();
    follow(m_fbl50->widget<QLabel>("lblParameterOverviewBCustom_2"));
    QCOMPARE(m_fbl50->mainView->shownSubview(), m_fbl50->page(RatesBank2));
    // The page reads its bank's rates and expos from the unit, and shows them.
    QTRY_VERIFY(m_fbl50->data()->pendingEntryCount() == 0
                && !valueReads(m_fbl50->unit->requests()).isEmpty());
    QList<int> read;
    // Each read request is a start id and a count, so {11802, 7} expands to ids 11802 to 11808.
    for (const IdValue &request : valueReads(m_fbl50->unit->requests())) {
        for (int id = request.first; id < request.first + request.second; ++id)
            read << id;
    }
    // All seven ids must have been read, whether they came in one request or in several.
    for (int id = 11802; id <= 11808; ++id)
        QVERIFY2(read.contains(id), qPrintable(QString::number(id)));
    // QTRY waits for the values to arrive; the elevator expo comes from the same reads, so a plain
    // compare is enough for it.
    QTRY_COMPARE(m_fbl50->widget<QSpinBox>("sbCustomRate_Aileron", RatesBank2)->value(), 102);
    QCOMPARE(m_fbl50->widget<QSpinBox>("sbCustomExpo_Elevator", RatesBank2)->value(), 105);
    // Showing the page only reads from the unit.
    QVERIFY(writes(m_fbl50->unit->requests()).isEmpty());
}

void tst_KM5x1FBLv50SettingsE2E::revoMixOfBank3()
{
    QVERIFY(m_fbl50->connect(bankSwitching));
    follow(m_fbl50->widget<QLabel>("lblParameterOverviewFCustom_3"));
    QCOMPARE(m_fbl50->mainView->shownSubview(), m_fbl50->page(RevoMixBank3));
    auto *collective = m_fbl50->widget<QSpinBox>("sbCustomZizeZodCollective", RevoMixBank3);
    // Waits for the unit's values to arrive: 15 for the collective and -20 for the cyclic.
    QTRY_COMPARE(collective->value(), 15);
    QCOMPARE(m_fbl50->widget<QSpinBox>("sbCustomZizeZodCyclic", RevoMixBank3)->value(), -20);
    m_fbl50->unit->clearRequests();
    // One step up takes 15 to 16, which is written under id 12110.
    QTest::keyClick(collective, Qt::Key_Up);
    QCOMPARE(m_fbl50->writtenOnceSettled(), (Writes{{{12110, 16}}}));
}

void tst_KM5x1FBLv50SettingsE2E::quickTrimEntersItsPointOnce()
{
    QVERIFY(m_fbl50->connect());
    m_fbl50->unit->clearRequests();
    follow(m_fbl50->widget<QLabel>("lblParameterOverviewACustom"));
    QCOMPARE(m_fbl50->mainView->shownSubview(), m_fbl50->page(QuickTrim));
    // Showing quick trim enters menu point "000300" exactly once.
    QCOMPARE(menuMoves(m_fbl50->unit->requests()), QStringList{"000300"});
    typeInto(m_fbl50->widget<QDoubleSpinBox>("dsb_rollTrim", QuickTrim), QStringLiteral("-0.75"));
    // The typed -0.75 reaches the unit as the integer -7 under id 4020.
    QCOMPARE(m_fbl50->writtenOnceSettled(), (Writes{{{4020, -7}}}));
    // Still at the point: the page entered it once.
    QCOMPARE(menuMoves(m_fbl50->unit->requests()), QStringList{"000300"});

    // The back link returns to page 0, and the unit is moved to "000000", leaving the point.
    follow(m_fbl50->widget<QLabel>("lbl_back", QuickTrim));
    QCOMPARE(m_fbl50->mainView->shownSubview(), m_fbl50->page(0));
    QCOMPARE(menuMoves(m_fbl50->unit->requests()), (QStringList{"000300", "000000"}));
}

SERIAL_TEST_MAIN(tst_KM5x1FBLv50SettingsE2E)
#include "tst_km5x1fblv50settingse2e.moc"
