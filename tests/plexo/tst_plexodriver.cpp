/*
 * Tests the driver's port filter, its loading through the plug-in interface, scans against
 * simulated adapters, and its settings page and stored settings. init empties the app data folder
 * so each test starts with no stored settings. linkAdapters starts adapters in a temporary folder
 * and lists their ports in ROTAVIS_EXTRA_PORTS, which cleanup clears. scanOnce runs a scan from a
 * thread of its own, and the adapters' request logs show which ports a scan probed.
 */
#include "driverconfigurationwidget.h"
#include "plexodriver.h"
#include "plexotestsupport.h"
#include "testpaths.h"
#include "widgettestcase.h"

#include <rotavisdriverfactory.h>
#include <serialportlist.h>

#include <QListWidget>
#include <QPluginLoader>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

// An invalid connectAll leaves the key out, which the "choice stored blank" row relies on. The
// port list is always written, even when empty.
RotavisDriverConfig settings(const QVariant &connectAll, const QStringList &ports)
{
    RotavisDriverConfig config;
    if (connectAll.isValid())
        config.insertValue(QStringLiteral("connectAllPorts"), connectAll,
                           RotavisDriverConfig::DriverSettings);
    config.insertValue(QStringLiteral("portList"), ports, RotavisDriverConfig::DriverSettings);
    return config;
}

// Runs the driver's scan in a thread of its own, as the host's scan thread does, and waits
// until the scanning flag is cleared.
bool scanOnce(RotavisDriver *driver)
{
    // The scan blocks its own thread while the main thread waits in qWaitFor. qWaitFor keeps
    // processing events, so work the scan hands to the main thread can still run.
    QThread *thread = QThread::create([driver] { driver->scan(); });
    thread->start();
    const bool finished = QTest::qWaitFor([thread] { return thread->isFinished(); }, 20000);
    delete thread;
    // Both must hold: the thread ended within 20 s, and the scanning flag cleared within 2 s after
    // that.
    return finished && QTest::qWaitFor([driver] { return !driver->isScanning(); }, 2000);
}

} // namespace

// The driver: its port filter, the plug-in loaded by its interface, scans against simulated
// adapters, and its settings page.
class tst_PlexoDriver : public WidgetTestCase
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void portFilter_data();
    void portFilter();
    void pluginLoadsByItsInterface();
    void scanFindsEachAdapterOnce();
    void scanOfNoSelectedPortsProbesNothing();
    void settingsSavedDuringAScanHoldForItsNextPorts();
    void settingsPageShowsTheStore();
    void settingsPageKeepsAbsentPorts();
    void settingsNeverShownAreKept();
    void otherKindCreatesNothing();

private:
    void linkAdapters(int count);

    // The temporary folder holds the adapters' port links for the life of the test object, so
    // their paths stay valid across tests.
    QTemporaryDir m_links;
    QList<std::shared_ptr<SimulatedPlexo>> m_adapters;
};

void tst_PlexoDriver::init()
{
    // Settings saved by one test must not reach the next, so the folder is removed before each
    // test.
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
}

void tst_PlexoDriver::cleanup()
{
    m_adapters.clear();
    // Clearing the variable means later tests see no extra ports unless they link their own.
    qunsetenv("ROTAVIS_EXTRA_PORTS");
}

void tst_PlexoDriver::linkAdapters(int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        SimPlexoProfile profile = plexoTestProfile();
        // Each adapter gets its index as the last serial byte, so adapter 0 ends in 00 and adapter
        // 1 in 01; the expected identifiers below depend on this.
        profile.serial[11] = char(i);
        auto adapter = std::make_shared<SimulatedPlexo>(profile);
        QVERIFY(adapter->start(m_links.path(), QStringLiteral("plexo%1").arg(i)));
        paths << adapter->portPath();
        m_adapters << adapter;
    }
    // The paths are joined with ':' into the variable through which the scans below reach the
    // adapters.
    qputenv("ROTAVIS_EXTRA_PORTS", paths.join(QLatin1Char(':')).toLocal8Bit());
}

