/*
 * Tests RotavisDriver through the shared TestDriver and a ScanningDriver subclass that queues its
 * scan results the way a real scan must. Before each test, init() picks a fresh data location, and
 * the test then builds its own driver, so files and settings never carry over between tests. The
 * checks cover the driver's fixed identity, how storage paths are built and created, the
 * translator list, the borrowed configuration widget, and how long the scanning flag stays set.
 * They also cover the signals and deferred deletion on adding and removing devices, and how config
 * snapshots and syncConfig behave, including while another thread reads them.
 */
#include "datalocation.h"
#include "testdriver.h"

#include <testhome.h>

#include <QPointer>
#include <QSignalSpy>
#include <QThread>
#include <QWidget>
#include <QtTest>

// A driver whose scan follows the contract: flag set directly, results and the end queued.
class ScanningDriver : public TestDriver
{
    Q_OBJECT

public:
    using TestDriver::TestDriver;

    // Filled only by scanSuccess, which runs when the queued call reaches the driver's thread; the
    // test checks it is still empty right after the scan thread has finished.
    QStringList found;

public slots:
    // startScan sets the flag at once on the calling thread. The two queued calls are posted to
    // the driver's own thread in this order, so scanSuccess always runs before stopScan clears the
    // flag, and neither runs until that thread handles events.
    void scan() override
    {
        startScan();
        // Called by name, so scanSuccess must stay a slot; a misspelt name makes the call fail at
        // run time, not at compile time.
        QMetaObject::invokeMethod(this, "scanSuccess", Qt::QueuedConnection,
                                  Q_ARG(QString, QStringLiteral("cu.rvsim-gen4")));
        QMetaObject::invokeMethod(this, "stopScan", Qt::QueuedConnection);
    }

protected slots:
    void scanSuccess(const QString &port)
    {
        // QVERIFY outside a test function only returns from this slot, so on failure the port is
        // not appended and the later QCOMPARE on found reports it.
        QVERIFY(isScanning());
        found.append(port);
    }
};

class tst_RotavisDriver : public QObject
{
    Q_OBJECT

public:
    // Qt Test runs initMain before it builds the application object, so the home folder is already
    // in place for every test.
    static void initMain() { useOwnHomeFolder(); }

private slots:
    void init();

    void identity();
    void storagePath_data();
    void storagePath();
    void storagePathWithoutAName();
    void translatorFiles();
    void configurationWidgetIsBorrowed();
    void scanningUntilTheQueuedStopRan();
    void addDevice();
    void removeListedDevice();
    void removeUnlistedDevice();
    void snapshotIsACopy();
    void syncConfigMergesIntoTheLiveStore();
    void snapshotsWhileTheSettingsAreSaved();

private:
    QString m_dataLocation;
};

// Runs before every test function and every data row, so each one writes into an untouched folder.
void tst_RotavisDriver::init()
{
    m_dataLocation = freshDataLocation();
    QVERIFY(!m_dataLocation.isEmpty());
}

void tst_RotavisDriver::identity()
{
    // Comparing cache keys below shows the driver hands back this same icon, not just one that
    // looks alike.
    const QIcon icon(QPixmap(4, 4));
    const RotavisDriver driver(QStringLiteral("Tyrlin Plus"),
                               QStringLiteral("Rotavis Tyrlin Plus Plugin"),
                               QStringLiteral("(c) maker"), icon);
    QCOMPARE(driver.name(), QStringLiteral("Tyrlin Plus"));
    QCOMPARE(driver.description(), QStringLiteral("Rotavis Tyrlin Plus Plugin"));
    QCOMPARE(driver.legalCopyright(), QStringLiteral("(c) maker"));
    QCOMPARE(driver.icon().cacheKey(), icon.cacheKey());
    QVERIFY(!driver.isScanning());
    QCOMPARE(driver.configurationWidget(), nullptr);
    QCOMPARE(driver.translatorFiles(), QStringList());
    QCOMPARE(driver.config().keys(RotavisDriverConfig::DriverSettings), QStringList());
}

void tst_RotavisDriver::storagePath_data()
{
    QTest::addColumn<QString>("subFolder");
    // Expected result, appended to m_dataLocation; every row assumes TestDriver's default name
    // "Tyrlin Plus".
    QTest::addColumn<QString>("folder"); // below the data location

    QTest::newRow("leading separator") << "/devices"
                                       << "/plugin/Tyrlin Plus/devices";
    QTest::newRow("plain") << "devices"
                           << "/plugin/Tyrlin Plus/devices";
    QTest::newRow("driver folder") << QString() << "/plugin/Tyrlin Plus";
    // Separators are normalised: "a//b/" becomes ".../a/b", and an empty sub-folder gives the
    // driver folder itself.
    QTest::newRow("doubled and trailing separators") << "a//b/"
                                                     << "/plugin/Tyrlin Plus/a/b";
}

