/*
 * Tests RotavisDriverConfig, a driver's two-section store in which driver settings and device
 * defaults are each saved to their own file under the driver's folder. Before each test, init()
 * chooses a fresh data location and builds a TestDriver whose store holds one driver setting and
 * two device defaults. Expected file contents are built from the StoreFile header, string and hex
 * helpers and compared byte for byte as hex. The tests cover file paths, saving, loading over the
 * defaults, refusing a file with the wrong magic, clearing, syncing one section at a time, sharing
 * between copies, and the per-device configs derived from the defaults.
 */
#include "datalocation.h"
#include "storefile.h"
#include "testdriver.h"

#include <hexbytes.h>
#include <messagecapture.h>
#include <testhome.h>

#include <QtTest>

using namespace StoreFile;

namespace {

// Used as the device defaults file in both loading tests, which expect "autostore" to read false
// once it has been loaded.
const QByteArray AutostoreOff
        = header(DriverMagic, 1) + string("autostore") + hex("00000001 00 00");

} // namespace

class tst_RotavisDriverConfig : public QObject
{
    Q_OBJECT

public:
    // Runs before the application object exists, so every test uses the folder it sets up.
    static void initMain() { useOwnHomeFolder(); }

private slots:
    void init();

    void dataLocation_data();
    void dataLocation();
    void savesEachSectionToItsFile();
    void emptySectionIsSavedWithCountZero();
    void loadsBothFilesOverTheDefaults();
    void deviceFileIsRefusedWithTheMessage();
    void clearEmptiesBothSections();
    void syncMergesSectionBySection();
    void copiesShareUntilOneChanges();
    void createDeviceConfig_data();
    void createDeviceConfig();
    void deviceFileValueReplacesTheDefault();

private:
    // Writes both driver files under their fixed names, creating the driver folder first because
    // the writes need it to exist.
    void writeDriverFiles(const QByteArray &settings, const QByteArray &defaults);
    // Matches the storage folder of a TestDriver built with its default name.
    QString driverFolder() const { return m_dataLocation + QStringLiteral("/plugin/Tyrlin Plus"); }

    QString m_dataLocation;
    // Replaced in every init(), so no test sees values that another test inserted or loaded.
    QScopedPointer<TestDriver> m_driver;
};

void tst_RotavisDriverConfig::init()
{
    m_dataLocation = freshDataLocation();
    QVERIFY(!m_dataLocation.isEmpty());
    m_driver.reset(new TestDriver);
    RotavisDriverConfig &config = m_driver->config();
    config.insertValue(QStringLiteral("connectAllPorts"), true,
                       RotavisDriverConfig::DriverSettings);
    config.insertValue(QStringLiteral("deviceName"), QStringLiteral("Tyrlin Plus"),
                       RotavisDriverConfig::DeviceDefaults);
    config.insertValue(QStringLiteral("autostore"), true, RotavisDriverConfig::DeviceDefaults);
}

void tst_RotavisDriverConfig::writeDriverFiles(const QByteArray &settings,
                                               const QByteArray &defaults)
{
    QVERIFY(QDir().mkpath(driverFolder()));
    QVERIFY(write(driverFolder() + "/config.rvdata", settings));
    QVERIFY(write(driverFolder() + "/deviceDefaults.rvdata", defaults));
}

void tst_RotavisDriverConfig::dataLocation_data()
{
    QTest::addColumn<QString>("driverName");
    QTest::addColumn<int>("type");
    // The file is only appended to m_dataLocation when it is not empty.
    QTest::addColumn<QString>("file"); // below the data location; empty: no file

    QTest::newRow("driver settings") << "Tyrlin Plus" << int(RotavisDriverConfig::DriverSettings)
                                     << "/plugin/Tyrlin Plus/config.rvdata";
    QTest::newRow("device defaults") << "Tyrlin Plus" << int(RotavisDriverConfig::DeviceDefaults)
                                     << "/plugin/Tyrlin Plus/deviceDefaults.rvdata";
    QTest::newRow("other type") << "Tyrlin Plus" << 2 << QString();
    QTest::newRow("driver without a name")
            << QString() << int(RotavisDriverConfig::DriverSettings) << QString();
}

