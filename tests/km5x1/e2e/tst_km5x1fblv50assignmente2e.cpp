#include "scannedkm5x1fbl50.h"
#include "serialtestmain.h"

#include <simapplication.h>
#include <zvdata.h>

#include <QAbstractButton>
#include <QLabel>
#include <QtTest>

namespace {

using Writes = QList<QList<IdValue>>;

// Whether the unit's parameters were read since the requests were cleared.
bool read(const QList<SimRequest> &requests, int id)
{
    for (const IdValue &request : valueReads(requests)) {
        if (id >= request.first && id < request.first + request.second)
            return true;
    }
    return false;
}

} // namespace

// The function assignment of the KM5x1 FBL 5.0 setup page (governor and AttitudeControl
// channels, device menu 1) on a unit the driver found, as a user clicks through it.
class tst_KM5x1FBLv50AssignmentE2E : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void channelsMovedOnTheTransmitter();
    void bothSkippedAtTheirPoints();
    void skipOutsideAPointMarksTheFunctionUnused_data();
    void skipOutsideAPointMarksTheFunctionUnused();
    void laterSkipBuildsOnWhatTheUnitStored();

private:
    QString text(const char *label) const { return m_fbl50->widget<QLabel>(label)->text(); }

    std::unique_ptr<ScannedKM5x1Fbl50> m_fbl50;
};

void tst_KM5x1FBLv50AssignmentE2E::init()
{
    QStandardPaths::setTestModeEnabled(true);
    m_fbl50 = std::make_unique<ScannedKM5x1Fbl50>();
}

void tst_KM5x1FBLv50AssignmentE2E::cleanup()
{
    m_fbl50.reset();
}

void tst_KM5x1FBLv50AssignmentE2E::channelsMovedOnTheTransmitter()
{
    QVERIFY(m_fbl50->connect());
    // The unit's assignment: channels 7 and 8, both used.
    QCOMPARE(text("lblControlGovernorChannel"), QStringLiteral("7"));
    QCOMPARE(text("lblControlAttitudeChannel"), QStringLiteral("8"));
    m_fbl50->unit->clearRequests();

    QVERIFY(m_fbl50->click("pbScanRx"));
    QCOMPARE(menuMoves(m_fbl50->unit->requests()), QStringList{"000100"});
    // The unit waits for the governor channel's stick, then reports channel 4.
    QTRY_COMPARE(text("lblControlGovernorChannel"), QStringLiteral("Move stick!"));
    // The other menus wait while the unit is in this one.
    QVERIFY(!m_fbl50->widget("frmSetupOverviewContent")->isEnabled());
    QTRY_COMPARE(text("lblControlGovernorChannel"), QStringLiteral("5"));
    QTRY_COMPARE(text("lblControlAttitudeChannel"), QStringLiteral("Move stick!"));
    QVERIFY(m_fbl50->widget("pb_skipAttChannel")->isVisible());
    QTRY_COMPARE(text("lblControlAttitudeChannel"), QStringLiteral("3"));
    QTRY_COMPARE(menuMoves(m_fbl50->unit->requests()),
                 (QStringList{"000100", "000101", "000000"}));

    // Read back quietly once the menu is closed: what the unit stored.
    QTRY_VERIFY(read(m_fbl50->unit->requests(), 2017) && read(m_fbl50->unit->requests(), 2018)
                && read(m_fbl50->unit->requests(), 2500));
    QTRY_VERIFY(m_fbl50->widget("frmSetupOverviewContent")->isEnabled());
    QTRY_COMPARE(m_fbl50->data()->entryById(2017).value(), 4);
    QCOMPARE(m_fbl50->data()->entryById(2018).value(), 2);
    QCOMPARE(text("lblControlGovernorChannel"), QStringLiteral("5"));
    QCOMPARE(text("lblControlAttitudeChannel"), QStringLiteral("3"));
    QVERIFY(!m_fbl50->widget("lbl_attitudeDeactivated_fm_1")->isHidden());
    QCOMPARE(m_fbl50->data()->pendingEntryCount(), 0);
    QVERIFY(writes(m_fbl50->unit->requests()).isEmpty());
}

