/*
 * Tests of how the KM5x1 plug-in's driver scans simulated units, built on PluginScanFixture, which
 * supplies m_plugin, m_units, profile() and serialNumber(). In each test a profile is started as a
 * simulated unit on its own port, the plug-in scans, and its devices, their class, name,
 * description and views, or the unit's request log are checked. init() loads the plug-in from the
 * build tree and cleanup() unloads it. QtTest runs both around every test function and every data
 * row, so no device or setting outlives a row. Data rows pass SimProfile values, which needs the
 * metatype declaration.
 */
#include "serialtestmain.h"
#include "testpaths.h"

#include <pluginscanfixture.h>

#include <simfault.h>

#include <QDirIterator>
#include <QLabel>
#include <QLoggingCategory>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

Q_DECLARE_METATYPE(SimProfile)

namespace {

// Milliseconds given to the QTRY_*_WITH_TIMEOUT waits for a scan to finish or a device to reach
// Ready.
const int ScanTimeout = 15000;

// The lambda captures the three numbers by value, so the edit stays valid after this returns;
// profile() applies it to the loaded profile. For example, firmware(3, 1, 0) on "km5x1-fbl42"
// makes that unit report 3.1.0.
ProfileEdit firmware(int major, int minor, int patch)
{
    return [=](SimProfile &profile) {
        profile.application->firmware = {major, minor, patch};
    };
}

// The port of a started unit is "cu.rvsim-" plus its kind. For kind "km5x1-fbl50" this gives
// "KM5x1 on cu.rvsim-km5x1-fbl50 - " followed by the unit's serial number.
QString description(const QString &kind, const SimProfile &unit)
{
    return QStringLiteral("KM5x1 on cu.rvsim-%1 - %2").arg(kind, serialNumber(unit));
}

} // namespace

// The KM5x1 plug-in loaded as the host loads it, its driver scanning simulated units: which
// device class each unit becomes, what the probes cost a port, and how a unit is listed.
class tst_KM5x1Scan : public QObject, private PluginScanFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void driverNamesItselfAndItsCatalogues();
    void unitGivesItsDeviceClass_data();
    void unitGivesItsDeviceClass();
    void probesCostEachPortItsExchanges_data();
    void probesCostEachPortItsExchanges();
    void unitIsListedWithItsNameAndDescription_data();
    void unitIsListedWithItsNameAndDescription();
    void onlySelectedPortsWithNoneTickedProbesNothing();
    void receiverScanSendsNothing();
};

void tst_KM5x1Scan::initTestCase()
{
    // Turns on the scan category's debug output, so a failing row's log shows what was probed.
    QLoggingCategory::setFilterRules(QStringLiteral("rotavis.scan.debug=true"));
}

void tst_KM5x1Scan::init()
{
    loadPlugin(buildPath(QStringLiteral(KM5X1_PLUGIN)));
}

void tst_KM5x1Scan::cleanup()
{
    unloadPlugin();
}

void tst_KM5x1Scan::driverNamesItselfAndItsCatalogues()
{
    // The driver's name, description, configuration widget and catalogue prefixes are checked.
    // Each prefix must load with "de" appended, and two entries of the family catalogue must have
    // their German text.
    RotavisDriver *driver = m_plugin->driver();
    QCOMPARE(driver->name(), QStringLiteral("KM5x1"));
    QCOMPARE(driver->description(), QStringLiteral("Rotavis KM5x1 Plugin"));
    QVERIFY(driver->configurationWidget());
    QCOMPARE(driver->translatorFiles(),
             QStringList({":/KM5x1/translations/km5x1_", ":/KM5x1/translations/zvplugin_"}));
    for (const QString &prefix : driver->translatorFiles()) {
        QTranslator german;
        QVERIFY2(german.load(prefix + QLatin1String("de")), qPrintable(prefix));
    }
    QTranslator family;
    QVERIFY(family.load(QStringLiteral(":/KM5x1/translations/km5x1_de")));
    QCOMPARE(family.translate("KM5x1FBLv50", "%1 on %2 - %3"), QStringLiteral("%1 an %2 - %3"));
    QCOMPARE(family.translate("KM5x1FBLv50", "Collecting Information"),
             QStringLiteral("Information"));
}