void tst_RotavisDriver::storagePath()
{
    QFETCH(QString, subFolder);
    QFETCH(QString, folder);

    const TestDriver driver;
    QCOMPARE(driver.storagePath(subFolder), m_dataLocation + folder);
    // storagePath also creates the folder it returns.
    QVERIFY(QFileInfo(m_dataLocation + folder).isDir());
}

void tst_RotavisDriver::storagePathWithoutAName()
{
    // Braces, because parentheses around QString() would declare a function, not a driver.
    const TestDriver driver{QString()};
    QCOMPARE(driver.storagePath(QStringLiteral("/devices")), QString());
    // Without a name, no path is returned and no plugin folder is created.
    QVERIFY(!QFileInfo::exists(m_dataLocation + "/plugin"));
}

void tst_RotavisDriver::translatorFiles()
{
    TestDriver driver;
    driver.addTranslatorFile(QStringLiteral(":/TYPlus/translations/tyrlinplus_"));
    driver.addTranslatorFile(QStringLiteral(":/TYPlus/translations/zvplugin_"));
    // Exact duplicates are dropped, the first insertion order is kept, and the comparison is
    // case-sensitive, so "ZVplugin_" still counts as new.
    driver.addTranslatorFile(QStringLiteral(":/TYPlus/translations/tyrlinplus_"));
    driver.addTranslatorFile(QStringLiteral(":/TYPlus/translations/ZVplugin_"));
    QCOMPARE(driver.translatorFiles(),
             QStringList({":/TYPlus/translations/tyrlinplus_", ":/TYPlus/translations/zvplugin_",
                          ":/TYPlus/translations/ZVplugin_"}));
}

void tst_RotavisDriver::configurationWidgetIsBorrowed()
{
    // QPointer turns null if the driver deletes the widget, which lets the test show that the
    // driver only borrows it.
    QPointer<QWidget> page = new QWidget;
    {
        TestDriver driver;
        driver.setConfigurationWidget(page);
        QCOMPARE(driver.configurationWidget(), page.data());
    }
    QVERIFY(page);
    delete page;
}

void tst_RotavisDriver::scanningUntilTheQueuedStopRan()
{
    ScanningDriver driver;
    QScopedPointer<QThread> scanThread(QThread::create([&driver] { driver.scan(); }));
    scanThread->start();
    // Waits for the thread so the checks below see the state after scan() has returned but before
    // the main thread has handled any event.
    QVERIFY(scanThread->wait(5000));

    QVERIFY(driver.isScanning());
    QVERIFY(driver.found.isEmpty());
    // QTRY_VERIFY spins the event loop, which runs the queued scanSuccess and then stopScan.
    QTRY_VERIFY(!driver.isScanning());
    QCOMPARE(driver.found, QStringList{"cu.rvsim-gen4"});
}

void tst_RotavisDriver::addDevice()
{
    TestDriver driver;
    QSignalSpy discovered(&driver, &RotavisDriver::deviceDiscovered);
    // A null device is ignored and emits nothing.
    driver.addDevice(nullptr);
    QCOMPARE(discovered.count(), 0);

    auto *device = new TestDevice(&driver, QStringLiteral("A"));
    driver.addDevice(device);
    QCOMPARE(discovered.count(), 1);
    QCOMPARE(discovered.at(0).at(0).value<QObject *>(), device);
}

void tst_RotavisDriver::removeListedDevice()
{
    TestDriver driver;
    QPointer<TestDevice> device = new TestDevice(&driver, QStringLiteral("A"));
    driver.addDevice(device);
    // The same device is added twice on purpose.
    driver.addDevice(device);
    QSignalSpy lost(&driver, &RotavisDriver::deviceLost);

    // Driver and caller share a thread, so the call by name runs directly and deviceLost can be
    // counted at once.
    QMetaObject::invokeMethod(&driver, "removeDevice", Q_ARG(RotavisDevice *, device));
    QCOMPARE(lost.count(), 1);
    QCOMPARE(lost.at(0).at(0).value<QObject *>(), device.data());
    QVERIFY(device); // deleted once the event has been handled
    QMetaObject::invokeMethod(&driver, "removeDevice", Q_ARG(RotavisDevice *, device));
    // A second removal finds nothing listed and emits nothing.
    QCOMPARE(lost.count(), 1); // every occurrence went with the first removal
    QTRY_VERIFY(!device);
}

