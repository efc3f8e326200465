#include "familyscaninput.h"
#include "serialtestmain.h"
#include "simulatedunits.h"

#include <loadedplugin.h>
#include <messagecapture.h>
#include <simfault.h>
#include <simprofileloader.h>

#include <QLoggingCategory>
#include <QtTest>

#include <functional>
#include <memory>

Q_DECLARE_METATYPE(FaultMaker)

namespace {

const int ScanTimeout = 15000;

QString description(const QString &port, const QString &kind)
{
    const SimProfile unit = SimProfileLoader::load(kind);
    // A bootloader of the first generation reports no serial.
    if (unit.startsInBootloader && unit.bootloader.generation < 2)
        return QStringLiteral("%1 on cu.%2").arg(familyScanInput().driverName, port);
    return QStringLiteral("%1 on cu.%2 - %3")
            .arg(familyScanInput().driverName, port, serialNumber(unit));
}

QStringList descriptions(const QList<RotavisDevice *> &devices)
{
    QStringList result;
    for (const RotavisDevice *device : devices)
        result << device->description();
    result.sort();
    return result;
}

} // namespace

// A family's plug-in loaded as the host loads it, scanning simulated units that misbehave:
// bad replies, a unit that changes between probe and device, units that come and go, and a
// port list stored in another letter case. The scan never crashes and goes on.
class tst_FamilyScanInput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void badUnitGivesNoDeviceAndTheScanGoesOn_data();
    void badUnitGivesNoDeviceAndTheScanGoesOn();
    void unitChangedBeforeItsDeviceIsBuiltIsNotListed_data();
    void unitChangedBeforeItsDeviceIsBuiltIsNotListed();
    void listedUnitsComeAndGo_data();
    void listedUnitsComeAndGo();
    void portListComparesWithLetterCase_data();
    void portListComparesWithLetterCase();

private:
    SimulatedUnits m_units;
    std::unique_ptr<LoadedPlugin> m_plugin;
};

void tst_FamilyScanInput::initTestCase()
{
    QLoggingCategory::setFilterRules(
            QStringLiteral("rotavis.scan.debug=true\nrotavis.device.debug=true"));
}

void tst_FamilyScanInput::init()
{
    m_plugin = std::make_unique<LoadedPlugin>(familyScanInput().plugin);
    QVERIFY2(m_plugin->load(), qPrintable(m_plugin->errorString()));
}

void tst_FamilyScanInput::cleanup()
{
    QDir(m_plugin->driver()->storagePath(QString())).removeRecursively();
    m_plugin.reset();
    m_units.clear();
}

void tst_FamilyScanInput::badUnitGivesNoDeviceAndTheScanGoesOn_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<FaultMaker>("fault");

    for (const FamilyScanInput::BadUnit &unit : familyScanInput().badUnits)
        QTest::newRow(unit.row) << unit.kind << unit.fault;
}

void tst_FamilyScanInput::badUnitGivesNoDeviceAndTheScanGoesOn()
{
    QFETCH(QString, kind);
    QFETCH(FaultMaker, fault);
    // The bad unit comes first in the port list, so the scan has to go on past it.
    SimulatedUnit *bad = m_units.start(SimProfileLoader::load(kind), QStringLiteral("a-bad"));
    QVERIFY(bad);
    bad->addFault(fault().times(-1));
    const FamilyScanInput &family = familyScanInput();
    QVERIFY(m_units.start(SimProfileLoader::load(family.goodKind), QStringLiteral("b-good")));

    MessageCapture log;
    QVERIFY(m_plugin->scan());
    QCOMPARE(descriptions(m_plugin->devices()),
             QStringList({description(QStringLiteral("b-good"), family.goodKind)}));
    QCOMPARE(m_plugin->devices().first()->metaObject()->className(), family.goodClass);
    QVERIFY(bad->requestCount() > 0);

    // Behaving again, the unit is found by the next scan, unless it was pulled.
    bad->clearFaults();
    QVERIFY(m_plugin->scan());
    QCOMPARE(m_plugin->devices().size(), bad->isPluggedIn() ? 2 : 1);
}

void tst_FamilyScanInput::unitChangedBeforeItsDeviceIsBuiltIsNotListed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("unplug"); // else another serial

    for (const FamilyScanInput::ChangedUnit &unit : familyScanInput().changedUnits)
        QTest::newRow(unit.row) << unit.kind << unit.unplug;
}