void tst_PlexoDriver::portFilter_data()
{
    QTest::addColumn<QVariant>("connectAll");
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("probed");

    // The unset QVariant leaves connectAllPorts out of the config entirely.
    const QVariant on(true), off(false), unset;
    const QString usb = QStringLiteral("cu.usbserial-A1");
    // The rows show the rule. With connectAllPorts on, a port is probed unless it is listed, its
    // name starts with "tty.", or its name or description contains Bluetooth in any case. With the
    // setting off or missing, only listed ports are probed, so an empty list probes nothing.
    // Matching against the list is case-sensitive here.
    QTest::newRow("all ports") << on << QStringList() << usb << "" << true;
    QTest::newRow("call-in device") << on << QStringList() << "tty.usbserial-A1"
                                    << "" << false;
    QTest::newRow("bluetooth port") << on << QStringList() << "cu.Bluetooth-Incoming-Port"
                                    << "" << false;
    QTest::newRow("bluetooth description")
            << on << QStringList() << usb << "My BlueTooth modem" << false;
    QTest::newRow("listed, all ports") << on << QStringList{usb} << usb << "" << false;
    QTest::newRow("listed, only selected") << off << QStringList{usb} << usb << "" << true;
    QTest::newRow("not listed, only selected")
            << off << QStringList{"cu.other"} << usb << "" << false;
    QTest::newRow("only selected, empty list") << off << QStringList() << usb << "" << false;
    QTest::newRow("choice stored blank") << unset << QStringList{usb} << usb << "" << true;
    QTest::newRow("list is case-sensitive")
            << on << QStringList{"CU.USBSERIAL-A1"} << usb << "" << true;
    QTest::newRow("linux usb adapter") << on << QStringList() << "ttyUSB0"
                                       << "" << true;
}

void tst_PlexoDriver::portFilter()
{
    QFETCH(QVariant, connectAll);
    QFETCH(QStringList, list);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(bool, probed);
    const SerialPortFilter filter = PlexoDriver::portFilter(settings(connectAll, list));
    // The port is described by its name, the /dev path built from it, and its description.
    QCOMPARE(filter.accepts({name, QLatin1String("/dev/") + name, description}), probed);
}

void tst_PlexoDriver::pluginLoadsByItsInterface()
{
    // The metadata is checked before instance() loads the plug-in. A second instance() call
    // returns the same factory object.
    QPluginLoader loader(buildPath(QStringLiteral(PLEXO_PLUGIN)));
    QCOMPARE(loader.metaData().value(QStringLiteral("IID")).toString(),
             QStringLiteral(RotavisDriverFactory_iid));
    QCOMPARE(loader.metaData().value(QStringLiteral("className")).toString(),
             QStringLiteral("PlexoDriverFactory"));
    QVERIFY(loader.metaData().value(QStringLiteral("MetaData")).toObject().isEmpty());
    auto *factory = qobject_cast<RotavisDriverFactory *>(loader.instance());
    QVERIFY2(factory, qPrintable(loader.errorString()));
    QCOMPARE(loader.instance(), factory);

    // The ports are linked before the driver exists. The adapter started as plexo0 with last
    // serial byte 00 shows up as cu.plexo0, with the identifier ending in 00.
    linkAdapters(1);
    RotavisDriver *driver = factory->create();
    QCOMPARE(driver->parent(), factory);
    QCOMPARE(driver->name(), QStringLiteral("Plexo"));
    QCOMPARE(driver->description(), QStringLiteral("Rotavis Plexo Plugin"));
    QVERIFY(driver->configurationWidget());
    QCOMPARE(driver->translatorFiles(), QStringList{":/Plexo/translations/plexo_"});
    QSignalSpy discovered(driver, &RotavisDriver::deviceDiscovered);
    QVERIFY(scanOnce(driver));
    QCOMPARE(discovered.size(), 1);
    auto *device = qobject_cast<RotavisDevice *>(discovered.first().first().value<QObject *>());
    QVERIFY(device);
    // The port's short name, not its path.
    QCOMPARE(device->description(),
             QStringLiteral("Plexo on cu.plexo0 - 50584F0011223344556677%1").arg("00"));
    delete driver;
}

