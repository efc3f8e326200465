/*
 * Drives the FBL 5.0 setup page of a ScannedFbl50 fixture against its simulated unit and checks
 * the requests the unit logs. Each test gets a fresh fixture from init, connects, clears the log
 * and then clicks widgets, so only the traffic its clicks cause is checked. writePairs decodes
 * each WriteWorking frame into sorted "id=value" strings. expectOneWrite waits for such a frame,
 * requires that exactly one arrived with the given pairs, and clears the log for the next step.
 * Menu navigation is checked as the ordered list that menuMoves builds from the same log.
 */
#include "formfixture.h"
#include "scannedfbl50.h"
#include "serialtestmain.h"
#include "simapplication.h"
#include "typing.h"

#include <fbl50requestlog.h>
#include <simunitstate.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLCDNumber>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>

namespace {

// styleSheet() is compared as a whole string, so these must match the page's text exactly, spaces
// included.
const char Blue[] = "background-color: rgb(0, 0, 200)";
const char Red[] = "background-color: rgb(200, 0, 0)";

// Each write request as its "id=value" pairs, in id order.
QList<QStringList> writePairs(const QList<SimRequest> &requests)
{
    QList<QStringList> found;
    for (const SimRequest &request : requests) {
        // Reads, menu moves and any other commands are skipped; only working-value writes count.
        if (request.frame.command != SimAppCommand::WriteWorking)
            continue;
        const QByteArray &data = request.frame.data;
        QStringList pairs;
        // Byte 0 is skipped, then each 4 bytes are a big-endian 16-bit id and a 16-bit value read
        // as signed. For example, bytes 04 4C FF FF give "1100=-1". A tail shorter than 4 bytes is
        // dropped.
        for (int offset = 1; offset + 4 <= data.size(); offset += 4) {
            const auto u16 = [&data](int at) {
                // The quint8 casts stop a negative char from sign-extending into the high byte.
                return quint16((quint8(data.at(at)) << 8) | quint8(data.at(at + 1)));
            };
            pairs << QStringLiteral("%1=%2").arg(u16(offset)).arg(qint16(u16(offset + 2)));
        }
        // The sort is textual. This makes the check blind to the order the form writes in, and ids
        // of equal digit count come out in numeric order.
        pairs.sort();
        found << pairs;
    }
    return found;
}

} // namespace

// The Basic Setup and Governor rows of the FBL 5.0 setup page on a unit the plug-in's scan
// found, as a user clicks through them: every burst of changes is one autostore write.
class tst_TYPlusFBLv50SettingRows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void basicRowsWrite_data();
    void basicRowsWrite();
    void rudderDirectionSwapsTheLimits();
    void servo2DirectionIsWrittenAndReadBack();
    void unitValuesAreShownNotWrittenBack();
    void wizardWalksTheUnitsPoints();
    void runningCaptionsKeptThroughALanguageChange();
    void governorRows();

private:
    // Clicks through the named widgets and waits for the write that follows.
    void expectOneWrite(const QStringList &pairs);
    // Fails the test if the named button is missing or disabled, so a step the page has not
    // unlocked is caught rather than ignored.
    void click(const char *name);

    // Recreated for each test and destroyed after it, so no unit state or request log carries
    // over.
    std::unique_ptr<ScannedFbl50> m_unit;
};

void tst_TYPlusFBLv50SettingRows::init()
{
    // Makes QStandardPaths use test locations, so settings the page stores stay out of the user's
    // real ones.
    QStandardPaths::setTestModeEnabled(true);
    m_unit = std::make_unique<ScannedFbl50>();
}

void tst_TYPlusFBLv50SettingRows::cleanup()
{
    m_unit.reset();
}

void tst_TYPlusFBLv50SettingRows::click(const char *name)
{
    auto *button = m_unit->widget<QAbstractButton>(name);
    QVERIFY2(button, name);
    QVERIFY2(button->isEnabled(), name);
    button->click();
}

void tst_TYPlusFBLv50SettingRows::expectOneWrite(const QStringList &pairs)
{
    // Autostore writes after a delay, so this polls for up to 5 s. The compare then demands
    // exactly one write frame holding exactly these pairs: a split burst or an extra write fails.
    QTRY_VERIFY_WITH_TIMEOUT(!writePairs(m_unit->unit->requests()).isEmpty(), 5000);
    QCOMPARE(writePairs(m_unit->unit->requests()), QList<QStringList>{pairs});
    // Clearing here makes the next expectation see only writes caused after this point.
    m_unit->unit->clearRequests();
}

