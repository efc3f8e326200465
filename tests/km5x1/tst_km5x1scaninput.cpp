/*
 * Tests that the KM5x1 driver's scan copes with misbehaving simulated units: each fault is
 * attached to one port while a well-behaved unit sits on a later port, and the scan must list only
 * the good unit. It also tests that a unit which changes after its probe is not listed, that
 * devices appear in port order and vanish when their unit is pulled, and that the stored port list
 * is matched with exact letter case. Unlike the other scan test, the plug-in is held directly in a
 * LoadedPlugin made and loaded in init(). cleanup() first deletes the driver's storage directory,
 * then destroys the plug-in and clears the units, so the driver still exists when its path is
 * read. Faults are passed as FaultMaker functions, so that each row builds its own fault.
 */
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

// A fault is made per run: its count goes down as it hits.
using FaultMaker = std::function<SimFault()>;
// A std::function column in QTest data needs the metatype declared.
Q_DECLARE_METATYPE(FaultMaker)

namespace {

const int ScanTimeout = 15000;

// The serial comes from loading the profile again. The expected text therefore relies on loading
// the same kind always giving the same serial as the unit that was started. Port "b-good" and kind
// "km5x1-fbl42" give "KM5x1 on cu.b-good - " followed by that serial.
QString description(const QString &port, const QString &kind)
{
    return QStringLiteral("KM5x1 on cu.%1 - %2")
            .arg(port, serialNumber(SimProfileLoader::load(kind)));
}

// Sorting makes the comparison independent of the order of the plug-in's device list.
QStringList descriptions(const QList<RotavisDevice *> &devices)
{
    QStringList result;
    for (const RotavisDevice *device : devices)
        result << device->description();
    result.sort();
    return result;
}

} // namespace

// The KM5x1 plug-in loaded as the host loads it, scanning simulated units that misbehave:
// bad replies, a unit that changes between probe and device, units that come and go, and a
// port list stored in another letter case. The scan never crashes and goes on.
class tst_KM5x1ScanInput : public QObject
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

void tst_KM5x1ScanInput::initTestCase()
{
    // Two filter rules separated by a newline: scan and device debug output are both turned on.
    QLoggingCategory::setFilterRules(
            QStringLiteral("rotavis.scan.debug=true\nrotavis.device.debug=true"));
}

void tst_KM5x1ScanInput::init()
{
    m_plugin = std::make_unique<LoadedPlugin>(QStringLiteral(KM5X1_PLUGIN));
    // If loading fails, the plug-in's error string is the failure message.
    QVERIFY2(m_plugin->load(), qPrintable(m_plugin->errorString()));
}

void tst_KM5x1ScanInput::cleanup()
{
    // The directory the driver gives for an empty name is removed, so files written in one row
    // cannot reach the next.
    QDir(m_plugin->driver()->storagePath(QString())).removeRecursively();
    m_plugin.reset();
    m_units.clear();
}

void tst_KM5x1ScanInput::badUnitGivesNoDeviceAndTheScanGoesOn_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<FaultMaker>("fault");

    // Command 1 is the identity of the running firmware; every application probe asks it.
    const FaultMaker shortReply = [] {
        // Twenty filler bytes are sent as the reply to command 1, instead of the real identity.
        return SimFault::replyData(QByteArray(20, '\x42')).onCommand(1);
    };
    const FaultMaker wrongCommand = [] {
        return SimFault(SimFault::WrongCommand).onCommand(1);
    };
    const FaultMaker wrongSubscriber = [] {
        return SimFault(SimFault::WrongSubscriber).onCommand(1);
    };
    const FaultMaker emptyReply = [] {
        return SimFault::replyData(QByteArray()).onCommand(1);
    };
    const FaultMaker silentAfterOne = [] {
        // The first request is answered; from the second on, nothing is.
        return SimFault(SimFault::NoAnswer).fromRequest(2);
    };
    const FaultMaker goneMidScan = [] {
        // The unit unplugs when its second request arrives; the row below does so at the first
        // request.
        return SimFault(SimFault::Unplug).atRequest(2);
    };
    const FaultMaker goneAtFirst = [] {
        return SimFault(SimFault::Unplug).atRequest(1);
    };
    const FaultMaker garbled = [] {
        // No command filter here or in the fault below, so every exchange is affected.
        return SimFault(SimFault::GarbledEcho);
    };
    const FaultMaker wrongCrc = [] {
        return SimFault(SimFault::WrongCrc);
    };

    QTest::newRow("FBL 5.0, short identity replies") << "km5x1-fbl50" << shortReply;
    QTest::newRow("FBL 5.0, empty identity replies") << "km5x1-fbl50" << emptyReply;
    QTest::newRow("FBL 5.0, reply of the wrong command") << "km5x1-fbl50" << wrongCommand;
    QTest::newRow("FBL 5.0, reply from the wrong subscriber") << "km5x1-fbl50" << wrongSubscriber;
    QTest::newRow("FBL 5.0, wrong CRC") << "km5x1-fbl50" << wrongCrc;
    QTest::newRow("FBL 5.0, garbled echo") << "km5x1-fbl50" << garbled;
    QTest::newRow("FBL 4.1, short identity replies") << "km5x1-fbl41" << shortReply;
    QTest::newRow("FBL 4.1, reply of the wrong command") << "km5x1-fbl41" << wrongCommand;
    QTest::newRow("FBL 4.1, reply from the wrong subscriber") << "km5x1-fbl41" << wrongSubscriber;
    // The first probe refuses 4.1, the second finds silence and the rest too.
    QTest::newRow("FBL 4.1, silent after one probe") << "km5x1-fbl41" << silentAfterOne;
    QTest::newRow("unsupported, silent after one probe") << "km5x1-unsupported" << silentAfterOne;
    QTest::newRow("FBL 4.1, port gone during the scan") << "km5x1-fbl41" << goneMidScan;
    QTest::newRow("unsupported, port gone during the scan") << "km5x1-unsupported" << goneMidScan;
    QTest::newRow("recovery, port gone at the first probe") << "km5x1-recovery" << goneAtFirst;
}

