#include "scannedkm5x1fbl50.h"
#include "serialtestmain.h"

#include <simapplication.h>
#include <zvdata.h>

#include <QAbstractButton>
#include <QLCDNumber>
#include <QLabel>
#include <QtTest>

namespace {

const char Red[] = "background-color: rgb(200, 0, 0)";

// The stick commands among the menu requests, in hex.
QStringList stickCommands(const QList<SimRequest> &requests)
{
    QStringList found;
    for (const QString &move : menuMoves(requests)) {
        if (move.startsWith(QLatin1String("02")))
            found << move;
    }
    return found;
}

} // namespace

// The adjust steps of the KM5x1 FBL 5.0 setup page on a unit the driver found: the setup
// wizard walking the unit's setup points, the zero position, and the governor points, with what
// the unit reports at each shown.
class tst_KM5x1FBLv50MenusE2E : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wizardWalksTheSetupPoints();
    void governorPoints_data();
    void governorPoints();

private:
    // Clicks and waits until the unit has seen the menu moves.
    void clickAndExpect(const char *button, const QStringList &moves);
    bool visible(const char *name) const { return m_fbl50->widget(name)->isVisible(); }

    std::unique_ptr<ScannedKM5x1Fbl50> m_fbl50;
};

void tst_KM5x1FBLv50MenusE2E::init()
{
    QStandardPaths::setTestModeEnabled(true);
    m_fbl50 = std::make_unique<ScannedKM5x1Fbl50>();
}

void tst_KM5x1FBLv50MenusE2E::cleanup()
{
    m_fbl50.reset();
}

void tst_KM5x1FBLv50MenusE2E::clickAndExpect(const char *button, const QStringList &moves)
{
    m_fbl50->unit->clearRequests();
    QVERIFY(m_fbl50->click(button));
    QCOMPARE(menuMoves(m_fbl50->unit->requests()), moves);
}

void tst_KM5x1FBLv50MenusE2E::wizardWalksTheSetupPoints()
{
    QVERIFY(m_fbl50->connect());
    // Points A to C are set on the unit; the page only walks past them.
    clickAndExpect("pb_setupwizard", {});
    clickAndExpect("pbAdjust_SetupMenu_A", {});
    clickAndExpect("pbAdjust_SetupMenu_B", {});
    clickAndExpect("pbAdjust_SetupMenu_C", {});
    clickAndExpect("pbAdjust_SetupMenu_D", {"000205"});
    // The unit reports the right limit, then the left one.
    QTRY_VERIFY(m_fbl50->widget("frmSetupTailTravelLeft")->styleSheet().contains(Red));
    QVERIFY(!visible("frm_setupOverviewF_moveStick"));
    QCOMPARE(m_fbl50->widget<QAbstractButton>("pbAdjust_SetupMenu_E")->text(),
             QStringLiteral("Next"));
    clickAndExpect("pbAdjust_SetupMenu_E", {"000000"});
    clickAndExpect("pbAdjust_SetupMenu_G", {"000207"});
    clickAndExpect("pbAdjust_SetupMenu_H", {"000208"});
    clickAndExpect("pbAdjust_SetupMenu_I", {"000209"});

    // At the cyclic throw point: the zero position moves the unit's stick there and back.
    auto *zero = m_fbl50->widget<QAbstractButton>("pb_setupOverviewJZero");
    QCOMPARE(zero->text(), QStringLiteral("Measure"));
    m_fbl50->unit->clearRequests();
    QVERIFY(m_fbl50->click("pb_setupOverviewJZero"));
    QCOMPARE(stickCommands(m_fbl50->unit->requests()), (QStringList{"02010000", "02010640"}));
    QCOMPARE(zero->text(), QStringLiteral("Zero"));
    // The unit's verdict on the throw: not good, OK, then perfect.
    QTRY_VERIFY(visible("frame_36"));
    QVERIFY(!visible("frame_30"));
    QVERIFY(!visible("frame_35"));

    clickAndExpect("pbAdjust_SetupMenu_J", {"00020a"});
    QVERIFY(!visible("pb_setupOverviewJZero"));
    QTRY_VERIFY(m_fbl50->widget("frame_82")->styleSheet().contains(Red));
    clickAndExpect("pbAdjust_SetupMenu_K", {"00020b"});
    QTRY_VERIFY(visible("frame_115"));
    clickAndExpect("pbAdjust_SetupMenu_L", {"00020c"});
    QCOMPARE(m_fbl50->widget<QAbstractButton>("pbAdjust_SetupMenu_M")->text(),
             QStringLiteral("Finish"));
    QTRY_VERIFY(m_fbl50->widget("frame_54")->styleSheet().contains(Red));
    clickAndExpect("pbAdjust_SetupMenu_M", {"000000"});

    // The wizard is over: the single adjust buttons are back.
    QCOMPARE(m_fbl50->widget<QAbstractButton>("pb_setupwizard")->text(), QStringLiteral("Start"));
    for (const char *name : {"pbAdjust_SetupMenu_E", "pbAdjust_SetupMenu_H", "pbAdjust_SetupMenu_J",
                             "pbAdjust_SetupMenu_M", "pb_setupOverviewJZero"})
        QVERIFY2(visible(name), name);
    QVERIFY(!visible("pbAdjust_SetupMenu_G"));
    QVERIFY(writes(m_fbl50->unit->requests()).isEmpty());
}

void tst_KM5x1FBLv50MenusE2E::governorPoints_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("point");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("display"); // "name value", a number or a label's text

    // What the unit's scripts end with at each point.
    QTest::newRow("A: speed sensor")
            << "pbAdjust_GovMenu_A" << "00020e" << QStringList{"frame_53", "lbl_eGovRpm"}
            << "lbl_eGovRpm 1500";
    QTest::newRow("B: throttle low")
            << "pbAdjust_GovMenu_B" << "00020f" << QStringList{"lbl_GovMenuB_positionOk"}
            << "lbl_GovMenuB_value 200";
    QTest::newRow("C: throttle high")
            << "pbAdjust_GovMenu_C" << "000210" << QStringList{"lbl_GovMenuC_positionOk"}
            << "lbl_GovMenuC_value 900";
    QTest::newRow("D: set speed")
            << "pbAdjust_GovMenu_D" << "000211" << QStringList{"frame_38", "lbl_GovMenuD_setRpm"}
            << "lbl_GovMenuD_setRpm 2500";
}

void tst_KM5x1FBLv50MenusE2E::governorPoints()
{
    QFETCH(QString, button);
    QFETCH(QString, point);
    QFETCH(QStringList, shown);
    QFETCH(QString, display);
    QVERIFY(m_fbl50->connect());
    clickAndExpect(qPrintable(button), {point});
    for (const QString &name : shown)
        QTRY_VERIFY2(visible(qPrintable(name)), qPrintable(name));
    const QStringList words = display.split(QLatin1Char(' '));
    QWidget *value = m_fbl50->widget(qPrintable(words.at(0)));
    if (auto *number = qobject_cast<QLCDNumber *>(value))
        QTRY_COMPARE(number->intValue(), words.at(1).toInt());
    else
        QTRY_COMPARE(qobject_cast<QLabel *>(value)->text(), words.at(1));
    clickAndExpect(qPrintable(button), {"000000"});
    for (const QString &name : shown)
        QVERIFY2(!visible(qPrintable(name)), qPrintable(name));
    QVERIFY(writes(m_fbl50->unit->requests()).isEmpty());
}

SERIAL_TEST_MAIN(tst_KM5x1FBLv50MenusE2E)
#include "tst_km5x1fblv50menuse2e.moc"
