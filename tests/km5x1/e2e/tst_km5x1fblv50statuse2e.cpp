/*
 * Connects a freshly built scanned unit for each test, with profile edits that set the start-up
 * phase durations, the gains and parameter 2500 of the simulated unit. The test then waits for the
 * main view's status labels to follow what the unit reports. The ProfileEdit factories return
 * lambdas that capture their arguments by value and are applied to the profile before the unit
 * starts. The start-up test ends the start-up itself through withState. The language test installs
 * a translator, removes it again and checks that the texts switch back and forth and that nothing
 * is written.
 */
#include "scannedkm5x1fbl50.h"
#include "serialtestmain.h"
#include "testpaths.h"

#include <km5x1fblv50mainview.h>
#include <simunitstate.h>
#include <zvdata.h>

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

namespace {

// The frames that the unit's start-up locks.
const char *const StartUpLocked[] = {"frmSetupOverviewContent", "frmParameterOverviewContent",
                                     "frmGovernorSetupBox"};

// Only the chosen phase lingers; for example, phase 1 gives {0, 600000, 0}. The rows use phases 0
// to 2, which match the three entries reset here.
ProfileEdit startingIn(int phase)
{
    return [phase](SimProfile &profile) {
        // Longer than the test runs: the test ends the start-up itself.
        profile.application->statusDwellMs = {0, 0, 0};
        profile.application->statusDwellMs[phase] = 600000;
    };
}

// Everything is captured by value, because the returned edit runs after this call has returned.
ProfileEdit reporting(qint16 gain, qint16 attitude, int functionSkipped)
{
    return [=](SimProfile &profile) {
        profile.application->gain = gain;
        profile.application->attitude = attitude;
        for (SimParameter &parameter : profile.application->parameters) {
            // Parameter 2500 takes the row's functionSkipped value; 0 leaves the gyro label
            // showing the gain itself.
            if (parameter.id == 2500)
                parameter.value = functionSkipped;
        }
    };
}

} // namespace

// The KM5x1 FBL 5.0 main view's status line and the setup page's locks as the unit the driver
// found reports its state, and a language change on that unit.
class tst_KM5x1FBLv50StatusE2E : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startUpLocksTheSetup_data();
    void startUpLocksTheSetup();
    void readyUnitShowsItsGains_data();
    void readyUnitShowsItsGains();
    void germanAndBack();

private:
    std::unique_ptr<ScannedKM5x1Fbl50> m_fbl50;
};

void tst_KM5x1FBLv50StatusE2E::init()
{
    QStandardPaths::setTestModeEnabled(true);
    m_fbl50 = std::make_unique<ScannedKM5x1Fbl50>();
}

void tst_KM5x1FBLv50StatusE2E::cleanup()
{
    m_fbl50.reset();
}

void tst_KM5x1FBLv50StatusE2E::startUpLocksTheSetup_data()
{
    QTest::addColumn<int>("phase");
    QTest::addColumn<QString>("text");
    QTest::newRow("power-up") << 0 << "Powerup";
    QTest::newRow("sensors") << 1 << "Sensor init";
    QTest::newRow("radio") << 2 << "Radio init";
}

void tst_KM5x1FBLv50StatusE2E::startUpLocksTheSetup()
{
    QFETCH(int, phase);
    QFETCH(QString, text);
    QVERIFY(m_fbl50->connect(startingIn(phase), false));
    // Each phase shows its own status text: "Powerup", "Sensor init" or "Radio init".
    QTRY_COMPARE(m_fbl50->statusText("lbl_systemStatus"), text);
    for (const char *name : StartUpLocked)
        QVERIFY2(!m_fbl50->widget(name)->isEnabled(), name);
    // While the unit starts up, the overlay over the basic setup is shown.
    QVERIFY(!m_fbl50->widget("frm_basicSetupNotAccessible")->isHidden());

    // Ends the 600000 ms dwell at once, so the unit moves on to being ready.
    m_fbl50->unit->withState([](SimUnitState &state) { state.finishStartUp(); });
    QTRY_COMPARE(m_fbl50->statusText("lbl_systemStatus"), QStringLiteral("System ready"));
    for (const char *name : StartUpLocked)
        QTRY_VERIFY2(m_fbl50->widget(name)->isEnabled(), name);
    QVERIFY(m_fbl50->widget("frm_basicSetupNotAccessible")->isHidden());
}