void tst_RotavisDriverConfig::dataLocation()
{
    QFETCH(QString, driverName);
    QFETCH(int, type);
    QFETCH(QString, file);

    const TestDriver driver(driverName);
    const QString location = driver.config().dataLocation(RotavisDriverConfig::Type(type));
    QCOMPARE(location, file.isEmpty() ? QString() : m_dataLocation + file);
    // A config that belongs to no driver has no file for any type.
    QCOMPARE(RotavisDriverConfig().dataLocation(RotavisDriverConfig::Type(type)), QString());
}

void tst_RotavisDriverConfig::savesEachSectionToItsFile()
{
    QVERIFY(m_driver->config().save());
    const QByteArray settings = read(driverFolder() + "/config.rvdata");
    // The settings file holds one entry, so it is compared whole.
    QCOMPARE(settings.toHex(),
             (header(DriverMagic, 1) + string("connectAllPorts") + hex("00000001 00 01")).toHex());
    const QByteArray defaults = read(driverFolder() + "/deviceDefaults.rvdata");
    // Only the first 12 bytes, the header, are checked here; its count of 2 matches the two device
    // defaults added in init().
    QCOMPARE(defaults.left(12).toHex(), header(DriverMagic, 2).toHex());
}

void tst_RotavisDriverConfig::emptySectionIsSavedWithCountZero()
{
    RotavisDriverConfig &config = m_driver->config();
    config.clear();
    config.insertValue(QStringLiteral("keepAlive"), 500, RotavisDriverConfig::DeviceDefaults);
    QVERIFY(config.save());
    // The settings section is empty after clear(), yet its file is still written, holding just a
    // header with a count of zero.
    QCOMPARE(read(driverFolder() + "/config.rvdata").toHex(), header(DriverMagic, 0).toHex());
}

void tst_RotavisDriverConfig::loadsBothFilesOverTheDefaults()
{
    // portList is new, while the defaults file overwrites autostore. Keys that are only in memory,
    // such as connectAllPorts and deviceName, must survive the load.
    writeDriverFiles(header(DriverMagic, 1) + string("portList")
                             + hex("0000000b 00 00000001 00000008 00630075002e0061"),
                     AutostoreOff);

    RotavisDriverConfig &config = m_driver->config();
    config.load();
    const auto settings = RotavisDriverConfig::DriverSettings;
    const auto defaults = RotavisDriverConfig::DeviceDefaults;
    QCOMPARE(config.value("portList", settings), QVariant(QStringList{"cu.a"}));
    QCOMPARE(config.value("connectAllPorts", settings), QVariant(true));
    QCOMPARE(config.value("autostore", defaults), QVariant(false));
    QCOMPARE(config.value("deviceName", defaults), QVariant(QStringLiteral("Tyrlin Plus")));
    // A key from one section is not visible in the other, so the fallback value comes back.
    QCOMPARE(config.value("autostore", settings, QStringLiteral("absent")),
             QVariant(QStringLiteral("absent")));
    // Entries read from a file count as unchanged.
    QCOMPARE(config.entry("portList", settings).state(), ExValue::Unchanged);
}

void tst_RotavisDriverConfig::deviceFileIsRefusedWithTheMessage()
{
    // The settings file carries the device magic, so it must be refused, while the defaults file
    // beside it still loads.
    writeDriverFiles(header(DeviceMagic, 1) + string("connectAllPorts") + hex("00000001 00 00"),
                     AutostoreOff);
    const QString path = driverFolder() + "/config.rvdata";

    RotavisDriverConfig &config = m_driver->config();
    // Collects the warnings logged while it is alive.
    const MessageCapture messages;
    config.load();
    QCOMPARE(messages.warnings(), QStringList{"Wrong magic when trying to load " + path});
    // The refused file leaves the value held in memory as it was.
    QCOMPARE(config.value("connectAllPorts", RotavisDriverConfig::DriverSettings), QVariant(true));
    QCOMPARE(config.value("autostore", RotavisDriverConfig::DeviceDefaults), QVariant(false));
}

void tst_RotavisDriverConfig::clearEmptiesBothSections()
{
    RotavisDriverConfig &config = m_driver->config();
    config.clear();
    QCOMPARE(config.keys(RotavisDriverConfig::DriverSettings), QStringList());
    QCOMPARE(config.keys(RotavisDriverConfig::DeviceDefaults), QStringList());
}