void tst_KM5x1Scan::unitGivesItsDeviceClass_data()
{
    QTest::addColumn<SimProfile>("unit");
    QTest::addColumn<QString>("deviceClass"); // empty: no device

    QTest::newRow("FBL 5.0") << profile("km5x1-fbl50") << "KM5x1FBLv50";
    QTest::newRow("FBL 4.2") << profile("km5x1-fbl42") << "KM5x1_FBL_v42";
    QTest::newRow("FBL 4.1") << profile("km5x1-fbl41") << "KM5x1_FBL_v4";
    // A firmware version that no FBL class takes becomes the compatibility class. The two edited
    // rows below show this holds below (3.1.0) and above (5.1.0) the supported versions.
    QTest::newRow("4.0.2") << profile("km5x1-unsupported") << "KM5x1Compatibility";
    QTest::newRow("3.1.0") << profile("km5x1-fbl42", firmware(3, 1, 0)) << "KM5x1Compatibility";
    QTest::newRow("5.1.0") << profile("km5x1-fbl50", firmware(5, 1, 0)) << "KM5x1Compatibility";
    QTest::newRow("bootloader 0x91") << profile("km5x1-recovery") << "KM5x1Recovery";
    // A unit of another product family must give no device at all.
    QTest::newRow("Tyrlin Plus, hardware 2") << profile("tyrlinplus-fbl50") << QString();
    // The same recovery profile with bootloaderHardware(2) must not become a KM5x1Recovery device.
    QTest::newRow("bootloader 0x21")
            << profile("km5x1-recovery", bootloaderHardware(2)) << QString();
}

void tst_KM5x1Scan::unitGivesItsDeviceClass()
{
    QFETCH(SimProfile, unit);
    QFETCH(QString, deviceClass);
    QVERIFY(m_units.start(unit));

    // The devices are read only after the fixture's scan reports success.
    QVERIFY(m_plugin->scan());
    const QList<RotavisDevice *> devices = m_plugin->devices();
    if (deviceClass.isEmpty()) {
        QVERIFY(devices.isEmpty());
        return;
    }
    QCOMPARE(devices.size(), 1);
    // The class name from the meta-object tells which device class the driver built for this unit.
    QCOMPARE(QString::fromLatin1(devices.first()->metaObject()->className()), deviceClass);
}

void tst_KM5x1Scan::probesCostEachPortItsExchanges_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<int>("exchanges");

    // Each count is the number of requests the unit has received when a direct call to scan
    // returns. A change in which probes the driver sends, or how many, changes these numbers. A
    // silent unit receives five requests; a 4.1 unit receives three before it is recognised.
    QTest::newRow("silent port") << "km5x1-fbl50" << true << 5;
    QTest::newRow("FBL 5.0") << "km5x1-fbl50" << false << 1;
    QTest::newRow("FBL 4.2") << "km5x1-fbl42" << false << 2;
    QTest::newRow("FBL 4.1") << "km5x1-fbl41" << false << 3;
    QTest::newRow("unsupported firmware") << "km5x1-unsupported" << false << 6;
    QTest::newRow("recovery") << "km5x1-recovery" << false << 5;
}

void tst_KM5x1Scan::probesCostEachPortItsExchanges()
{
    QFETCH(QString, kind);
    QFETCH(bool, silent);
    QFETCH(int, exchanges);
    SimulatedUnit *unit = m_units.start(profile(kind));
    QVERIFY(unit);
    // With NoAnswer the unit answers nothing, so the row expects every probe to go out and no
    // device to result.
    if (silent)
        unit->addFault(SimFault(SimFault::NoAnswer));

    // Called here, the scan's results wait in the queue: the log holds the probes alone.
    RotavisDriver *driver = m_plugin->driver();
    QMetaObject::invokeMethod(driver, "scan", Qt::DirectConnection);
    // The count is read before any event is processed, so requests from a device built out of the
    // queued result are not counted.
    QCOMPARE(unit->requestCount(), exchanges);
    // QTRY runs the event loop, which delivers the queued results, until the driver stops
    // scanning.
    QTRY_VERIFY_WITH_TIMEOUT(!driver->isScanning(), ScanTimeout);
    QCOMPARE(m_plugin->devices().size(), silent ? 0 : 1);
}