void tst_KM5x1ScanInput::badUnitGivesNoDeviceAndTheScanGoesOn()
{
    QFETCH(QString, kind);
    QFETCH(FaultMaker, fault);
    // The bad unit comes first in the port list, so the scan has to go on past it.
    SimulatedUnit *bad = m_units.start(SimProfileLoader::load(kind), QStringLiteral("a-bad"));
    QVERIFY(bad);
    // The maker is called here, so no hit count is shared between rows; times(-1) is applied to
    // this row's copy before it is added.
    bad->addFault(fault().times(-1));
    QVERIFY(m_units.start(SimProfileLoader::load(QStringLiteral("km5x1-fbl42")),
                          QStringLiteral("b-good")));

    MessageCapture log;
    QVERIFY(m_plugin->scan());
    // Only the good unit may be listed, so the fault on the earlier port must not stop the scan or
    // produce a device.
    QCOMPARE(descriptions(m_plugin->devices()),
             QStringList({description(QStringLiteral("b-good"), QStringLiteral("km5x1-fbl42"))}));
    QCOMPARE(m_plugin->devices().first()->metaObject()->className(), "KM5x1_FBL_v42");
    // Proves the bad port was actually probed, rather than skipped.
    QVERIFY(bad->requestCount() > 0);

    // Behaving again, the unit is found by the next scan, unless it was pulled.
    bad->clearFaults();
    QVERIFY(m_plugin->scan());
    // An Unplug fault leaves the unit out, so only the good device remains; after any other fault
    // both units are found.
    QCOMPARE(m_plugin->devices().size(), bad->isPluggedIn() ? 2 : 1);
}

void tst_KM5x1ScanInput::unitChangedBeforeItsDeviceIsBuiltIsNotListed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("unplug"); // else another serial

    QTest::newRow("FBL 5.0, another serial") << "km5x1-fbl50" << false;
    QTest::newRow("FBL 4.2, another serial") << "km5x1-fbl42" << false;
    QTest::newRow("FBL 4.1, another serial") << "km5x1-fbl41" << false;
    QTest::newRow("unsupported, another serial") << "km5x1-unsupported" << false;
    QTest::newRow("recovery, another serial") << "km5x1-recovery" << false;
    QTest::newRow("FBL 5.0, unplugged") << "km5x1-fbl50" << true;
    QTest::newRow("recovery, unplugged") << "km5x1-recovery" << true;
}

void tst_KM5x1ScanInput::unitChangedBeforeItsDeviceIsBuiltIsNotListed()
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
        // The first byte of the serial is XORed with a nonzero constant, so it always differs from
        // the serial the probe read.
        unit->withState([](SimUnitState &state) {
            QByteArray serial = state.serial();
            serial[0] = char(serial.at(0) ^ 0x5A);
            state.setSerial(serial);
        });
    }
    QTRY_VERIFY_WITH_TIMEOUT(!driver->isScanning(), ScanTimeout);
    // Neither a changed serial nor an unplugged unit may lead to a discovered device once the
    // queued results are handled.
    QCOMPARE(discovered.count(), 0);
    QVERIFY(m_plugin->devices().isEmpty());
    // An unplugged unit has nothing left to find.
    if (unplug)
        return;

    // The next scan finds the unit with its new serial.
    QVERIFY(m_plugin->scan());
    QCOMPARE(m_plugin->devices().size(), 1);
    // The port "rvsim-" plus kind is the default port of a started unit, and the expected text
    // uses the profile's original serial. The found device's description must therefore differ
    // from it.
    QVERIFY(m_plugin->devices().first()->description() != description("rvsim-" + kind, kind));
}

