/*
 * Tests the multirotor device code against simulated units loaded from named profiles. Each test
 * starts a unit in a temporary folder, then checks the firmware probe, the parameter name table,
 * the first read of the device's data, and the custom copter-type and control-behaviour pages of
 * the main view. The probe tests open the simulated port directly. The other tests go through a
 * SetupUnit built from multirotor(), which has pageIndex set before open() shows the view and
 * whose writes() counts the requests sent to the unit. Each data-driven test reads its rows from
 * the _data function of the same name.
 */
#include "multirotorunit.h"
#include "setupunit.h"
#include "simapplication.h"

#include <cortexserial.h>
#include <simprofileloader.h>
#include <simulatedunit.h>
#include <sysport.h>
#include <typlusmreep.h>
#include <typlusmreepdescriptor.h>
#include <typlusmrv01.h>
#include <typlusmrv01mainview.h>

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

// The multirotor line on simulated units: the probe, the names, the main view and the
// copter-type and control-behaviour pages.
class tst_TYPlusMR : public QObject
{
    Q_OBJECT

private slots:
    void probeAcceptsFirmware01OnHardware2_data();
    void probeAcceptsFirmware01OnHardware2();
    void namesOfTheParameters_data();
    void namesOfTheParameters();
    void nameTableIsOneObject();
    void unitIsReadAndNamed();
    void motorCellShowsItsParameter_data();
    void motorCellShowsItsParameter();
    void motorCellEditWritesItsParameter_data();
    void motorCellEditWritesItsParameter();
    void copterTypeActivation();
    void controlBehaviourWritesTheMultirotorIds();
    void undefinedSubviewShowsTheSetupPage_data();
    void undefinedSubviewShowsTheSetupPage();
};

// Row names give firmware versions and the kind names the simulated profile to load. Only the
// 0.1.x rows on the default hardware are expected to pass; a 0.2 firmware, a 4.1 firmware and the
// hw3 profile must all be rejected.
void tst_TYPlusMR::probeAcceptsFirmware01OnHardware2_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("0.1.5") << "tyrlinplus-mr01" << true;
    QTest::newRow("0.1.0") << "tyrlinplus-mr01-nosrxl" << true;
    QTest::newRow("0.1.9") << "tyrlinplus-mr01-patch9" << true;
    QTest::newRow("0.2.0") << "tyrlinplus-mr02" << false;
    QTest::newRow("4.1.2") << "tyrlinplus-fbl41" << false;
    QTest::newRow("hardware 3") << "tyrlinplus-mr01-hw3" << false;
}

void tst_TYPlusMR::probeAcceptsFirmware01OnHardware2()
{
    QFETCH(QString, kind);
    QFETCH(bool, accepted);
    // QTemporaryDir removes its folder when it is destroyed, so the unit's files last only for
    // this one row.
    QTemporaryDir folder;
    const SimProfile profile = SimProfileLoader::load(kind);
    SimulatedUnit unit(profile);
    QVERIFY(unit.start(folder.path()));
    SYSPort port(unit.portPath(), 0);
    QVERIFY(port.open());
    // The sentinel text shows both outcomes of verify. A rejection must leave the identifier
    // untouched. An acceptance must replace it with the unique-identifier form of the profile's
    // serial.
    QString identifier = QStringLiteral("unchanged");
    QCOMPARE(TYPlusMRv01::verify(port, identifier), accepted);
    QCOMPARE(identifier,
             accepted ? CortexSerial::fromData(profile.serial)
                                .toString(CortexSerial::UniqueIdentifier)
                      : QStringLiteral("unchanged"));
}

// Rows 115 and 170 expect the bare suffix "_1". Id 109 and the looped ids expect an empty name, so
// an unnamed id still yields an entry, only with no name.
void tst_TYPlusMR::namesOfTheParameters_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::newRow("110") << 110 << "SwashFrequencyID_";
    QTest::newRow("115") << 115 << "_1";
    QTest::newRow("170") << 170 << "_1";
    QTest::newRow("169") << 169 << "RudderScale_0";
    QTest::newRow("236") << 236 << "AttitudeControl_ID";
    QTest::newRow("237") << 237 << "AttitudeControl_AccTolerance";
    QTest::newRow("240") << 240 << "AttitudeControl_PitchPercentage";
    QTest::newRow("109") << 109 << "";
    for (int id : {180, 195, 209, 241, 270, 310})
        QTest::newRow(qPrintable(QString::number(id))) << id << "";
}

void tst_TYPlusMR::namesOfTheParameters()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    // Every row also requires an empty long description, so the table carries names only.
    const ZVDataEntryDescriptorEntry entry = TYPlusMREEPDescriptor::instance()->entry(quint16(id));
    QCOMPARE(entry.name, name);
    QVERIFY(entry.longDescription.isEmpty());
}