// Each row gives the buttons clicked, the single write they must cause, and the option that must
// be checked once the unit's value is shown back.
void tst_TYPlusFBLv50SettingRows::basicRowsWrite_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QString>("checked");
    QTest::newRow("120 Hz") << QStringList{"rbSetupSwashFrequ3"} << QStringList{"1100=120"}
                            << "rbSetupSwashFrequ3";
    // The unit runs its rudder at 560 Hz with the 760 us pulse.
    QTest::newRow("960 us at 560 Hz") << QStringList{"rbSetupTailPulse2"}
                                      << QStringList{"1200=333", "1201=960"} << "rbSetupTailFrequ4";
    // These pairs are option 1 of the row-value table, aileron 1 and elevator -1.
    QTest::newRow("inv | nor") << QStringList{"pbAdjust_SetupMenu_M", "rbSetupSwashSensorDir1"}
                               << QStringList{"1311=1", "1312=-1"} << "rbSetupSwashSensorDir1";
}

void tst_TYPlusFBLv50SettingRows::basicRowsWrite()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, written);
    QFETCH(QString, checked);
    // Connecting produces its own traffic, which the clear drops before the clicks.
    QVERIFY(m_unit->connect());
    m_unit->unit->clearRequests();
    for (const QString &name : clicks)
        click(qPrintable(name));
    expectOneWrite(written);
    // Written and shown back as the unit holds it.
    QTRY_VERIFY(m_unit->widget<QAbstractButton>(qPrintable(checked))->isChecked());
}

void tst_TYPlusFBLv50SettingRows::rudderDirectionSwapsTheLimits()
{
    QVERIFY(m_unit->connect());
    auto *left = m_unit->widget<QSpinBox>("sbTailTravelLeft");
    auto *right = m_unit->widget<QSpinBox>("sbTailTravelRight");
    // Normal direction: the left box shows the maximum (1206), the right one the minimum.
    QCOMPARE(left->value(), 180);
    QCOMPARE(right->value(), 30);
    m_unit->unit->clearRequests();
    click("pbAdjust_SetupMenu_E");
    click("rbSetupTailSensorRev");
    // Only the direction id is written. The page swaps the two travel boxes and their maxima
    // without writing either limit.
    expectOneWrite({"1313=-1"});
    QTRY_COMPARE(left->value(), 30);
    QCOMPARE(right->value(), 180);
    QCOMPARE(left->maximum(), 100);
    QCOMPARE(right->maximum(), 200);
    // No limit was written, through autostore's delay: the swap is only what the boxes show.
    const int polls = m_unit->unit->requestCount();
    // The unit's request count serves as a clock. Fifteen further polls give autostore time to
    // act, and any write in that time would show up below.
    QTRY_VERIFY_WITH_TIMEOUT(m_unit->unit->requestCount() >= polls + 15, 10000);
    QCOMPARE(writePairs(m_unit->unit->requests()), QList<QStringList>());
}

// The unit holds servo 2's direction at 1111, an id its name table leaves unnamed: the box
// writes it, and a read of the unit shows it back.
void tst_TYPlusFBLv50SettingRows::servo2DirectionIsWrittenAndReadBack()
{
    QVERIFY(m_unit->connect());
    auto *box = m_unit->widget<QCheckBox>("cbSetupSwashServoDir2");
    QVERIFY(!box->isChecked());
    m_unit->unit->clearRequests();
    click("pbAdjust_SetupMenu_I");
    click("cbSetupSwashServoDir2");
    expectOneWrite({"1111=-1"});
    // Reads the parameter straight from the simulated unit's state. The qint16 cast turns the
    // stored 0xFFFF into -1.
    qint16 held = 0;
    m_unit->unit->withState(
            [&held](SimUnitState &state) { held = qint16(state.parameters().value(1111)); });
    QCOMPARE(held, qint16(-1));

    // The page forgets what it showed; the unit's report brings it back.
    box->setChecked(false);
    click("btnRnDReloadEeprom");
    QTRY_VERIFY_WITH_TIMEOUT(box->isChecked(), 15000);
}