// Leaving each point without a channel makes the unit set its function's skip bit; the page
// shows what the unit stored.
void tst_KM5x1FBLv50AssignmentE2E::bothSkippedAtTheirPoints()
{
    QVERIFY(m_fbl50->connect([](SimProfile &profile) {
        // Units that wait for a stick until the function is skipped.
        for (const quint8 point : {0, 1})
            profile.application->menuScripts[SimMenuPoint{1, point}.key()].packets
                    = {QByteArray::fromHex("FF"), QByteArray::fromHex("FF"),
                       QByteArray::fromHex("FF"), QByteArray::fromHex("04")};
    }));
    m_fbl50->unit->clearRequests();
    QVERIFY(m_fbl50->click("pbScanRx"));
    QTRY_COMPARE(text("lblControlGovernorChannel"), QStringLiteral("Move stick!"));
    QVERIFY(m_fbl50->click("pb_skipGovChannel"));
    QCOMPARE(text("lblControlGovernorChannel"), QStringLiteral("not used"));
    QTRY_COMPARE(text("lblControlAttitudeChannel"), QStringLiteral("Move stick!"));
    QVERIFY(m_fbl50->click("pb_skipAttChannel"));
    QCOMPARE(text("lblControlAttitudeChannel"), QStringLiteral("not used"));
    QCOMPARE(menuMoves(m_fbl50->unit->requests()), (QStringList{"000100", "000101", "000000"}));

    QTRY_COMPARE(m_fbl50->data()->entryById(2500).value(), 0x3);
    QCOMPARE(text("lblControlGovernorChannel"), QStringLiteral("not used"));
    QCOMPARE(text("lblControlAttitudeChannel"), QStringLiteral("not used"));
    QVERIFY(m_fbl50->widget("pb_skipGovChannel")->isHidden());
    QVERIFY(m_fbl50->widget("pb_skipAttChannel")->isHidden());
    QVERIFY(m_fbl50->widget("lbl_attitudeDeactivated_fm_1")->isHidden());
    QCOMPARE(m_fbl50->data()->pendingEntryCount(), 0);
    QVERIFY(writes(m_fbl50->unit->requests()).isEmpty());
}

void tst_KM5x1FBLv50AssignmentE2E::skipOutsideAPointMarksTheFunctionUnused_data()
{
    QTest::addColumn<int>("skipped"); // 2500 as the unit holds it
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("written");
    QTest::newRow("governor") << 0 << "pb_skipGovChannel" << "lblControlGovernorChannel" << 0x2;
    QTest::newRow("attitude") << 0 << "pb_skipAttChannel" << "lblControlAttitudeChannel" << 0x1;
    QTest::newRow("governor, with a bit of its own")
            << 0x8 << "pb_skipGovChannel" << "lblControlGovernorChannel" << 0xA;
    QTest::newRow("attitude, banks switched")
            << 0x4 << "pb_skipAttChannel" << "lblControlAttitudeChannel" << 0x5;
}

void tst_KM5x1FBLv50AssignmentE2E::skipOutsideAPointMarksTheFunctionUnused()
{
    QFETCH(int, skipped);
    QFETCH(QString, button);
    QFETCH(QString, label);
    QFETCH(int, written);
    QVERIFY(m_fbl50->connect([skipped](SimProfile &profile) {
        for (SimParameter &parameter : profile.application->parameters) {
            if (parameter.id == 2500)
                parameter.value = skipped;
        }
    }));
    m_fbl50->unit->clearRequests();
    QVERIFY(m_fbl50->click(qPrintable(button)));
    QCOMPARE(m_fbl50->writtenOnceSettled(), (Writes{{{2500, written}}}));
    QVERIFY(menuMoves(m_fbl50->unit->requests()).isEmpty());
    QCOMPARE(text(qPrintable(label)), QStringLiteral("not used"));
    QVERIFY(m_fbl50->widget(qPrintable(button))->isHidden());
}

// The governor skipped at its point, the AttitudeControl channel found: the unit set the
// governor's skip bit itself, and a later skip outside the menu keeps it.
void tst_KM5x1FBLv50AssignmentE2E::laterSkipBuildsOnWhatTheUnitStored()
{
    QVERIFY(m_fbl50->connect([](SimProfile &profile) {
        profile.application->menuScripts[SimMenuPoint{1, 0}.key()].packets
                = {QByteArray::fromHex("FF"), QByteArray::fromHex("FF"), QByteArray::fromHex("FF"),
                   QByteArray::fromHex("04")};
    }));
    QVERIFY(m_fbl50->click("pbScanRx"));
    QTRY_COMPARE(text("lblControlGovernorChannel"), QStringLiteral("Move stick!"));
    QVERIFY(m_fbl50->click("pb_skipGovChannel"));
    QTRY_COMPARE(text("lblControlAttitudeChannel"), QStringLiteral("3"));
    QTRY_COMPARE(m_fbl50->data()->entryById(2500).value(), 0x2);
    QTRY_VERIFY(m_fbl50->widget("frmSetupOverviewContent")->isEnabled());

    m_fbl50->unit->clearRequests();
    QVERIFY(m_fbl50->click("pb_skipAttChannel"));
    QCOMPARE(m_fbl50->writtenOnceSettled(), (Writes{{{2500, 0x3}}}));
    QCOMPARE(text("lblControlAttitudeChannel"), QStringLiteral("not used"));
    QCOMPARE(text("lblControlGovernorChannel"), QStringLiteral("not used"));
}

SERIAL_TEST_MAIN(tst_KM5x1FBLv50AssignmentE2E)
#include "tst_km5x1fblv50assignmente2e.moc"
