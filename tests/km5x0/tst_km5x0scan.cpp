/*
 * Loads the KM5x0 plug-in afresh for each test function, starts simulated serial units from named
 * profiles, scans, and checks which RotavisDevice class results, if any. ProfileEdit callbacks
 * such as firmware() and applicationHardware() overwrite one field of a base profile before the
 * unit starts, so one profile covers neighbouring versions and hardware. The last test bypasses
 * scanning: it calls the driver's scanSuccess slot directly with kinds outside those it builds,
 * and checks that nothing is discovered, created or sent to the unit.
 */
#include "serialtestmain.h"
#include "testpaths.h"

#include <pluginscanfixture.h>

#include <QLoggingCategory>
#include <QtTest>

// Lets SimProfile be a QTest column and be fetched with QFETCH.
Q_DECLARE_METATYPE(SimProfile)

namespace {

// The lambda captures the numbers by value, so the edit can run after this call returns. It writes
// through profile.application, so the base profile must have an application part.
ProfileEdit firmware(int major, int minor, int patch)
{
    return [=](SimProfile &profile) {
        profile.application->firmware = {major, minor, patch};
    };
}

// Changes only the application's hardware major and leaves its firmware as the base profile has
// it.
ProfileEdit applicationHardware(int major)
{
    return [=](SimProfile &profile) {
        profile.application->hardware.major = major;
    };
}

} // namespace

// The KM5x0 plug-in loaded as the host loads it, its driver scanning simulated units: which
// device class each unit becomes.
class tst_KM5x0Scan : public QObject, private PluginScanFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void driverNamesItself();
    void unitGivesItsDeviceClass_data();
    void unitGivesItsDeviceClass();
    void unknownKindBuildsNothing_data();
    void unknownKindBuildsNothing();
};

void tst_KM5x0Scan::initTestCase()
{
    // Enables the rotavis.scan debug category, so the scan's decisions appear in the test log.
    QLoggingCategory::setFilterRules(QStringLiteral("rotavis.scan.debug=true"));
}

void tst_KM5x0Scan::init()
{
    // Each test function gets a newly loaded plug-in, so devices found by one scan never carry
    // into the next.
    loadPlugin(buildPath(QStringLiteral(KM5X0_PLUGIN)));
}

void tst_KM5x0Scan::cleanup()
{
    unloadPlugin();
}

void tst_KM5x0Scan::driverNamesItself()
{
    RotavisDriver *driver = m_plugin->driver();
    QCOMPARE(driver->name(), QStringLiteral("KM5x0"));
    QCOMPARE(driver->description(), QStringLiteral("Rotavis KM5x0 Plugin"));
    // The configuration widget must exist; only its presence is checked.
    QVERIFY(driver->configurationWidget());
    QCOMPARE(driver->translatorFiles(),
             QStringList({":/KM5x0/translations/km5x0_", ":/KM5x0/translations/zvplugin_"}));
}

void tst_KM5x0Scan::unitGivesItsDeviceClass_data()
{
    QTest::addColumn<SimProfile>("unit");
    QTest::addColumn<QString>("deviceClass"); // empty: no device

    // An unknown firmware falls back to KM5x0Compatibility, while unknown hardware gives no device
    // at all. The bootloader row is the only one expected to give KM5x0Recovery.
    QTest::newRow("bootloader 0x81") << profile("km5x0-bootloader") << "KM5x0Recovery";
    QTest::newRow("3.1.1") << profile("km5x0-unsupported") << "KM5x0Compatibility";
    QTest::newRow("3.1.0") << profile("km5x0-fbl31") << "KM5x0_FBL_v3";
    QTest::newRow("4.0.14") << profile("km5x0-fbl40") << "KM5x0_FBL_v4";
    QTest::newRow("restored 0.0.0") << profile("km5x0-restored") << "KM5x0Compatibility";
    // Only 4.0.14 itself gives KM5x0_FBL_v4. Its neighbours 4.0.13 and 4.0.15, and 5.0.0, all
    // expect the compatibility class.
    QTest::newRow("4.0.13") << profile("km5x0-fbl40", firmware(4, 0, 13)) << "KM5x0Compatibility";
    QTest::newRow("4.0.15") << profile("km5x0-fbl40", firmware(4, 0, 15)) << "KM5x0Compatibility";
    QTest::newRow("5.0.0") << profile("km5x0-fbl40", firmware(5, 0, 0)) << "KM5x0Compatibility";
    // Hardware 9 under a 3.1.0 application expects no device, even though the firmware alone would
    // give KM5x0_FBL_v3.
    QTest::newRow("3.1.0 on hardware 9")
            << profile("km5x0-fbl31", applicationHardware(9)) << QString();
    // Bootloaders reporting another hardware major expect nothing, unlike the 0x81 bootloader
    // above.
    QTest::newRow("bootloader 0x91")
            << profile("km5x0-bootloader", bootloaderHardware(9)) << QString();
    QTest::newRow("bootloader 0x21")
            << profile("km5x0-bootloader", bootloaderHardware(2)) << QString();
    QTest::newRow("KM5x1 unit, hardware 9") << profile("km5x1-fbl41") << QString();
}

void tst_KM5x0Scan::unitGivesItsDeviceClass()
{
    QFETCH(SimProfile, unit);
    QFETCH(QString, deviceClass);
    // A unit that fails to start fails the row before any scan runs.
    QVERIFY(m_units.start(unit));

    QVERIFY(m_plugin->scan());
    const QList<RotavisDevice *> devices = m_plugin->devices();
    // An empty class column means the scan must still succeed but yield no device.
    if (deviceClass.isEmpty()) {
        QVERIFY(devices.isEmpty());
        return;
    }
    QCOMPARE(devices.size(), 1);
    // The class is matched by its meta-object name, so the exact Q_OBJECT class must match; a base
    // class name would not.
    QCOMPARE(QString::fromLatin1(devices.first()->metaObject()->className()), deviceClass);
}

void tst_KM5x0Scan::unknownKindBuildsNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("0, nothing found") << 0;
    QTest::newRow("5, past the last kind") << 5;
}

// Even with a unit on the port, a kind the driver does not know builds no device.
void tst_KM5x0Scan::unknownKindBuildsNothing()
{
    QFETCH(int, kind);
    // A 3.1.0 unit is on the port, so an empty result can come only from the unknown kind.
    SimulatedUnit *unit = m_units.start(profile(QStringLiteral("km5x0-fbl31")));
    QVERIFY(unit);
    RotavisDriver *driver = m_plugin->driver();
    QSignalSpy discovered(driver, &RotavisDriver::deviceDiscovered);
    // The slot is invoked by name through the meta-object. invokeMethod returns false if no slot
    // with these argument types exists, and that failure fails the row.
    QVERIFY(QMetaObject::invokeMethod(driver, "scanSuccess", Q_ARG(int, kind),
                                      Q_ARG(QString, unit->portPath()),
                                      Q_ARG(QString, QStringLiteral("4B4D080131000000000008C1"))));
    // Runs pending events, so anything the slot posted has happened before the counts are taken.
    QCoreApplication::processEvents();
    QCOMPARE(discovered.count(), 0);
    QVERIFY(driver->findChildren<RotavisDevice *>().isEmpty());
    // Zero requests shows that the driver did not even talk to the unit for an unknown kind.
    QCOMPARE(unit->requestCount(), 0);
}

SERIAL_TEST_MAIN(tst_KM5x0Scan)
#include "tst_km5x0scan.moc"
