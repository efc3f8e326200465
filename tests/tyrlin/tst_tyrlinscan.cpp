#include "serialtestmain.h"
#include "testpaths.h"

#include <pluginscanfixture.h>

#include <rotavisdriverfactory.h>

#include <QJsonObject>
#include <QLoggingCategory>
#include <QPluginLoader>
#include <QtTest>

Q_DECLARE_METATYPE(SimProfile)

namespace {

ProfileEdit firmware(int major, int minor, int patch)
{
    return [=](SimProfile &profile) {
        profile.application->firmware = {major, minor, patch};
    };
}

ProfileEdit applicationHardware(int major, int minor = 0)
{
    return [=](SimProfile &profile) {
        profile.application->hardware = {major, minor, 0};
    };
}

// The one byte of the bootloader's information: the hardware major in the high nibble.
ProfileEdit bootloaderInfo(quint8 info)
{
    return [=](SimProfile &profile) {
        profile.bootloader.hardware = {info >> 4, info & 0x0F, 0};
    };
}

constexpr int ApplicationSubscriber = 1;
constexpr int IdentityCommand = 1;

int identityRequests(const SimulatedUnit &unit)
{
    int count = 0;
    for (const SimRequest &request : unit.requests()) {
        if (request.frame.to == ApplicationSubscriber && request.frame.command == IdentityCommand)
            ++count;
    }
    return count;
}

} // namespace

// The Tyrlin plug-in loaded as the host loads it, its driver scanning simulated units: which
// device class each unit becomes, and what the scan asks of it.
class tst_TyrlinScan : public QObject, private PluginScanFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void driverNamesItself();
    void unitGivesItsDeviceClass_data();
    void unitGivesItsDeviceClass();
    void refusedHandshakeIsNeverListed();
    void badBootloaderAnswerIsNoRecovery_data();
    void badBootloaderAnswerIsNoRecovery();
    void firmwareProbeRunsAfterEveryHit_data();
    void firmwareProbeRunsAfterEveryHit();
    void unknownKindBuildsNothing_data();
    void unknownKindBuildsNothing();
};

void tst_TyrlinScan::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("rotavis.scan.debug=true"));
}

void tst_TyrlinScan::init()
{
    loadPlugin(buildPath(QStringLiteral(TYRLIN_PLUGIN)));
}

void tst_TyrlinScan::cleanup()
{
    unloadPlugin();
}

void tst_TyrlinScan::driverNamesItself()
{
    // The host finds the root object by the driver-factory interface.
    const QJsonObject metaData = QPluginLoader(buildPath(QStringLiteral(TYRLIN_PLUGIN))).metaData();
    QCOMPARE(metaData.value(QStringLiteral("className")).toString(),
             QStringLiteral("TyrlinDriverFactory"));
    QCOMPARE(metaData.value(QStringLiteral("IID")).toString(),
             QStringLiteral(RotavisDriverFactory_iid));

    RotavisDriver *driver = m_plugin->driver();
    QCOMPARE(driver->name(), QStringLiteral("Tyrlin"));
    QCOMPARE(driver->description(), QStringLiteral("Rotavis Tyrlin Plugin"));
    QVERIFY(driver->configurationWidget());
    QCOMPARE(QString::fromLatin1(driver->configurationWidget()->metaObject()->className()),
             QStringLiteral("DriverConfigurationWidget"));
    QCOMPARE(driver->translatorFiles(),
             QStringList({":/Tyrlin/translations/tyrlin_", ":/Tyrlin/translations/zvplugin_"}));
}

void tst_TyrlinScan::unitGivesItsDeviceClass_data()
{
    QTest::addColumn<SimProfile>("unit");
    QTest::addColumn<QString>("deviceClass"); // empty: no device

    QTest::newRow("bootloader 0x10") << profile("tyrlin-bootloader") << "TYRecovery";
    QTest::newRow("bootloader 0x1F")
            << profile("tyrlin-bootloader", bootloaderInfo(0x1F)) << "TYRecovery";
    QTest::newRow("first generation 2.0.0") << profile("tyrlin-gen1") << "TYCompatibilityV1";
    QTest::newRow("first generation 3.0.11")
            << profile("tyrlin-gen1", firmware(3, 0, 11)) << "TYCompatibilityV1";
    QTest::newRow("second generation 3.1.0") << profile("tyrlin-gen2") << "TYCompatibilityV2";
    QTest::newRow("second generation 2.5.0")
            << profile("tyrlin-gen2", firmware(2, 5, 0)) << "TYCompatibilityV2";
    QTest::newRow("second generation 4.0.0")
            << profile("tyrlin-gen2", firmware(4, 0, 0)) << "TYCompatibilityV2";
    QTest::newRow("restored 0.0.0") << profile("tyrlin-restored") << "TYCompatibilityV2";
    QTest::newRow("3.0.11") << profile("tyrlin-fbl30") << "TYv3Device";
    QTest::newRow("3.0.12") << profile("tyrlin-fbl30-12") << "TYv3Device";
    QTest::newRow("3.0.11 on hardware 1.7")
            << profile("tyrlin-fbl30", applicationHardware(1, 7)) << "TYv3Device";
    QTest::newRow("3.0.11 on hardware 2")
            << profile("tyrlin-fbl30", applicationHardware(2)) << QString();
    QTest::newRow("3.1.0 on hardware 8")
            << profile("tyrlin-gen2", applicationHardware(8)) << QString();
    QTest::newRow("first generation on hardware 2")
            << profile("tyrlin-gen1", applicationHardware(2)) << QString();
    QTest::newRow("bootloader 0x20")
            << profile("tyrlin-bootloader", bootloaderInfo(0x20)) << QString();
    QTest::newRow("bootloader 0x0F")
            << profile("tyrlin-bootloader", bootloaderInfo(0x0F)) << QString();
    QTest::newRow("KM5x0 unit, hardware 8") << profile("km5x0-fbl31") << QString();
}