void tst_KM5x1Scan::unitIsListedWithItsNameAndDescription_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("readsParameters");
    // The label of the device's main view that shows the serial number.
    QTest::addColumn<QString>("serialLabel");
    // The label that counts the parameters read, where the view has one.
    QTest::addColumn<QString>("parametersLabel");

    // The main views show the serial number on their setup page's information tab.
    QTest::newRow("FBL 5.0") << "km5x1-fbl50" << true << "lblDevInfoSerial" << QString();
    QTest::newRow("FBL 4.2") << "km5x1-fbl42" << true << "lblDevInfoSerial" << QString();
    QTest::newRow("FBL 4.1") << "km5x1-fbl41" << true << "lblDevInfoSerial" << QString();
    QTest::newRow("unsupported firmware")
            << "km5x1-unsupported" << false << "lblDevInfoSerial" << QString();
    QTest::newRow("recovery") << "km5x1-recovery" << false << "lblDevInfoSerial" << QString();
}

void tst_KM5x1Scan::unitIsListedWithItsNameAndDescription()
{
    QFETCH(QString, kind);
    QFETCH(bool, readsParameters);
    QFETCH(QString, serialLabel);
    QFETCH(QString, parametersLabel);
    // The profile is kept so that the expected serial and description come from the same unit that
    // was started.
    const SimProfile unit = profile(kind);
    QVERIFY(m_units.start(unit));

    QVERIFY(m_plugin->scan());
    QCOMPARE(m_plugin->devices().size(), 1);
    RotavisDevice *device = m_plugin->devices().first();
    // Every kind in the data is expected to give a device named "KM521".
    QCOMPARE(device->name(), QStringLiteral("KM521"));
    QCOMPARE(device->description(), description(kind, unit));
    QVERIFY(!device->icon().isNull());
    QWidget *view = device->currentWidget();
    QVERIFY(view);
    const QString serial = serialNumber(unit);
    auto *serialShown = view->findChild<QLabel *>(serialLabel);
    QVERIFY(serialShown);
    // QTRY, because the label is filled only after events have run.
    QTRY_VERIFY(serialShown->text().contains(serial));
    // Units that do not read parameters (unsupported firmware, recovery) stay in Initializing.
    if (!readsParameters) {
        QCOMPARE(device->currentState(), RotavisDevice::Initializing);
        return;
    }
    // A unit that reads its parameters must reach Ready within ScanTimeout.
    QTRY_COMPARE_WITH_TIMEOUT(device->currentState(), RotavisDevice::Ready, ScanTimeout);
    if (!parametersLabel.isEmpty())
        QTRY_VERIFY(view->findChild<QLabel *>(parametersLabel)->text().endsWith("parameter(s)"));
}

void tst_KM5x1Scan::onlySelectedPortsWithNoneTickedProbesNothing()
{
    SimulatedUnit *unit = m_units.start(profile("km5x1-fbl50"));
    QVERIFY(unit);
    RotavisDriver *driver = m_plugin->driver();
    // An empty QVariant is stored for connectAllPorts and no port list is set. With that, the scan
    // must send no request to the unit and build no device.
    driver->config().setValue("connectAllPorts", QVariant(), RotavisDriverConfig::DriverSettings);

    QVERIFY(m_plugin->scan());
    QCOMPARE(unit->requestCount(), 0);
    QVERIFY(m_plugin->devices().isEmpty());
}

void tst_KM5x1Scan::receiverScanSendsNothing()
{
    SimulatedUnit *unit = m_units.start(profile("km5x1-fbl50"));
    QVERIFY(unit);
    QVERIFY(m_plugin->scan());
    QCOMPARE(m_plugin->devices().size(), 1);
    RotavisDevice *device = m_plugin->devices().first();
    QTRY_COMPARE_WITH_TIMEOUT(device->currentState(), RotavisDevice::Ready, ScanTimeout);

    // The stick command of a receiver scan is command 7 with selector 2; no KM5x1 unit gets it.
    bool started = true;
    // invokeMethod returns false when no slot of that name and signature exists, so this also
    // proves that startReceiverScan is there.
    QVERIFY(QMetaObject::invokeMethod(device, "startReceiverScan", Qt::DirectConnection,
                                      Q_RETURN_ARG(bool, started)));
    QVERIFY(!started);
    // requestData(7) gives the payload of each command 7 request. A payload passes when it is
    // empty or its first byte is not the receiver-scan selector. A failing payload is printed in
    // hex.
    for (const QByteArray &data : unit->requestData(7))
        QVERIFY2(data.isEmpty() || data.at(0) != 2, data.toHex().constData());
}

SERIAL_TEST_MAIN(tst_KM5x1Scan)
#include "tst_km5x1scan.moc"