void tst_TYPlusMR::nameTableIsOneObject()
{
    // Two instance() calls must return the same pointer. The loop then counts exactly 101 ids with
    // a name among 0 to 399.
    QCOMPARE(TYPlusMREEPDescriptor::instance(), TYPlusMREEPDescriptor::instance());
    int named = 0;
    for (int id = 0; id < 400; ++id)
        named += TYPlusMREEPDescriptor::instance()->entry(quint16(id)).name.isEmpty() ? 0 : 1;
    QCOMPARE(named, 101);
}

void tst_TYPlusMR::unitIsReadAndNamed()
{
    SetupUnit unit(multirotor());
    QVERIFY(unit.sim->start(unit.folder.path()));
    // The device is built on the simulated port with the serial's unique-identifier form, the same
    // form that verify hands back on acceptance.
    unit.device = new TYPlusMRv01(&unit.driver, unit.sim->portPath(),
                                  CortexSerial::fromData(unit.profile.serial)
                                          .toString(CortexSerial::UniqueIdentifier));
    // The data object is found as a child of the device rather than through an accessor, and the
    // test stops if there is none.
    unit.data = unit.device->findChild<ZVData *>();
    QVERIFY(unit.data);
    // The first read is queued: nothing is read before the event loop runs.
    QVERIFY(!unit.data->isLoaded());
    QSignalSpy read(unit.data, &ZVData::dataUpdateFinished);
    // Waits up to 10 s for the queued first read. Afterwards 113 holds the stored copter type 1
    // and features() reads 0x80. Id 310 exists although it has no name, and 110 is named through
    // describe.
    QVERIFY(read.wait(10000));
    QCOMPARE(unit.device->features(), 0x80);
    QCOMPARE(unit.data->entryById(113).value(ZVDataEntry::CurrentValue), 1);
    QCOMPARE(unit.data->entryById(310).id(), quint16(310));
    QCOMPARE(unit.data->describe(110).name, QStringLiteral("SwashFrequencyID_"));
}

void tst_TYPlusMR::motorCellShowsItsParameter_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    // The profile holds 121 = 50, 169 = -30, 132 = -50.
    QTest::newRow("121: motor 8, thrust") << 7 << 0 << "50";
    QTest::newRow("169: motor 1, rudder") << 0 << 3 << "-30";
    QTest::newRow("132: motor 3, aileron") << 2 << 2 << "-50";
    QTest::newRow("114: motor 1, thrust") << 0 << 0 << "0";
}

void tst_TYPlusMR::motorCellShowsItsParameter()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    SetupUnit unit(multirotor());
    // pageIndex must be set before open() so that the view shows the custom copter-type page.
    unit.pageIndex = TYPlusMRv01MainView::CustomCopterType;
    QVERIFY(unit.open());
    auto *table = unit.child<QTableWidget>("twCustomQuad");
    QVERIFY(table->item(row, column));
    QCOMPARE(table->item(row, column)->text(), text);
    // Showing the values wrote nothing back.
    QCOMPARE(unit.writes(), 0);
    QCOMPARE(unit.data->pendingEntryCount(), 0);
}

// pending is the value 132 must hold after the edit. Because -50 is the stored value, every row
// expecting -50 is an edit that the view refused and reverted in the cell.
void tst_TYPlusMR::motorCellEditWritesItsParameter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pending");
    QTest::addColumn<QString>("shown");
    QTest::newRow("25") << "25" << 25 << "25";
    QTest::newRow("-100") << "-100" << -100 << "-100";
    // Not an integer in the factor's range: nothing written, the value shown again.
    QTest::newRow("abc") << "abc" << -50 << "-50";
    QTest::newRow("empty") << "" << -50 << "-50";
    QTest::newRow("99999") << "99999" << -50 << "-50";
    QTest::newRow("2.5") << "2.5" << -50 << "-50";
}

void tst_TYPlusMR::motorCellEditWritesItsParameter()
{
    QFETCH(QString, text);
    QFETCH(int, pending);
    QFETCH(QString, shown);
    SetupUnit unit(multirotor());
    unit.pageIndex = TYPlusMRv01MainView::CustomCopterType;
    QVERIFY(unit.open());
    auto *table = unit.child<QTableWidget>("twCustomQuad");
    // Setting the item text stands in for a user edit. The view must react to the change by
    // itself, with no explicit commit call.
    table->item(2, 2)->setText(text); // motor 3, aileron: id 132
    QCOMPARE(unit.current(132), pending);
    QCOMPARE(table->item(2, 2)->text(), shown);
    // A refused edit leaves no pending entry and an accepted one leaves exactly one. writeAll then
    // sends it, and the unit reads back the same number as a 16-bit value.
    QCOMPARE(unit.data->pendingEntryCount(), pending == -50 ? 0 : 1);
    if (pending != -50) {
        QVERIFY(unit.writeAll());
        QCOMPARE(unit.unitValue(132), qint16(pending));
    }
}