void tst_PlexoDriver::scanFindsEachAdapterOnce()
{
    linkAdapters(2);
    PlexoDriver driver;
    QSignalSpy discovered(&driver, &RotavisDriver::deviceDiscovered);
    // Two linked adapters give two devices with different identifiers and separate config files.
    QVERIFY(scanOnce(&driver));
    QCOMPARE(discovered.size(), 2);
    QStringList uids, files;
    for (const QList<QVariant> &arguments : discovered) {
        auto *device = qobject_cast<Plexo *>(arguments.first().value<QObject *>());
        uids << device->uniqueIdentifier();
        files << device->config().filePath();
    }
    uids.sort();
    QCOMPARE(uids, (QStringList{PlexoTestUid.left(22) + "00", PlexoTestUid.left(22) + "01"}));
    QVERIFY(files.at(0) != files.at(1));

    // The devices hold their ports: a second scan probes neither.
    for (const auto &adapter : m_adapters)
        adapter->clearRequests();
    QVERIFY(scanOnce(&driver));
    QCOMPARE(discovered.size(), 2);
    // The wait lets late requests arrive before the logs are read.
    QTest::qWait(100);
    for (const auto &adapter : m_adapters) {
        for (const SimPlexoRequest &request : adapter->requests())
            QVERIFY(request.pieceTimesMs.size() == 1); // only keep-alive reads, one at a time
    }
}

void tst_PlexoDriver::scanOfNoSelectedPortsProbesNothing()
{
    linkAdapters(1);
    PlexoDriver driver;
    // Only selected ports, with no port list stored, means nothing to select: no request reaches
    // the adapter and no device appears.
    driver.config().setValue(QStringLiteral("connectAllPorts"), false,
                             RotavisDriverConfig::DriverSettings);
    QSignalSpy discovered(&driver, &RotavisDriver::deviceDiscovered);
    QVERIFY(scanOnce(&driver));
    QTest::qWait(100);
    QCOMPARE(discovered.size(), 0);
    QCOMPARE(m_adapters.first()->requests().size(), 0);
}

void tst_PlexoDriver::settingsSavedDuringAScanHoldForItsNextPorts()
{
    linkAdapters(2);
    // The scan waits on the first adapter while the user saves "only cu.plexo0".
    m_adapters.first()->addFault(SimFault(SimFault::NoAnswer).times(-1));
    PlexoDriver driver;
    QThread *scan = QThread::create([&driver] { driver.scan(); });
    scan->start();
    // The settings are changed only once the scan has reached the first adapter, so the save
    // happens mid-scan.
    QTRY_VERIFY(!m_adapters.first()->requests().isEmpty());
    QWidget *page = driver.configurationWidget();
    page->show();
    // This selects "only selected ports" with just cu.plexo0 checked. After the scan ends, the
    // second adapter must have had no request, showing the saved settings applied to the ports
    // scanned after the save.
    page->findChild<QRadioButton *>(QStringLiteral("rbConnectOnNoPort"))->click();
    auto *ports = page->findChild<QListWidget *>(QStringLiteral("listPorts"));
    for (int row = 0; row < ports->count(); ++row)
        ports->item(row)->setCheckState(ports->item(row)->text() == QLatin1String("cu.plexo0")
                                                ? Qt::Checked
                                                : Qt::Unchecked);
    driver.saveConfiguration();

    QVERIFY(QTest::qWaitFor([scan] { return scan->isFinished(); }, 20000));
    delete scan;
    QCOMPARE(m_adapters.at(1)->requests().size(), 0);
}

void tst_PlexoDriver::settingsPageShowsTheStore()
{
    linkAdapters(1);
    PlexoDriver driver;
    auto *page = qobject_cast<DriverConfigurationWidget *>(driver.configurationWidget());
    QVERIFY(page);
    auto *everyPort = page->findChild<QRadioButton *>(QStringLiteral("rbConnectOnEveryPort"));
    auto *selected = page->findChild<QRadioButton *>(QStringLiteral("rbConnectOnNoPort"));
    // With no stored settings, the page starts on every port. The saved choice must survive a
    // fresh driver, both on its page and as a false connectAllPorts.
    QVERIFY(everyPort->isChecked());

    selected->setChecked(true);
    driver.saveConfiguration();
    PlexoDriver restarted;
    auto *again = restarted.configurationWidget();
    again->show();
    QVERIFY(again->findChild<QRadioButton *>(QStringLiteral("rbConnectOnNoPort"))->isChecked());
    QVERIFY(!restarted.config()
                     .value(QStringLiteral("connectAllPorts"), RotavisDriverConfig::DriverSettings)
                     .toBool());
}