void tst_TyrlinScan::unitGivesItsDeviceClass()
{
    QFETCH(SimProfile, unit);
    QFETCH(QString, deviceClass);
    checkScanGives(unit, deviceClass);
}

// The unit is identified, but refuses the handshake while its device is built.
void tst_TyrlinScan::refusedHandshakeIsNeverListed()
{
    SimulatedUnit *unit = m_units.start(profile(QStringLiteral("tyrlin-fbl30")));
    QVERIFY(unit);
    unit->addFault(SimFault(SimFault::NoAnswer).onCommand(11).times(-1));
    QSignalSpy discovered(m_plugin->driver(), &RotavisDriver::deviceDiscovered);

    QVERIFY(m_plugin->scan());
    QVERIFY(m_plugin->devices().isEmpty());
    QCOMPARE(discovered.count(), 0);
    QVERIFY(!unit->requestData(11).isEmpty());
}

void tst_TyrlinScan::badBootloaderAnswerIsNoRecovery_data()
{
    QTest::addColumn<QByteArray>("info");
    QTest::newRow("no byte") << QByteArray();
    QTest::newRow("two bytes") << QByteArray("\x10\x00", 2);
}

// The bootloader's information is one byte; any other answer is no unit of the family.
void tst_TyrlinScan::badBootloaderAnswerIsNoRecovery()
{
    QFETCH(QByteArray, info);
    SimulatedUnit *unit = m_units.start(profile(QStringLiteral("tyrlin-bootloader")));
    QVERIFY(unit);
    unit->addFault(SimFault::replyData(info).onCommand(2).times(-1));

    QVERIFY(m_plugin->scan());
    QVERIFY(m_plugin->devices().isEmpty());
}

void tst_TyrlinScan::firmwareProbeRunsAfterEveryHit_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("deviceClass");
    QTest::addColumn<int>("identityRequests");

    // Bootloader: only the firmware 3.0 probe asks the silent application.
    QTest::newRow("recovery") << "tyrlin-bootloader" << "TYRecovery" << 1;
    // First generation: its own probe, the 3.0 probe inside it and the 3.0 probe after it.
    QTest::newRow("first generation") << "tyrlin-gen1" << "TYCompatibilityV1" << 3;
    // Second generation: both compatibility probes, the 3.0 probe inside the second, and the
    // 3.0 probe after it.
    QTest::newRow("second generation") << "tyrlin-gen2" << "TYCompatibilityV2" << 4;
    // Firmware 3.0: the same four.
    QTest::newRow("firmware 3.0") << "tyrlin-fbl30" << "TYv3Device" << 4;
}

// Whatever the first probes found, the firmware 3.0 probe runs once more on the port.
void tst_TyrlinScan::firmwareProbeRunsAfterEveryHit()
{
    QFETCH(QString, kind);
    QFETCH(QString, deviceClass);
    SimulatedUnit *unit = m_units.start(profile(kind));
    QVERIFY(unit);
    // The pass on this thread: its result waits in the event queue, so the device built from
    // it has not talked to the unit yet.
    QVERIFY(QMetaObject::invokeMethod(m_plugin->driver(), "scan", Qt::DirectConnection));
    QTEST(identityRequests(*unit), "identityRequests");

    QTRY_COMPARE(m_plugin->devices().size(), 1);
    QCOMPARE(QString::fromLatin1(m_plugin->devices().first()->metaObject()->className()),
             deviceClass);
}

void tst_TyrlinScan::unknownKindBuildsNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("0, nothing found") << 0;
    QTest::newRow("4, between the kinds") << 4;
    QTest::newRow("10, past the last kind") << 10;
}

// Even with a unit on the port, a kind the driver does not know builds nothing.
void tst_TyrlinScan::unknownKindBuildsNothing()
{
    QFETCH(int, kind);
    checkUnknownKindBuildsNothing(kind, QStringLiteral("tyrlin-fbl30"));
}

SERIAL_TEST_MAIN(tst_TyrlinScan)
#include "tst_tyrlinscan.moc"