void tst_TYPlusMR::copterTypeActivation()
{
    // Activation moves the status from red Inactive, through orange Pending with the button
    // hidden, to green Active. The change to Active happens only after the single write of 0 into
    // 113 has reached the unit.
    SetupUnit unit(multirotor());
    unit.pageIndex = TYPlusMRv01MainView::CustomCopterType;
    QVERIFY(unit.open());
    auto *status = unit.child<QLabel>("lblCustomCopterTypeStatus");
    auto *activate = unit.child<QPushButton>("btnCustomCopterTypeActivate");
    // The unit stores type 1 ("Tri").
    QCOMPARE(status->text(), QStringLiteral("Inactive"));
    QCOMPARE(status->styleSheet(), QStringLiteral("color: rgb(255, 0, 0);"));
    QVERIFY(activate->isVisible());
    activate->click();
    QCOMPARE(unit.current(113), 0);
    QCOMPARE(status->text(), QStringLiteral("Pending"));
    QCOMPARE(status->styleSheet(), QStringLiteral("color: rgb(255, 128, 0);"));
    QVERIFY(!activate->isVisible());
    QVERIFY(unit.writeAll());
    QCOMPARE(unit.unitValue(113), qint16(0));
    QCOMPARE(unit.writes(), 1);
    QCOMPARE(status->text(), QStringLiteral("Active"));
    QCOMPARE(status->styleSheet(), QStringLiteral("color: rgb(0, 192, 0);"));

    // A language change keeps the unit's state, not the form's "Status".
    QEvent change(QEvent::LanguageChange);
    // The event is sent to the page itself, as a runtime retranslation would deliver it. The
    // status label must then still reflect the unit rather than the form's text.
    QCoreApplication::sendEvent(unit.page(), &change);
    QCOMPARE(status->text(), QStringLiteral("Active"));
}

// The FBL page would write 234-241, which hold the stick speed and attitude control here.
void tst_TYPlusMR::controlBehaviourWritesTheMultirotorIds()
{
    SetupUnit unit(multirotor());
    unit.pageIndex = TYPlusMRv01MainView::CustomControlBehave;
    QVERIFY(unit.open());
    auto *activate = unit.child<QPushButton>("btnCustomControlBehaveActivate");
    QVERIFY(activate->isVisible()); // 225 stores 2
    activate->click();
    // One request carries 225 = 0. Afterwards 234 and 236 read back as 1, and the aileron rate box
    // shows 10.
    QVERIFY(unit.writeAll());
    QCOMPARE(unit.unitValue(225), qint16(0));
    QCOMPARE(unit.writes(), 1);
    QCOMPARE(unit.unitValue(234), qint16(1));
    QCOMPARE(unit.unitValue(236), qint16(1));
    // The aileron rate shows 226.
    QCOMPARE(unit.child<QSpinBox>("sbCustomRate_Aileron")->value(), 10);
}

// Index 3 and -1 lie outside the defined subviews, and both must fall back to the easy-setup page.
void tst_TYPlusMR::undefinedSubviewShowsTheSetupPage_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("3") << 3;
    QTest::newRow("-1") << -1;
}

void tst_TYPlusMR::undefinedSubviewShowsTheSetupPage()
{
    QFETCH(int, index);
    SetupUnit unit(multirotor());
    unit.pageIndex = TYPlusMRv01MainView::CustomCopterType;
    QVERIFY(unit.open());
    // The warning comes out as a debug message. It is declared as expected before the device debug
    // category is switched on, and that category stays on only around the call.
    QTest::ignoreMessage(QtDebugMsg,
                         qPrintable(QStringLiteral(
                                 "Warning: TYPlusMRv01MainView::switchSubview undefined index %1")
                                            .arg(index)));
    QLoggingCategory::setFilterRules(QStringLiteral("rotavis.device.debug=true"));
    unit.view->switchSubview(index);
    // An empty rule string drops the rule set above, so later tests log as they did before.
    QLoggingCategory::setFilterRules(QString());
    QCOMPARE(unit.view->shownSubview(), unit.view->subview(TYPlusMRv01MainView::EasySetup));
}

// QTEST_MAIN supplies main(), and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(tst_TYPlusMR)
#include "tst_typlusmr.moc"
