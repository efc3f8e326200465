/*
 * Checks the plugin manager against a folder of test drivers. Start loads the valid drivers into a
 * driver model in name order and registers a translation prefix per driver with the preferences;
 * stop unloads them; a missing folder leaves a manager that is started but empty. The loaded
 * drivers are then driven through slots invoked by name, so that announcing and losing devices can
 * be checked against the device model's rows, roles and signals. Scans run in turn and are timed
 * with QTRY and signal spies. Each test gets a fresh Preferences and manager from init, and
 * cleanup stops the manager before deleting it.
 */
#include "hosttest.h"
#include "messagecapture.h"
#include "plugindicts.h"
#include "pluginmanager.h"
#include "preferences.h"
#include "testpaths.h"

#include <rotavisdevice.h>
#include <rotavisdriver.h>

#include <QLoggingCategory>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QWidget>

namespace {
// The test drivers answer to their slots by name.
void announce(QObject *driver, const QString &id, const QString &name,
              const QString &description = QString())
{
    // QVERIFY returns only from this helper, so a failed invocation marks the test failed but the
    // caller keeps running. The description always travels as a third argument, so the call
    // matches the slot's three-string signature even when it is empty.
    QVERIFY(QMetaObject::invokeMethod(driver, "announce", Q_ARG(QString, id), Q_ARG(QString, name),
                                      Q_ARG(QString, description)));
}

void lose(QObject *driver, const QString &id)
{
    QVERIFY(QMetaObject::invokeMethod(driver, "lose", Q_ARG(QString, id)));
}

void holdScans(QObject *driver, bool hold)
{
    // While the hold is on, a driver's started scan stays open and its results are not delivered.
    // The scan-order tests use this to keep one driver busy.
    QVERIFY(QMetaObject::invokeMethod(driver, "setHoldScans", Q_ARG(bool, hold)));
}
} // namespace

// The ends of the drivers' scans, in the order the main thread saw them.
class ScanLog : public QObject
{
    Q_OBJECT

public:
    // drivers and threads grow together, so the same index names one scan's driver and the thread
    // it reported.
    QStringList drivers;
    QStringList threads;

public slots:
    // When the signal is emitted from another thread the call is queued, so the lists keep the
    // order in which the main thread handled the results.
    void record(const QString &driver, const QString &thread)
    {
        drivers << driver;
        threads << thread;
    }
};

class tst_PluginManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadsDriversInNameOrder();
    void skipsWhatIsNoDriver();
    void missingFolder();
    void nextDriver_data();
    void nextDriver();
    void scansDriversInTurn();
    void skipsTicksWhileScanning();
    void deviceList();
    void firstDeviceSignal();
    void nameAndWidgetChange();
    void unknownDeviceLost();
    void stopWaitsForLastScan();
    void stopEmptiesDeviceList();
    void restartLoadsAgain();

private:
    RotavisDriver *driver(const QString &name) const;

    // Created afresh in init and deleted in cleanup. The manager keeps this pointer, so it is
    // deleted after the manager.
    Preferences *m_preferences = nullptr;
    PluginManager *m_manager = nullptr;
};

void tst_PluginManager::initTestCase()
{
    // Debug output of the host's logging category is switched on for the whole run, so message
    // captures also see its debug lines.
    QLoggingCategory::setFilterRules(QStringLiteral("rotavis.host.debug=true"));
}

void tst_PluginManager::init()
{
    m_preferences = new Preferences;
    // The second argument stays null in every test here; the drivers folder is the built
    // HOST_TEST_DRIVERS path.
    m_manager = new PluginManager(m_preferences, nullptr,
                                  buildPath(QStringLiteral(HOST_TEST_DRIVERS)));
}

void tst_PluginManager::cleanup()
{
    // Stopping first unloads the drivers and their devices while the preferences the manager
    // points at are still alive.
    m_manager->stop(false);
    delete m_manager;
    delete m_preferences;
}

RotavisDriver *tst_PluginManager::driver(const QString &name) const
{
    // The list is fetched anew on each call, so a lookup after a stop and restart finds the new
    // driver objects. nullptr means no loaded driver has that name.
    const QList<RotavisDriver *> drivers = m_manager->drivers();
    for (RotavisDriver *driver : drivers) {
        if (driver->name() == name)
            return driver;
    }
    return nullptr;
}