void tst_KM5x1FBLv50StatusE2E::readyUnitShowsItsGains_data()
{
    QTest::addColumn<int>("gain");
    QTest::addColumn<int>("attitude");
    QTest::addColumn<int>("functionSkipped"); // 2500
    QTest::addColumn<QString>("gyro");
    QTest::addColumn<bool>("gyroCaption");
    QTest::addColumn<QString>("attitudeText");

    // With 2500 at 0, the sign of the gain picks the text ("12 HL" or "-12 Normal"); with 0x4 or
    // 0x5, a bank is shown instead and the caption is hidden.
    QTest::newRow("heading lock") << 12 << 13 << 0 << "12 HL" << true << "13";
    QTest::newRow("normal") << -12 << 12 << 0 << "-12 Normal" << true << "off";
    QTest::newRow("gyro off") << 11 << -40 << 0 << "off" << true << "off";
    QTest::newRow("bank 1") << 58 << 30 << 0x4 << "Flightmode/Bank 1" << false << "30";
    QTest::newRow("bank 2") << 57 << 30 << 0x4 << "Flightmode/Bank 2" << false << "30";
    QTest::newRow("bank 3") << -58 << 30 << 0x5 << "Flightmode/Bank 3" << false << "30";
}

void tst_KM5x1FBLv50StatusE2E::readyUnitShowsItsGains()
{
    QFETCH(int, gain);
    QFETCH(int, attitude);
    QFETCH(int, functionSkipped);
    QFETCH(QString, gyro);
    QFETCH(bool, gyroCaption);
    QFETCH(QString, attitudeText);
    QVERIFY(m_fbl50->connect(reporting(qint16(gain), qint16(attitude), functionSkipped)));
    QTRY_COMPARE(m_fbl50->statusText("lbl_gyroGain"), gyro);
    QTRY_COMPARE(m_fbl50->statusText("lbl_attitudeGain"), attitudeText);
    QCOMPARE(m_fbl50->statusText("lbl_systemStatus"), QStringLiteral("System ready"));
    const auto *caption = m_fbl50->mainView->findChild<QLabel *>(QStringLiteral("lbl_gyroGainText"));
    QCOMPARE(caption->isVisible(), gyroCaption);
    // The unit's features mark its firmware as a beta.
    QCOMPARE(m_fbl50->widget<QLabel>("lblDevInfoFWVer")->text(), QStringLiteral("5.0.7 BETA"));
    // Reading the status never writes to the unit.
    QVERIFY(writes(m_fbl50->unit->requests()).isEmpty());
}

void tst_KM5x1FBLv50StatusE2E::germanAndBack()
{
    QVERIFY(m_fbl50->connect());
    QTRY_COMPARE(m_fbl50->statusText("lbl_systemStatus"), QStringLiteral("System ready"));
    m_fbl50->unit->clearRequests();
    auto *gearRatio = m_fbl50->widget<QLineEdit>("lineEditCustomGearRatio");
    // The gear ratio text is checked before the language change so that the later compares show it
    // survives both switches.
    QCOMPARE(gearRatio->text(), QStringLiteral("10.75"));

    QTranslator german;
    // The test fails if the German catalogue cannot be loaded from the build path.
    QVERIFY(german.load(buildPath(QStringLiteral(KM5X1_CATALOGUE))));
    QCoreApplication::installTranslator(&german);
    // Delivers the posted LanguageChange events at once, so the widgets are translated before the
    // compares that follow.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(m_fbl50->statusText("lbl_gyroGainText"), QStringLiteral("Kreisel: "));
    QCOMPARE(m_fbl50->widget<QAbstractButton>("pb_activateBankSwitch")->text(),
             QStringLiteral("Aktivieren"));
    // The governor channel label keeps its number; only texts are translated.
    QCOMPARE(m_fbl50->widget<QLabel>("lblControlGovernorChannel")->text(), QStringLiteral("7"));
    // The status line shows the unit's state again, in German.
    QTRY_COMPARE(m_fbl50->statusText("lbl_systemStatus"), QStringLiteral("System bereit"));
    QTRY_COMPARE(m_fbl50->statusText("lbl_gyroGain"), QStringLiteral("40 HL"));
    QCOMPARE(gearRatio->text(), QStringLiteral("10.75"));
    // Leaving the field after the change writes nothing.
    gearRatio->setFocus();
    // Leaving the field after the language change must not turn the unchanged "10.75" into a
    // pending change.
    emit gearRatio->editingFinished();

    QCoreApplication::removeTranslator(&german);
    // Removing the translator and delivering LanguageChange again brings back the English texts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(m_fbl50->statusText("lbl_gyroGainText"), QStringLiteral("Gyro: "));
    QTRY_COMPARE(m_fbl50->statusText("lbl_systemStatus"), QStringLiteral("System ready"));
    QCOMPARE(m_fbl50->widget<QAbstractButton>("pb_activateBankSwitch")->text(),
             QStringLiteral("Activate"));
    QCOMPARE(gearRatio->text(), QStringLiteral("10.75"));
    // Nothing pending, so autostore has nothing to write.
    QCOMPARE(m_fbl50->data()->pendingEntryCount(), 0);
    // Neither language switch nor leaving the field caused a write.
    QVERIFY(writes(m_fbl50->unit->requests()).isEmpty());
}

SERIAL_TEST_MAIN(tst_KM5x1FBLv50StatusE2E)
#include "tst_km5x1fblv50statuse2e.moc"