void tst_RotavisDriver::removeUnlistedDevice()
{
    TestDriver driver;
    QPointer<TestDevice> device = new TestDevice(&driver, QStringLiteral("A"));
    QSignalSpy lost(&driver, &RotavisDriver::deviceLost);
    // Neither null nor an unlisted device emits deviceLost, yet the unlisted device is still
    // deleted later, as QTRY_VERIFY shows.
    QMetaObject::invokeMethod(&driver, "removeDevice", Q_ARG(RotavisDevice *, nullptr));
    QMetaObject::invokeMethod(&driver, "removeDevice", Q_ARG(RotavisDevice *, device));
    QCOMPARE(lost.count(), 0);
    QTRY_VERIFY(!device);
}

void tst_RotavisDriver::snapshotIsACopy()
{
    TestDriver driver;
    driver.config().insertValue("connectAllPorts", true, RotavisDriverConfig::DriverSettings);
    // Taken before the sync, so it must keep the old value.
    const RotavisDriverConfig snapshot = driver.configSnapshot();

    RotavisDriverConfig page = driver.config();
    page.setValue("connectAllPorts", false, RotavisDriverConfig::DriverSettings);
    // Changes reach the live store only through syncConfig; editing a copy alone leaves it as it
    // was.
    driver.syncConfig(page);
    QCOMPARE(snapshot.value("connectAllPorts", RotavisDriverConfig::DriverSettings),
             QVariant(true));
    QCOMPARE(driver.configSnapshot().value("connectAllPorts", RotavisDriverConfig::DriverSettings),
             QVariant(false));
}

void tst_RotavisDriver::syncConfigMergesIntoTheLiveStore()
{
    TestDriver driver;
    // Only the live store holds this default; the sync below must not drop it.
    driver.config().insertValue("deviceName", "Tyrlin Plus", RotavisDriverConfig::DeviceDefaults);
    RotavisDriverConfig page = driver.config();
    page.setValue("portList", QStringList{"cu.a"}, RotavisDriverConfig::DriverSettings);
    driver.syncConfig(page);
    QCOMPARE(driver.config().entry("portList", RotavisDriverConfig::DriverSettings),
             page.entry("portList", RotavisDriverConfig::DriverSettings));
    QCOMPARE(driver.config().value("deviceName", RotavisDriverConfig::DeviceDefaults),
             QVariant("Tyrlin Plus"));
}

// A scan thread reads its copies while the main thread merges and saves; each copy holds either
// the old or the new pair of settings, never one of each.
void tst_RotavisDriver::snapshotsWhileTheSettingsAreSaved()
{
    TestDriver driver;
    driver.config().insertValue("connectAllPorts", true, RotavisDriverConfig::DriverSettings);
    driver.config().insertValue("portList", QStringList{}, RotavisDriverConfig::DriverSettings);

    // Both threads touch these, so they are atomic.
    std::atomic_bool stop{false};
    std::atomic_int mixed{0};
    QScopedPointer<QThread> scanThread(QThread::create([&] {
        while (!stop) {
            const RotavisDriverConfig settings = driver.configSnapshot();
            const bool all = settings.value("connectAllPorts", RotavisDriverConfig::DriverSettings)
                                     .toBool();
            const QStringList list = settings.value("portList", RotavisDriverConfig::DriverSettings)
                                             .toStringList();
            // Only two pairs are consistent: true with an empty list, or false with {"cu.a"}. For
            // example, true with {"cu.a"} gives all == !list.isEmpty() == true and counts as
            // mixed.
            if (all == !list.isEmpty())
                ++mixed;
        }
    }));
    scanThread->start();
    for (int i = 0; i < 2000; ++i) {
        RotavisDriverConfig page = driver.configSnapshot();
        // Even rounds write false with {"cu.a"} and odd rounds write true with an empty list, so
        // every sync flips both values together.
        const bool all = i % 2;
        page.setValue("connectAllPorts", all, RotavisDriverConfig::DriverSettings);
        page.setValue("portList", all ? QStringList{} : QStringList{"cu.a"},
                      RotavisDriverConfig::DriverSettings);
        driver.syncConfig(page);
    }
    stop = true;
    QVERIFY(scanThread->wait(5000));
    QCOMPARE(mixed.load(), 0);
}

QTEST_MAIN(tst_RotavisDriver)
#include "tst_rotavisdriver.moc"