void tst_PluginManager::loadsDriversInNameOrder()
{
    // The spy is made before start so the inserts done while loading are counted. Two signals for
    // two rows mean one insert per driver.
    QSignalSpy inserted(m_manager->driverView(), &QAbstractItemModel::rowsInserted);
    m_manager->start();
    QVERIFY(m_manager->isStarted());

    QAbstractListModel *drivers = m_manager->driverView();
    QCOMPARE(drivers->rowCount(), 2);
    QCOMPARE(inserted.count(), 2);
    QCOMPARE(drivers->index(0).data().toString(), QStringLiteral("A"));
    QCOMPARE(drivers->index(1).data().toString(), QStringLiteral("B"));
    // The test drivers carry no icon, so the decoration role is empty. Row 2 lies past the end and
    // yields an invalid QVariant.
    QVERIFY(!drivers->index(0).data(Qt::DecorationRole).isValid());
    QVERIFY(!drivers->index(2).data().isValid());

    // The user role carries the driver's settings page, and only A has one. configurationWidget
    // gives the same page for row 0, and null for B and for the out-of-range row 2.
    auto *settingsPage = drivers->index(0).data(Qt::UserRole).value<QWidget *>();
    QVERIFY(settingsPage);
    QCOMPARE(settingsPage->objectName(), QStringLiteral("settings_A"));
    QCOMPARE(static_cast<PluginDict *>(drivers)->configurationWidget(0), settingsPage);
    QVERIFY(!static_cast<PluginDict *>(drivers)->configurationWidget(1));
    QVERIFY(!static_cast<PluginDict *>(drivers)->configurationWidget(2));

    // Each loaded driver adds its own prefix to the preferences while it loads.
    const QStringList prefixes = m_preferences->translatorFiles();
    QVERIFY(prefixes.contains(QStringLiteral(":/A/translations/hostdriver_")));
    QVERIFY(prefixes.contains(QStringLiteral(":/B/translations/hostdriver_")));
}

void tst_PluginManager::skipsWhatIsNoDriver()
{
    // The capture must exist before start to see the warnings. Three warnings for three rejected
    // files, with exactly two drivers loaded, show that each file that is no driver is skipped
    // with one warning and stops nothing else.
    MessageCapture messages;
    m_manager->start();
    QCOMPARE(m_manager->drivers().size(), 2);
    const QString warnings = messages.warnings().join(QLatin1Char('\n'));
    QVERIFY2(warnings.contains(QLatin1String("0_readme.txt")), qPrintable(warnings));
    QVERIFY2(warnings.contains(QLatin1String("hostdriver_c_wrongiid")), qPrintable(warnings));
    QVERIFY2(warnings.contains(QLatin1String("hostdriver_d_broken")), qPrintable(warnings));
    QCOMPARE(messages.warnings().size(), 3);
}

void tst_PluginManager::missingFolder()
{
    Preferences preferences;
    PluginManager manager(&preferences, nullptr,
                          buildPath(QStringLiteral(HOST_TEST_DRIVERS "/none")));
    // A folder that does not exist yields exactly one error line, yet the manager counts as
    // started with no rows. nextDriver then has nothing to give, and stop(true) with no drivers
    // still clears the started state.
    MessageCapture messages;
    manager.start();
    QCOMPARE(messages.lines(), QStringList(QStringLiteral("Error: Drivers directory not found.")));
    QVERIFY(manager.isStarted());
    QCOMPARE(manager.driverView()->rowCount(), 0);
    QVERIFY(!manager.nextDriver(nullptr));
    manager.stop(true);
    QVERIFY(!manager.isStarted());
}

void tst_PluginManager::nextDriver_data()
{
    QTest::addColumn<QString>("current"); // empty: none; "other": not loaded
    QTest::addColumn<QString>("next");
    // The rows trace the round robin: none gives A, A gives B, B wraps to A, and a driver the
    // manager never loaded is treated like none.
    QTest::newRow("none gives the first") << QString() << QStringLiteral("A");
    QTest::newRow("first gives the second") << QStringLiteral("A") << QStringLiteral("B");
    QTest::newRow("last gives the first") << QStringLiteral("B") << QStringLiteral("A");
    QTest::newRow("unloaded gives the first") << QStringLiteral("other") << QStringLiteral("A");
}

void tst_PluginManager::nextDriver()
{
    QFETCH(QString, current);
    QFETCH(QString, next);
    m_manager->start();
    // A driver built here and never loaded by the manager, with empty texts and no icon, serves
    // the unloaded row.
    RotavisDriver other(QStringLiteral("other"), QString(), QString(), QIcon());
    RotavisDriver *from = current.isEmpty()     ? nullptr
            : current == QLatin1String("other") ? &other
                                                : driver(current);
    QCOMPARE(m_manager->nextDriver(from), driver(next));
}