void tst_TYPlusFBLv50SettingRows::unitValuesAreShownNotWrittenBack()
{
    QVERIFY(m_unit->connect());
    // Values the rows cannot offer: a rudder frequency the pulse does not allow, a cyclic
    // direction, gear ratio and divider outside their ranges, a custom frequency.
    const QList<QPair<quint16, qint16>> values = {{1100, 100}, {1200, 560}, {1201, 960}, {1311, 0},
                                                  {1313, -1},  {3001, 9},   {3002, 2500}};
    // The values go into the unit's state before the reload, so the page reads them as the unit's
    // own.
    m_unit->unit->withState([&values](SimUnitState &state) {
        for (const auto &value : values)
            state.parameters().setValue(value.first, quint16(value.second));
    });
    m_unit->unit->clearRequests();
    click("btnRnDReloadEeprom");
    auto *left = m_unit->widget<QSpinBox>("sbTailTravelLeft");
    // With 1313 at -1 the boxes are swapped, so the left one shows the minimum, 30, as in
    // rudderDirectionSwapsTheLimits.
    QTRY_COMPARE_WITH_TIMEOUT(left->value(), 30, 15000);
    // 3002 holds hundredths: 2500 is shown as 25.00, just as typing 12.5 in governorRows writes
    // 1250.
    QTRY_COMPARE(m_unit->widget<QLineEdit>("lineEditCustomGearRatio")->text(),
                 QStringLiteral("25.00"));
    // 1100 and 1200 match no option button, so their raw values land in the custom frequency
    // boxes.
    QCOMPARE(m_unit->widget<QSpinBox>("sbSetupSwashFrequCustomVal")->value(), 100);
    QCOMPARE(m_unit->widget<QSpinBox>("sbSetupTailFrequCustomVal")->value(), 560);
    // 1311 = 0 is a direction no option encodes (cyclicDirectionsOption returns -1), so all four
    // options stay unchecked.
    for (const char *option : {"rbSetupSwashSensorDir0", "rbSetupSwashSensorDir1",
                               "rbSetupSwashSensorDir2", "rbSetupSwashSensorDir3"})
        QVERIFY2(!m_unit->widget<QAbstractButton>(option)->isChecked(), option);
    // Nothing is written, through autostore's delay.
    const int polls = m_unit->unit->requestCount();
    QTRY_VERIFY_WITH_TIMEOUT(m_unit->unit->requestCount() >= polls + 15, 10000);
    QCOMPARE(writePairs(m_unit->unit->requests()), QList<QStringList>());
}

void tst_TYPlusFBLv50SettingRows::wizardWalksTheUnitsPoints()
{
    // Each menu script queues one reply packet for menu point 2 with the given number, which the
    // wizard receives when it reaches that point.
    QVERIFY(m_unit->connect([](SimProfile &profile) {
        const QList<QPair<int, const char *>> scripts = {{5, "01"}, {9, "02"}, {12, "03"}};
        for (const auto &script : scripts)
            profile.application->menuScripts[SimMenuPoint{2, quint8(script.first)}.key()].packets
                    << QByteArray::fromHex(script.second);
    }));
    m_unit->unit->clearRequests();
    click("pb_setupwizard");
    for (const char *step : {"pbAdjust_SetupMenu_A", "pbAdjust_SetupMenu_B", "pbAdjust_SetupMenu_C",
                             "pbAdjust_SetupMenu_D"})
        click(step);
    // The unit reports the rudder stick to the right.
    QTRY_COMPARE(m_unit->widget("frmSetupTailTravelRight")->styleSheet(), QLatin1String(Blue));
    for (const char *step : {"pbAdjust_SetupMenu_E", "pbAdjust_SetupMenu_G", "pbAdjust_SetupMenu_H",
                             "pbAdjust_SetupMenu_I"})
        click(step);
    QTRY_VERIFY(!m_unit->widget("frame_35")->isHidden());
    QVERIFY(m_unit->widget("frame_36")->isHidden());
    click("pb_setupOverviewJZero");
    for (const char *step :
         {"pbAdjust_SetupMenu_J", "pbAdjust_SetupMenu_K", "pbAdjust_SetupMenu_L"})
        click(step);
    QTRY_COMPARE(m_unit->widget("frame_54")->styleSheet(), QLatin1String(Red));
    QCOMPARE(m_unit->widget("frame_55")->styleSheet(), QLatin1String(Blue));
    QCOMPARE(m_unit->widget<QAbstractButton>("pbAdjust_SetupMenu_M")->text(),
             QStringLiteral("Finish"));
    click("pbAdjust_SetupMenu_M");

    // The whole ordered list of menu requests is compared, so an extra, missing or reordered step
    // fails. The last entry is sent when Finish is clicked.
    QCOMPARE(menuMoves(m_unit->unit->requests()),
             (QStringList{"000205", "000207", "000208", "000209", "02010000", "02010640", "00020a",
                          "00020b", "00020c", "000000"}));
    QCOMPARE(m_unit->widget<QAbstractButton>("pb_setupwizard")->text(), QStringLiteral("Start"));
    // A full walk of the wizard changes no parameter.
    QCOMPARE(writePairs(m_unit->unit->requests()), QList<QStringList>());
}