void tst_KM5x1ScanInput::listedUnitsComeAndGo_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("unplugFirst");

    QTest::newRow("FBL 5.0 and FBL 4.1, the first pulled") << "km5x1-fbl50"
                                                           << "km5x1-fbl41" << true;
    QTest::newRow("FBL 4.2 and recovery, the second pulled") << "km5x1-fbl42"
                                                             << "km5x1-recovery" << false;
    QTest::newRow("unsupported and FBL 5.0, the first pulled") << "km5x1-unsupported"
                                                               << "km5x1-fbl50" << true;
}

void tst_KM5x1ScanInput::listedUnitsComeAndGo()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, unplugFirst);
    // The port names "a-one" and "b-two" fix the port order that the scan follows.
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
    // Records, at each discovery, whether the scan is still running. The context object ties the
    // connection to this test object.
    connect(driver, &RotavisDriver::deviceDiscovered, this,
            [&] { scanning << driver->isScanning(); });
    QVERIFY(m_plugin->scan());
    QCOMPARE(discovered.count(), 2);
    QCOMPARE(scanning, QList<bool>({true, true}));
    // The first discovery's first argument must be the device of the first port.
    QCOMPARE(
            qobject_cast<RotavisDevice *>(discovered.at(0).at(0).value<QObject *>())->description(),
            oneRow);
    QCOMPARE(descriptions(m_plugin->devices()), QStringList({oneRow, twoRow}));

    // The pulled unit's device goes, the other stays.
    QSignalSpy lost(m_plugin->driver(), &RotavisDriver::deviceLost);
    (unplugFirst ? one : two)->unplug();
    // wait runs the event loop until deviceLost arrives or 10 seconds pass.
    QVERIFY(lost.wait(10000));
    QCOMPARE(descriptions(m_plugin->devices()), QStringList({unplugFirst ? twoRow : oneRow}));
    // Scanning again must not report a second loss or bring back the pulled unit.
    QVERIFY(m_plugin->scan());
    QCOMPARE(lost.count(), 1);
    QCOMPARE(m_plugin->devices().size(), 1);
}

void tst_KM5x1ScanInput::portListComparesWithLetterCase_data()
{
    QTest::addColumn<bool>("connectAllPorts");
    QTest::addColumn<QString>("listed");
    QTest::addColumn<bool>("probed");

    // The default port of "km5x1-fbl50" is "cu.rvsim-km5x1-fbl50". With connectAllPorts false only
    // listed ports are probed, so only the exact spelling probes it. "CU.RVSIM-KM5X1-FBL50" is not
    // equal to that name, so the port is skipped.
    QTest::newRow("selected, same case") << false << "cu.rvsim-km5x1-fbl50" << true;
    QTest::newRow("selected, upper case") << false << "CU.RVSIM-KM5X1-FBL50" << false;
    QTest::newRow("selected, one letter differs") << false << "cu.rvsim-KM5x1-fbl50" << false;
    // With connectAllPorts true the list names excluded ports. So the exact spelling keeps the
    // port from being probed, while any change of case leaves it probed.
    QTest::newRow("excluded, same case") << true << "cu.rvsim-km5x1-fbl50" << false;
    QTest::newRow("excluded, upper case") << true << "CU.RVSIM-KM5X1-FBL50" << true;
    QTest::newRow("excluded, one letter differs") << true << "cu.rvsim-km5x1-FBL50" << true;
}

void tst_KM5x1ScanInput::portListComparesWithLetterCase()
{
    QFETCH(bool, connectAllPorts);
    QFETCH(QString, listed);
    QFETCH(bool, probed);
    SimulatedUnit *unit = m_units.start(SimProfileLoader::load(QStringLiteral("km5x1-fbl50")));
    QVERIFY(unit);
    RotavisDriverConfig &settings = m_plugin->driver()->config();
    settings.setValue(QStringLiteral("connectAllPorts"), connectAllPorts,
                      RotavisDriverConfig::DriverSettings);
    settings.setValue(QStringLiteral("portList"), QStringList({listed}),
                      RotavisDriverConfig::DriverSettings);

    QVERIFY(m_plugin->scan());
    // Whether the port was probed is judged by whether any request reached the unit.
    QCOMPARE(unit->requestCount() > 0, probed);
    QCOMPARE(m_plugin->devices().size(), probed ? 1 : 0);
}

SERIAL_TEST_MAIN(tst_KM5x1ScanInput)
#include "tst_km5x1scaninput.moc"