void tst_PluginManager::scansDriversInTurn()
{
    m_manager->start();
    ScanLog log;
    const QList<RotavisDriver *> drivers = m_manager->drivers();
    for (RotavisDriver *driver : drivers)
        connect(driver, SIGNAL(scanned(QString, QString)), &log, SLOT(record(QString, QString)));
    // Waits up to 10 s for four results, enough for each driver to be scanned twice.
    QTRY_VERIFY_WITH_TIMEOUT(log.drivers.size() >= 4, 10000);
    QCOMPARE(log.drivers.mid(0, 4),
             QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A"),
                          QStringLiteral("B")}));
    // All four results name the same scanning thread.
    QCOMPARE(log.threads.mid(0, 4),
             QVector<QString>(4, QStringLiteral("PluginOrchestrator")).toList());
}

void tst_PluginManager::skipsTicksWhileScanning()
{
    m_manager->start();
    RotavisDriver *a = driver(QStringLiteral("A"));
    // A is held so its scan stays open. B's spy is made only once A is scanning, so any B result
    // afterwards must come from a later tick.
    holdScans(a, true);
    QTRY_VERIFY_WITH_TIMEOUT(a->isScanning(), 5000);
    QSignalSpy b(driver(QStringLiteral("B")), SIGNAL(scanned(QString, QString)));
    // Three ticks pass while A has not delivered its results: B waits.
    QVERIFY(!b.wait(1700));
    holdScans(a, false);
    // Once A's hold is lifted, its results go out and B's turn follows within 5 s, so B was kept
    // waiting behind A, not dropped.
    QVERIFY(b.wait(5000));
}

void tst_PluginManager::deviceList()
{
    m_manager->start();
    QAbstractListModel *devices = m_manager->deviceView();
    // Counts are checked right after the calls, so each announce has reached the model by the time
    // invokeMethod returns.
    announce(driver(QStringLiteral("A")), QStringLiteral("u1"), QStringLiteral("Unit 1"),
             QStringLiteral("on ttyRV0"));
    announce(driver(QStringLiteral("B")), QStringLiteral("u2"), QStringLiteral("Unit 2"),
             QString());
    QCOMPARE(devices->rowCount(), 2);
    QCOMPARE(devices->index(0).data().toString(), QStringLiteral("Unit 1"));
    // The display role gives the name, the user role the description and the decoration role an
    // icon.
    QCOMPARE(devices->index(0).data(Qt::UserRole).toString(), QStringLiteral("on ttyRV0"));
    QVERIFY(devices->index(0).data(Qt::DecorationRole).canConvert<QIcon>());
    QCOMPARE(devices->index(1).data().toString(), QStringLiteral("Unit 2"));
    QVERIFY(!devices->index(2).data().isValid());
    auto *dict = static_cast<DeviceDict *>(devices);
    // Each device's page is named page_ plus its id, and a row past the end gives a null widget.
    QCOMPARE(dict->widget(0)->objectName(), QStringLiteral("page_u1"));
    QVERIFY(!dict->widget(2));

    QSignalSpy removed(devices, &QAbstractItemModel::rowsRemoved);
    lose(driver(QStringLiteral("A")), QStringLiteral("u1"));
    QCOMPARE(removed.count(), 1);
    // Argument 1 of rowsRemoved is the first removed row. Losing u1 removes row 0, and Unit 2
    // moves up into it.
    QCOMPARE(removed.at(0).at(1).toInt(), 0);
    QCOMPARE(devices->rowCount(), 1);
    QCOMPARE(devices->index(0).data().toString(), QStringLiteral("Unit 2"));
}

void tst_PluginManager::firstDeviceSignal()
{
    m_manager->start();
    // The signal fires when the list goes from empty to one device. u1 gives count 1, u2 leaves it
    // at 1, and after both are lost u3 brings it to 2.
    QSignalSpy first(m_manager, &PluginManager::firstDeviceDiscovered);
    RotavisDriver *a = driver(QStringLiteral("A"));
    announce(a, QStringLiteral("u1"), QStringLiteral("1"));
    QCOMPARE(first.count(), 1);
    announce(a, QStringLiteral("u2"), QStringLiteral("2"));
    QCOMPARE(first.count(), 1);
    lose(a, QStringLiteral("u1"));
    lose(a, QStringLiteral("u2"));
    QCOMPARE(m_manager->deviceView()->rowCount(), 0);
    announce(a, QStringLiteral("u3"), QStringLiteral("3"));
    QCOMPARE(first.count(), 2);
}