// The form's retranslation gives the wizard and Measure/Zero buttons their idle captions; a
// running wizard and a unit measuring keep theirs, in the new language.
void tst_TYPlusFBLv50SettingRows::runningCaptionsKeptThroughALanguageChange()
{
    // Only point 9 gets a reply. Once the wizard reaches it, the Measure button shows Zero, and
    // the captions are checked at that point.
    QVERIFY(m_unit->connect([](SimProfile &profile) {
        profile.application->menuScripts[SimMenuPoint{2, 9}.key()].packets
                << QByteArray::fromHex("02");
    }));
    m_unit->unit->clearRequests();
    click("pb_setupwizard");
    for (const char *step : {"pbAdjust_SetupMenu_A", "pbAdjust_SetupMenu_B", "pbAdjust_SetupMenu_C",
                             "pbAdjust_SetupMenu_D", "pbAdjust_SetupMenu_E", "pbAdjust_SetupMenu_G",
                             "pbAdjust_SetupMenu_H", "pbAdjust_SetupMenu_I"})
        click(step);
    auto *wizard = m_unit->widget<QAbstractButton>("pb_setupwizard");
    auto *measure = m_unit->widget<QAbstractButton>("pb_setupOverviewJZero");
    QTRY_COMPARE(measure->text(), QStringLiteral("Zero"));

    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    // Delivers the pending LanguageChange events now, so the captions read next already pass
    // through the installed translator.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const QStringList marked = {wizard->text(), measure->text()};
    // The captions were read while the marking translator was installed. Removing it must bring
    // them back to the plain language.
    QCoreApplication::removeTranslator(&marking);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

    // Both buttons keep their running captions, Cancel and Zero, rather than the idle ones, and
    // those captions go through the translator.
    QCOMPARE(marked,
             (QStringList{MarkingTranslator::marked(QStringLiteral("Cancel")),
                          MarkingTranslator::marked(QStringLiteral("Zero"))}));
    QCOMPARE(wizard->text(), QStringLiteral("Cancel"));
    QCOMPARE(measure->text(), QStringLiteral("Zero"));
    QCOMPARE(writePairs(m_unit->unit->requests()), QList<QStringList>());
}

void tst_TYPlusFBLv50SettingRows::governorRows()
{
    QVERIFY(m_unit->connect([](SimProfile &profile) {
        // Queues a reply for menu point 2, 14, which the governor's first step reaches.
        profile.application->menuScripts[SimMenuPoint{2, 14}.key()].packets
                << QByteArray::fromHex("02000005DC");
    }));
    auto *tabs = m_unit->widget<QTabWidget>("tabWidget");
    tabs->setCurrentWidget(m_unit->widget("tabGovernor"));
    // The overview stays disabled until a governor type is chosen and written.
    QVERIFY(!m_unit->widget("frmGovernorOverviewContent")->isEnabled());
    m_unit->unit->clearRequests();
    click("rbSetupGovType_E");
    expectOneWrite({"3000=1"});
    QTRY_VERIFY(m_unit->widget("frmGovernorOverviewContent")->isEnabled());

    auto *ratio = m_unit->widget<QLineEdit>("lineEditCustomGearRatio");
    // The field reformats to two decimals and writes the ratio times 100: 12.5 becomes 1250.
    typeInto(ratio, QStringLiteral("12.5"));
    QCOMPARE(ratio->text(), QStringLiteral("12.50"));
    expectOneWrite({"3002=1250"});

    // The unit's soft start is on; the box turns it off.
    auto *softStart = m_unit->widget<QCheckBox>("cb_noSoftstart");
    QVERIFY(softStart->isChecked());
    // Clicked directly, because the helper only takes buttons by name. A checked box means soft
    // start is on, so unchecking it writes 0.
    softStart->click();
    expectOneWrite({"3020=0"});

    click("pbAdjust_GovMenu_A");
    // Waits for the LCD to show the reading the unit sends during this step. Until the step ends,
    // the A button shows Finish.
    QTRY_COMPARE(m_unit->widget<QLCDNumber>("lbl_eGovRpm")->intValue(), 1500);
    QCOMPARE(m_unit->widget<QAbstractButton>("pbAdjust_GovMenu_A")->text(),
             QStringLiteral("Finish"));
    // D is clicked twice. The four clicks produce the list of menu requests below, ending with the
    // return request, and D ends up showing Activate.
    for (const char *step :
         {"pbAdjust_GovMenu_B", "pbAdjust_GovMenu_C", "pbAdjust_GovMenu_D", "pbAdjust_GovMenu_D"})
        click(step);
    QCOMPARE(menuMoves(m_unit->unit->requests()),
             (QStringList{"00020e", "00020f", "000210", "000211", "000000"}));
    QCOMPARE(m_unit->widget<QAbstractButton>("pbAdjust_GovMenu_D")->text(),
             QStringLiteral("Activate"));
}

SERIAL_TEST_MAIN(tst_TYPlusFBLv50SettingRows)
#include "tst_typlusfblv50settingrows.moc"