void tst_RotavisDriverConfig::syncMergesSectionBySection()
{
    RotavisDriverConfig &live = m_driver->config();
    // The copy includes deviceName, so the sync below must leave it as it is.
    RotavisDriverConfig page = live;
    page.setValue("connectAllPorts", false, RotavisDriverConfig::DriverSettings);
    page.setValue("portList", QStringList{"cu.a"}, RotavisDriverConfig::DriverSettings);
    page.setValue("keepAlive", 200, RotavisDriverConfig::DeviceDefaults);
    const ExValue untouched = live.entry("deviceName", RotavisDriverConfig::DeviceDefaults);

    live.sync(page);
    for (const auto type :
         {RotavisDriverConfig::DriverSettings, RotavisDriverConfig::DeviceDefaults}) {
        for (const QString &key : page.keys(type))
            QCOMPARE(live.entry(key, type), page.entry(key, type));
    }
    QCOMPARE(live.entry("deviceName", RotavisDriverConfig::DeviceDefaults), untouched);
    // keepAlive went into DeviceDefaults only, so DriverSettings holds exactly connectAllPorts and
    // portList.
    QCOMPARE(live.keys(RotavisDriverConfig::DriverSettings).size(), 2);
    QVERIFY(!live.keys(RotavisDriverConfig::DriverSettings).contains("keepAlive"));
}

void tst_RotavisDriverConfig::copiesShareUntilOneChanges()
{
    const RotavisDriverConfig &live = m_driver->config();
    RotavisDriverConfig copy = live;
    // Changing the copy splits it from live, which keeps true.
    copy.setValue("connectAllPorts", false, RotavisDriverConfig::DriverSettings);
    RotavisDriverConfig detached = live;
    // After an explicit detach, clear() empties only this copy.
    detached.detach();
    detached.clear();
    QCOMPARE(live.value("connectAllPorts", RotavisDriverConfig::DriverSettings), QVariant(true));
    QCOMPARE(live.keys(RotavisDriverConfig::DeviceDefaults).size(), 2);
    // Copies keep the file location of the store they came from.
    QCOMPARE(copy.dataLocation(RotavisDriverConfig::DriverSettings),
             live.dataLocation(RotavisDriverConfig::DriverSettings));
}

void tst_RotavisDriverConfig::createDeviceConfig_data()
{
    QTest::addColumn<QString>("uniqueIdentifier");
    QTest::addColumn<QString>("file"); // below the driver folder; empty: no file

    QTest::newRow("unit") << "0123456789ABCDEF01234567"
                          << "/devices/0123456789ABCDEF01234567.rvdata";
    // An empty identifier, or one that could leave the devices folder, gives no file path, yet the
    // config is still built from the defaults.
    QTest::newRow("empty identifier") << QString() << QString();
    QTest::newRow("identifier with a separator") << "../config" << QString();
    QTest::newRow("parent folder") << ".." << QString();
}

void tst_RotavisDriverConfig::createDeviceConfig()
{
    QFETCH(QString, uniqueIdentifier);
    QFETCH(QString, file);

    const RotavisDeviceConfig config = m_driver->config().createDeviceConfig(uniqueIdentifier);
    QCOMPARE(config.uniqueIdentifier(), uniqueIdentifier);
    QCOMPARE(config.filePath(), file.isEmpty() ? QString() : driverFolder() + file);
    // A device config starts with the DeviceDefaults only, marked unchanged; driver settings are
    // never copied in.
    QCOMPARE(config.value("deviceName"), QVariant(QStringLiteral("Tyrlin Plus")));
    QCOMPARE(config.value("autostore"), QVariant(true));
    QCOMPARE(config.keys().size(), 2);
    QCOMPARE(config.entry("autostore").state(), ExValue::Unchanged);
    QVERIFY(!config.keys().contains("connectAllPorts"));
}

void tst_RotavisDriverConfig::deviceFileValueReplacesTheDefault()
{
    // storagePath also creates the devices folder, where per-device files are named after their
    // identifier.
    const QString folder = m_driver->storagePath("/devices");
    QVERIFY(!folder.isEmpty());
    QVERIFY(write(folder + "/UNIT.rvdata",
                  header(DeviceMagic, 1) + string("deviceName")
                          + hex("0000000a 00 00000008 004c006500660074")));
    const RotavisDeviceConfig config = m_driver->config().createDeviceConfig("UNIT");
    // The value from the device file replaces the default, and defaults the file does not hold
    // stay.
    QCOMPARE(config.value("deviceName"), QVariant(QStringLiteral("Left")));
    QCOMPARE(config.value("autostore"), QVariant(true));
}

QTEST_GUILESS_MAIN(tst_RotavisDriverConfig)
#include "tst_rotavisdriverconfig.moc"