void tst_PluginManager::nameAndWidgetChange()
{
    m_manager->start();
    RotavisDriver *a = driver(QStringLiteral("A"));
    announce(a, QStringLiteral("u0"), QStringLiteral("0"));
    announce(a, QStringLiteral("u1"), QStringLiteral("1"));

    // Both signals write into one list so their relative order can be compared. A roles vector of
    // size 0 in dataChanged means all roles changed.
    QStringList events;
    QAbstractListModel *devices = m_manager->deviceView();
    connect(m_manager, &PluginManager::widgetChanged, this,
            [&events] { events << QStringLiteral("widget"); });
    connect(devices, &QAbstractItemModel::dataChanged, this,
            [&events](const QModelIndex &first, const QModelIndex &last,
                      const QVector<int> &roles) {
                events << QStringLiteral("data %1-%2 %3")
                                  .arg(first.row())
                                  .arg(last.row())
                                  .arg(roles.size());
            });
    // Name (4), then widget (16).
    QVERIFY(QMetaObject::invokeMethod(a, "renameAndReplaceWidget", Q_ARG(QString, "u1"),
                                      Q_ARG(QString, "renamed")));
    // Only row 1 changes, since u1 was announced second: first its data, then the widget, then its
    // data once more, all before invokeMethod returns.
    QCOMPARE(events,
             QStringList({QStringLiteral("data 1-1 0"), QStringLiteral("widget"),
                          QStringLiteral("data 1-1 0")}));
    QCOMPARE(devices->index(1).data().toString(), QStringLiteral("renamed"));
    // The replacement page is named after the id with _2 appended.
    QCOMPARE(static_cast<DeviceDict *>(devices)->widget(1)->objectName(),
             QStringLiteral("page_u1_2"));
}

void tst_PluginManager::unknownDeviceLost()
{
    m_manager->start();
    announce(driver(QStringLiteral("A")), QStringLiteral("u1"), QStringLiteral("1"));
    QSignalSpy removed(m_manager->deviceView(), &QAbstractItemModel::rowsRemoved);
    // B reports the loss of a device the manager never saw. The model removes no row and keeps u1,
    // which belongs to A.
    QVERIFY(QMetaObject::invokeMethod(driver(QStringLiteral("B")), "loseStranger"));
    QCOMPARE(removed.count(), 0);
    QCOMPARE(m_manager->deviceView()->rowCount(), 1);
}

void tst_PluginManager::stopWaitsForLastScan()
{
    m_manager->start();
    // QPointer lets the test see the driver's deletion after stop instead of holding a dangling
    // pointer.
    QPointer<RotavisDriver> a = driver(QStringLiteral("A"));
    holdScans(a, true);
    QTRY_VERIFY_WITH_TIMEOUT(a->isScanning(), 5000);
    QSignalSpy scanned(a.data(), SIGNAL(scanned(QString, QString)));
    // Released while stop waits, like a scan result still in the queue.
    QTimer::singleShot(0, a.data(),
                       [a] { QMetaObject::invokeMethod(a, "setHoldScans", Q_ARG(bool, false)); });

    // The release is a zero timer, so it runs only once control reaches an event loop, that is,
    // while stop(true) waits below. Stop then sees A's one held scan finish, logs the wait,
    // deletes A and clears the drivers.
    MessageCapture messages;
    m_manager->stop(true);
    QVERIFY2(messages.lines().contains(QStringLiteral("Waiting for \"A\"")),
             qPrintable(messages.lines().join(QLatin1Char('\n'))));
    // Exactly one scan result is delivered during stop: the one that was held.
    QCOMPARE(scanned.count(), 1);
    QVERIFY(a.isNull());
    QVERIFY(!m_manager->isStarted());
    QCOMPARE(m_manager->driverView()->rowCount(), 0);
}

void tst_PluginManager::stopEmptiesDeviceList()
{
    m_manager->start();
    announce(driver(QStringLiteral("A")), QStringLiteral("u1"), QStringLiteral("1"));
    // value(0) gives null if no device was listed, which the next check catches.
    QPointer<RotavisDevice> device = m_manager->devices().value(0);
    QVERIFY(device);
    // Stopping resets the device model once, instead of removing rows one by one, and deletes the
    // devices it held.
    QSignalSpy reset(m_manager->deviceView(), &QAbstractItemModel::modelReset);
    m_manager->stop(false);
    QVERIFY(device.isNull());
    QCOMPARE(reset.count(), 1);
    QCOMPARE(m_manager->deviceView()->rowCount(), 0);
    QVERIFY(m_manager->devices().isEmpty());
}

void tst_PluginManager::restartLoadsAgain()
{
    m_manager->start();
    // After stop(false) the first load's driver objects are gone, and a second start loads new
    // ones from the same folder.
    QPointer<RotavisDriver> first = driver(QStringLiteral("A"));
    m_manager->stop(false);
    QVERIFY(first.isNull());
    m_manager->start();
    QCOMPARE(m_manager->driverView()->rowCount(), 2);
    QVERIFY(driver(QStringLiteral("A")));
}

HOST_TEST_MAIN(tst_PluginManager)
#include "tst_pluginmanager.moc"