void tst_PlexoDriver::settingsPageKeepsAbsentPorts()
{
    linkAdapters(1);
    PlexoDriver driver;
    // The stored list holds an upper-case name for a present port and a port that is gone. The
    // gone port stays as the last row, checked but disabled, while the present port is matched
    // without regard to case.
    driver.config().setValue(QStringLiteral("portList"), QStringList{"CU.PLEXO0", "cu.gone"},
                             RotavisDriverConfig::DriverSettings);
    QWidget *page = driver.configurationWidget();
    page->show();
    auto *list = page->findChild<QListWidget *>(QStringLiteral("listPorts"));
    const int last = list->count() - 1;
    QCOMPARE(list->item(last)->text(), QStringLiteral("cu.gone"));
    QCOMPARE(list->item(last)->checkState(), Qt::Checked);
    QVERIFY(!(list->item(last)->flags() & Qt::ItemIsEnabled));
    const QList<QListWidgetItem *> present
            = list->findItems(QStringLiteral("cu.plexo0"), Qt::MatchExactly);
    QCOMPARE(present.size(), 1);
    QCOMPARE(present.first()->checkState(), Qt::Checked); // matched without regard to case

    present.first()->setCheckState(Qt::Unchecked);
    // Refresh rebuilds the checks from the stored settings, so an unchecked box that was not saved
    // comes back checked.
    page->findChild<QPushButton *>(QStringLiteral("btnRefreshPortList"))->click();
    QCOMPARE(list->findItems(QStringLiteral("cu.plexo0"), Qt::MatchExactly).first()->checkState(),
             Qt::Checked);
    list->findItems(QStringLiteral("cu.plexo0"), Qt::MatchExactly)
            .first()
            ->setCheckState(Qt::Unchecked);
    // After unchecking the present port and saving, only the absent entry is stored. Absent ports
    // survive a save, while present ports follow their boxes.
    driver.saveConfiguration();
    QCOMPARE(driver.config()
                     .value(QStringLiteral("portList"), RotavisDriverConfig::DriverSettings)
                     .toStringList(),
             QStringList{"cu.gone"});
}

void tst_PlexoDriver::settingsNeverShownAreKept()
{
    {
        PlexoDriver driver;
        driver.config().setValue(QStringLiteral("connectAllPorts"), false,
                                 RotavisDriverConfig::DriverSettings);
        driver.config().setValue(QStringLiteral("portList"), QStringList{"cu.kept"},
                                 RotavisDriverConfig::DriverSettings);
        QVERIFY(driver.config().save());
    }
    PlexoDriver driver;
    // Saving while the page was never shown must leave both stored values as they were, as the
    // restarted driver reads back.
    driver.saveConfiguration(); // the page was never shown
    PlexoDriver restarted;
    // "Only use selected ports" carries no "useAll": stored as an empty value, read as false.
    QVERIFY(!restarted.config()
                     .value(QStringLiteral("connectAllPorts"), RotavisDriverConfig::DriverSettings,
                            true)
                     .toBool());
    QCOMPARE(restarted.config()
                     .value(QStringLiteral("portList"), RotavisDriverConfig::DriverSettings)
                     .toStringList(),
             QStringList{"cu.kept"});
}

void tst_PlexoDriver::otherKindCreatesNothing()
{
    linkAdapters(1);
    PlexoDriver driver;
    QSignalSpy discovered(&driver, &RotavisDriver::deviceDiscovered);
    // Kind 2, unlike the 1 that the fixture passes, makes no device and sends no request to the
    // adapter.
    QMetaObject::invokeMethod(&driver, "scanSuccess", Q_ARG(int, 2),
                              Q_ARG(QString, m_adapters.first()->portPath()),
                              Q_ARG(QString, PlexoTestUid));
    QTest::qWait(100);
    QCOMPARE(discovered.size(), 0);
    QCOMPARE(m_adapters.first()->requests().size(), 0);
}

QTEST_MAIN(tst_PlexoDriver)
#include "tst_plexodriver.moc"