void tst_FamilyScanInput::unitChangedBeforeItsDeviceIsBuiltIsNotListed()
{
    QFETCH(QString, kind);
    QFETCH(bool, unplug);
    SimulatedUnit *unit = m_units.start(SimProfileLoader::load(kind));
    QVERIFY(unit);
    RotavisDriver *driver = m_plugin->driver();
    QSignalSpy discovered(driver, &RotavisDriver::deviceDiscovered);

    // Called here, the scan's results wait in the queue while the unit changes.
    QMetaObject::invokeMethod(driver, "scan", Qt::DirectConnection);
    if (unplug) {
        unit->unplug();
    } else {
        unit->withState([](SimUnitState &state) {
            QByteArray serial = state.serial();
            serial[0] = char(serial.at(0) ^ 0x5A);
            state.setSerial(serial);
        });
    }
    QTRY_VERIFY_WITH_TIMEOUT(!driver->isScanning(), ScanTimeout);
    QCOMPARE(discovered.count(), 0);
    QVERIFY(m_plugin->devices().isEmpty());
    if (unplug)
        return;

    // The next scan finds the unit with its new serial.
    QVERIFY(m_plugin->scan());
    QCOMPARE(m_plugin->devices().size(), 1);
    QVERIFY(m_plugin->devices().first()->description() != description("rvsim-" + kind, kind));
}

void tst_FamilyScanInput::listedUnitsComeAndGo_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("unplugFirst");

    for (const FamilyScanInput::TwoUnits &units : familyScanInput().twoUnits)
        QTest::newRow(units.row) << units.first << units.second << units.unplugFirst;
}

void tst_FamilyScanInput::listedUnitsComeAndGo()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, unplugFirst);
    SimulatedUnit *one = m_units.start(SimProfileLoader::load(first), QStringLiteral("a-one"));
    SimulatedUnit *two = m_units.start(SimProfileLoader::load(second), QStringLiteral("b-two"));
    QVERIFY(one && two);
    const QString oneRow = description(QStringLiteral("a-one"), first);
    const QString twoRow = description(QStringLiteral("b-two"), second);

    // Two units give two devices, in port order, each while the scan still runs: a device
    // whose page lets events run while it is built does not let the next result overtake it.
    RotavisDriver *driver = m_plugin->driver();
    QSignalSpy discovered(driver, &RotavisDriver::deviceDiscovered);
    QList<bool> scanning;
    connect(driver, &RotavisDriver::deviceDiscovered, this,
            [&] { scanning << driver->isScanning(); });
    QVERIFY(m_plugin->scan());
    QCOMPARE(discovered.count(), 2);
    QCOMPARE(scanning, QList<bool>({true, true}));
    QCOMPARE(
            qobject_cast<RotavisDevice *>(discovered.at(0).at(0).value<QObject *>())->description(),
            oneRow);
    QCOMPARE(descriptions(m_plugin->devices()), QStringList({oneRow, twoRow}));

    // The pulled unit's device goes, the other stays.
    QSignalSpy lost(m_plugin->driver(), &RotavisDriver::deviceLost);
    (unplugFirst ? one : two)->unplug();
    QVERIFY(lost.wait(10000));
    QCOMPARE(descriptions(m_plugin->devices()), QStringList({unplugFirst ? twoRow : oneRow}));
    QVERIFY(m_plugin->scan());
    QCOMPARE(lost.count(), 1);
    QCOMPARE(m_plugin->devices().size(), 1);
}

void tst_FamilyScanInput::portListComparesWithLetterCase_data()
{
    QTest::addColumn<bool>("connectAllPorts");
    QTest::addColumn<QString>("listed");
    QTest::addColumn<bool>("probed");

    const QString port = QStringLiteral("cu.rvsim-") + familyScanInput().goodKind;
    // The first letter of the unit's name in the other case.
    QString oneLetter = port;
    const int first = port.indexOf(QLatin1Char('-')) + 1;
    oneLetter[first] = port.at(first).isUpper() ? port.at(first).toLower()
                                                : port.at(first).toUpper();
    QTest::newRow("selected, same case") << false << port << true;
    QTest::newRow("selected, upper case") << false << port.toUpper() << false;
    QTest::newRow("selected, one letter differs") << false << oneLetter << false;
    QTest::newRow("excluded, same case") << true << port << false;
    QTest::newRow("excluded, upper case") << true << port.toUpper() << true;
    QTest::newRow("excluded, one letter differs") << true << oneLetter << true;
}

void tst_FamilyScanInput::portListComparesWithLetterCase()
{
    QFETCH(bool, connectAllPorts);
    QFETCH(QString, listed);
    QFETCH(bool, probed);
    SimulatedUnit *unit = m_units.start(SimProfileLoader::load(familyScanInput().goodKind));
    QVERIFY(unit);
    RotavisDriverConfig &settings = m_plugin->driver()->config();
    settings.setValue(QStringLiteral("connectAllPorts"), connectAllPorts,
                      RotavisDriverConfig::DriverSettings);
    settings.setValue(QStringLiteral("portList"), QStringList({listed}),
                      RotavisDriverConfig::DriverSettings);

    QVERIFY(m_plugin->scan());
    QCOMPARE(unit->requestCount() > 0, probed);
    QCOMPARE(m_plugin->devices().size(), probed ? 1 : 0);
}

SERIAL_TEST_MAIN(tst_FamilyScanInput)
#include "tst_familyscaninput.moc"
