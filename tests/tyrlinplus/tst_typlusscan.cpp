/*
 * Drives the Tyrlin Plus plug-in's scan against simulated units. Each unit is started from a named
 * profile that the firmware and withoutParameter edits and the fault helpers adjust. Every test
 * gets a freshly loaded plug-in from init, starts its units and calls scan(). It then inspects the
 * devices the plug-in lists, the driver's signals, the units' request counts or the captured log
 * lines. Device reads go on after scan() returns, so tests that look at parameters wait with QTRY
 * for the Ready state, and shownValue reads a parameter's displayed value from the device's item
 * model.
 */
#include "serialtestmain.h"
#include "testpaths.h"

#include <pluginscanfixture.h>

#include <messagecapture.h>
#include <tyupdate.h>

#include <QAbstractItemModel>
#include <QDirIterator>
#include <QListWidget>
#include <QLoggingCategory>
#include <QPointer>
#include <QRadioButton>
#include <QThread>
#include <QTranslator>

#include <memory>

// A fault is made per run: its count goes down as it hits.
using FaultMaker = std::function<SimFault()>;

// Both declarations are needed so that QTest::addColumn and QFETCH can carry a profile and a fault
// factory in a data row.
Q_DECLARE_METATYPE(SimProfile)
Q_DECLARE_METATYPE(FaultMaker)

namespace {

// The returned edit copies its arguments by value, so it can run after this call has returned.
// hardwareMajor defaults to 2, the hardware every supported firmware row below runs on.
ProfileEdit firmware(int major, int minor, int patch, int hardwareMajor = 2)
{
    return [=](SimProfile &profile) {
        profile.application->firmware = {major, minor, patch};
        profile.application->hardware.major = hardwareMajor;
    };
}

ProfileEdit withoutParameter(quint16 id)
{
    return [=](SimProfile &profile) {
        auto &parameters = profile.application->parameters;
        // The erase-remove idiom drops every entry with this id; a profile without the id is left
        // unchanged.
        parameters.erase(std::remove_if(parameters.begin(), parameters.end(),
                                        [=](const SimParameter &p) { return p.id == id; }),
                         parameters.end());
    };
}

// The current value the parameter table shows for a name.
QVariant shownValue(const RotavisDevice *device, const QString &name)
{
    // findChild returns the first item model it finds under the device. Without a model, the loop
    // does not run and the result is an invalid QVariant.
    const auto *model = device->findChild<QAbstractItemModel *>();
    for (int row = 0; model && row < model->rowCount(); ++row) {
        // Column 0 holds the parameter name and column 1 its value; the first row with a matching
        // name wins.
        if (model->index(row, 0).data().toString() == name)
            return model->index(row, 1).data();
    }
    return QVariant();
}

} // namespace

// The plug-in's scan against simulated units on pseudo-terminals: which device each unit
// becomes, how it is listed and read, and what a bad unit leaves behind.
class tst_TYPlusScan : public QObject, private PluginScanFixture
{
    Q_OBJECT

private slots:
    // Turns on the scan and device debug categories for the whole run; the tests that capture
    // messages look for their "refused:" and "ejected" lines.
    void initTestCase();
    void init();
    void cleanup();

    void driverNamesItselfAndItsCatalogues();
    void pluginCarriesItsCatalogueOnce();
    void firmwareGivesItsDeviceClass_data();
    void firmwareGivesItsDeviceClass();
    void unitIsListedAndReadWithItsParameterNames_data();
    void unitIsListedAndReadWithItsParameterNames();
    void ownAddressesAreReadFromWhereTheUnitKeepsThem();
    void twoUnitsAreBothListed();
    void unpluggingRemovesTheDevice();
    void connectedUnitIsNotFoundTwice();
    void onlySelectedPortsWithAnEmptyListProbesNothing();
    void settingsSavedDuringAScanHoldForItsNextPorts();
    void listedPortsThatDoNotExistAreSkipped();
    void recoveredUnitComesBackAsItsApplication();
    void badUnitGivesNoDeviceAndTheScanGoesOn_data();
    void badUnitGivesNoDeviceAndTheScanGoesOn();
    void unitFallingSilentAfterItsProbeIsEjected();
    void parameterTheUnitLacksIsLeftOut();

private:
    SimulatedUnit *startUnit(const SimProfile &profile, const QString &name = QString())
    {
        // The name is passed on to the fixture; it appears in the unit's port name, as " on
        // cu.b-good - " below shows.
        return m_units.start(profile, name);
    }
};

void tst_TYPlusScan::initTestCase()
{
    QLoggingCategory::setFilterRules(
            QStringLiteral("rotavis.scan.debug=true\nrotavis.device.debug=true"));
}

void tst_TYPlusScan::init()
{
    // Loading in init and unloading in cleanup give each test function its own plug-in instance
    // and device list.
    loadPlugin(buildPath(QStringLiteral(TYPLUS_PLUGIN)));
}

void tst_TYPlusScan::cleanup()
{
    unloadPlugin();
}

void tst_TYPlusScan::driverNamesItselfAndItsCatalogues()
{
    RotavisDriver *driver = m_plugin->driver();
    QCOMPARE(driver->name(), QStringLiteral("Tyrlin Plus"));
    QCOMPARE(driver->description(), QStringLiteral("Rotavis Tyrlin Plus Plugin"));
    QVERIFY(!driver->icon().isNull());
    QVERIFY(driver->configurationWidget());
    QCOMPARE(driver->translatorFiles(),
             QStringList({":/TYPlus/translations/tyrlinplus_", ":/TYPlus/translations/zvplugin_"}));
    // translatorFiles returns prefixes, so the German catalogue is the prefix plus "de", for
    // example ":/TYPlus/translations/tyrlinplus_de".
    for (const QString &prefix : driver->translatorFiles()) {
        QTranslator german;
        QVERIFY2(german.load(prefix + QLatin1String("de")), qPrintable(prefix));
    }
    QTranslator framework;
    QVERIFY(framework.load(QStringLiteral(":/TYPlus/translations/zvplugin_de")));
    // Translating one known framework string shows the zvplugin catalogue holds real entries, not
    // just a file that loads.
    QCOMPARE(framework.translate("ZVDevice", "Internal Error"), QStringLiteral("Interner Fehler"));
}

void tst_TYPlusScan::pluginCarriesItsCatalogueOnce()
{
    QStringList catalogues;
    // This walks every resource in the process, including those of the loaded plug-in. A
    // tyrlinplus catalogue under any second path would therefore make the list longer than one.
    QDirIterator resources(QStringLiteral(":/"), QDirIterator::Subdirectories);
    while (resources.hasNext()) {
        const QString path = resources.next();
        if (resources.fileName().startsWith(QLatin1String("tyrlinplus"), Qt::CaseInsensitive)
            && path.endsWith(QLatin1String(".qm")))
            catalogues << path;
    }
    QCOMPARE(catalogues, QStringList(":/TYPlus/translations/tyrlinplus_de.qm"));
}

void tst_TYPlusScan::firmwareGivesItsDeviceClass_data()
{
    QTest::addColumn<SimProfile>("unit");
    QTest::addColumn<QString>("deviceClass");

    const QString fbl42 = QStringLiteral("tyrlinplus-fbl42");
    const QString fbl50 = QStringLiteral("tyrlinplus-fbl50");
    // Only exact 3.2.0, 4.0.0 and 4.2.0 map to their classes; 3.2.1, 4.0.1 and 4.3.0 fall to
    // TYPlusCompatibility. Any 4.1 patch, as 4.1.9 shows, maps to TYPlusFBLv41, and any 5.0 patch
    // maps to TYPlusFBLv50.
    QTest::newRow("3.2.0") << profile(fbl42, firmware(3, 2, 0)) << "TYPlusFBLv32";
    QTest::newRow("3.2.1") << profile(fbl42, firmware(3, 2, 1)) << "TYPlusCompatibility";
    QTest::newRow("4.0.0") << profile(fbl42, firmware(4, 0, 0)) << "TYPlusFBLv40";
    QTest::newRow("4.0.1") << profile(fbl42, firmware(4, 0, 1)) << "TYPlusCompatibility";
    QTest::newRow("4.1.0") << profile(fbl42, firmware(4, 1, 0)) << "TYPlusFBLv41";
    QTest::newRow("4.1.9") << profile(fbl42, firmware(4, 1, 9)) << "TYPlusFBLv41";
    QTest::newRow("4.2.0") << profile(fbl42, firmware(4, 2, 0)) << "TYPlusFBLv42";
    QTest::newRow("4.3.0") << profile(fbl42, firmware(4, 3, 0)) << "TYPlusCompatibility";
    QTest::newRow("5.0.0") << profile(fbl50, firmware(5, 0, 0)) << "TYPlusFBLv50";
    QTest::newRow("5.0.17") << profile(fbl50, firmware(5, 0, 17)) << "TYPlusFBLv50";
    QTest::newRow("5.1.0") << profile(fbl50, firmware(5, 1, 0)) << "TYPlusCompatibility";
    QTest::newRow("6.0.0") << profile(fbl50, firmware(6, 0, 0)) << "TYPlusCompatibility";
    // Hardware other than 2 gives no device at all, shown by an empty class. The same holds for
    // the bootloader on hardware 3.
    QTest::newRow("5.0.0 on hardware 3") << profile(fbl50, firmware(5, 0, 0, 3)) << QString();
    QTest::newRow("4.0.0 on hardware 1") << profile(fbl42, firmware(4, 0, 0, 1)) << QString();
    QTest::newRow("bootloader of hardware 2")
            << profile(QStringLiteral("tyrlinplus-recovery")) << "TYPlusRecovery";
    QTest::newRow("bootloader of hardware 3")
            << profile(QStringLiteral("tyrlinplus-recovery"), bootloaderHardware(3)) << QString();
}

void tst_TYPlusScan::firmwareGivesItsDeviceClass()
{
    QFETCH(SimProfile, unit);
    QFETCH(QString, deviceClass);
    QVERIFY(startUnit(unit));

    QVERIFY(m_plugin->scan());
    const QList<RotavisDevice *> devices = m_plugin->devices();
    // An empty class in the row means the scan must list no device.
    if (deviceClass.isEmpty()) {
        QVERIFY(devices.isEmpty());
        return;
    }
    QCOMPARE(devices.size(), 1);
    QCOMPARE(devices.first()->metaObject()->className(), deviceClass);
}

void tst_TYPlusScan::unitIsListedAndReadWithItsParameterNames_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("parameters");
    QTest::addColumn<QString>("someName");

    QTest::newRow("FBL 3.2") << "tyrlinplus-fbl32" << 147 << "TailServo_FrequencyID";
    QTest::newRow("FBL 4.0") << "tyrlinplus-fbl40" << 147 << "Poti1_Parameter";
    QTest::newRow("FBL 4.1") << "tyrlinplus-fbl41" << 147 << "ControlBehaviour_ID";
    QTest::newRow("FBL 4.2") << "tyrlinplus-fbl42" << 147 << "TailDynamic_";
    QTest::newRow("FBL 5.0") << "tyrlinplus-fbl50" << 189 << "AttitudeBoostPitch_Fm3";
    QTest::newRow("unsupported firmware") << "tyrlinplus-unsupported" << 0 << QString();
    // Unsupported firmware and the bootloader still become devices, but they expect no parameters
    // (0), and the test stops at the Initializing state.
    QTest::newRow("recovery") << "tyrlinplus-recovery" << 0 << QString();
}

void tst_TYPlusScan::unitIsListedAndReadWithItsParameterNames()
{
    QFETCH(QString, kind);
    QFETCH(int, parameters);
    QFETCH(QString, someName);
    const SimProfile unit = profile(kind);
    QVERIFY(startUnit(unit));

    QVERIFY(m_plugin->scan());
    QCOMPARE(m_plugin->devices().size(), 1);
    RotavisDevice *device = m_plugin->devices().first();
    QCOMPARE(device->name(), QStringLiteral("Tyrlin Plus"));
    QCOMPARE(device->description(),
             QStringLiteral("Tyrlin Plus on cu.rvsim-%1 - %2").arg(kind, serialNumber(unit)));
    QVERIFY(!device->icon().isNull());
    QVERIFY(device->currentWidget());
    if (parameters == 0) {
        // No parameter set: the unit stays as it was found.
        QVERIFY(parameterNames(device).isEmpty());
        QCOMPARE(device->currentState(), RotavisDevice::Initializing);
        return;
    }
    // Parameters are read after the scan, so this waits up to 15 s for Ready.
    QTRY_COMPARE_WITH_TIMEOUT(device->currentState(), RotavisDevice::Ready, 15000);
    const QStringList names = parameterNames(device);
    // The 147 and 189 here match the named-id counts of the two name tables.
    QCOMPARE(names.size(), parameters);
    QVERIFY(names.contains(someName));
    // Every parameter read must carry a name; an empty one would mean an id missing from the
    // table.
    QVERIFY(!names.contains(QString()));
}

void tst_TYPlusScan::ownAddressesAreReadFromWhereTheUnitKeepsThem()
{
    // The FBL 4.2 unit keeps its parameters 0x300 above their ids: read at its id, the tail
    // frame rate would be no parameter of the unit at all.
    SimulatedUnit *unit = startUnit(profile(QStringLiteral("tyrlinplus-fbl42")));
    QVERIFY(unit);
    // 146 + 0x300 = 914 is where the unit keeps id 146, whose name is TailServo_FrequencyID; the
    // value 4 written there must appear under that name.
    unit->withState([](SimUnitState &state) { state.parameters().setValue(146 + 0x300, 4); });
    QVERIFY(m_plugin->scan());
    QCOMPARE(m_plugin->devices().size(), 1);
    RotavisDevice *device = m_plugin->devices().first();
    QTRY_COMPARE_WITH_TIMEOUT(device->currentState(), RotavisDevice::Ready, 15000);
    QCOMPARE(shownValue(device, QStringLiteral("TailServo_FrequencyID")).toInt(), 4);
}

void tst_TYPlusScan::twoUnitsAreBothListed()
{
    QVERIFY(startUnit(profile(QStringLiteral("tyrlinplus-fbl40"))));
    QVERIFY(startUnit(profile(QStringLiteral("tyrlinplus-fbl50"))));

    QVERIFY(m_plugin->scan());
    QStringList classes;
    for (const RotavisDevice *device : m_plugin->devices())
        classes << device->metaObject()->className();
    classes.sort();
    // Sorting makes the check independent of the order in which the plug-in lists the devices.
    QCOMPARE(classes, QStringList({"TYPlusFBLv40", "TYPlusFBLv50"}));
}

void tst_TYPlusScan::unpluggingRemovesTheDevice()
{
    SimulatedUnit *unit = startUnit(profile(QStringLiteral("tyrlinplus-fbl41")));
    QVERIFY(unit);
    QVERIFY(m_plugin->scan());
    QCOMPARE(m_plugin->devices().size(), 1);
    QSignalSpy lost(m_plugin->driver(), &RotavisDriver::deviceLost);

    unit->unplug();
    // This waits up to 10 s for deviceLost; the device list must then be empty.
    QVERIFY(lost.wait(10000));
    QVERIFY(m_plugin->devices().isEmpty());
}

void tst_TYPlusScan::connectedUnitIsNotFoundTwice()
{
    SimulatedUnit *unit = startUnit(profile(QStringLiteral("tyrlinplus-fbl32")));
    QVERIFY(unit);
    QVERIFY(m_plugin->scan());
    QCOMPARE(m_plugin->devices().size(), 1);
    QSignalSpy discovered(m_plugin->driver(), &RotavisDriver::deviceDiscovered);

    // The device holds its port open, so the next scans cannot open it.
    QVERIFY(m_plugin->scan());
    QVERIFY(m_plugin->scan());
    // Neither repeated scan may emit deviceDiscovered, and the single device must stay listed.
    QCOMPARE(discovered.count(), 0);
    QCOMPARE(m_plugin->devices().size(), 1);
}

void tst_TYPlusScan::onlySelectedPortsWithAnEmptyListProbesNothing()
{
    SimulatedUnit *unit = startUnit(profile(QStringLiteral("tyrlinplus-fbl40")));
    QVERIFY(unit);
    QWidget *page = m_plugin->driver()->configurationWidget();
    QVERIFY(page);
    page->findChild<QRadioButton *>(QStringLiteral("rbConnectOnNoPort"))->click();
    // saveConfiguration is invoked by name through the meta-object, so it must stay invokable
    // under that name.
    QMetaObject::invokeMethod(m_plugin->driver(), "saveConfiguration");

    QVERIFY(m_plugin->scan());
    QVERIFY(m_plugin->devices().isEmpty());
    // A request count of zero shows the port was not even probed.
    QCOMPARE(unit->requestCount(), 0);
}

void tst_TYPlusScan::settingsSavedDuringAScanHoldForItsNextPorts()
{
    SimulatedUnit *first = startUnit(profile(QStringLiteral("tyrlinplus-fbl40")));
    SimulatedUnit *second = startUnit(profile(QStringLiteral("tyrlinplus-fbl41")));
    QVERIFY(first && second);
    // The scan waits on the first unit while the user saves "only the first unit's port".
    first->addFault(SimFault(SimFault::NoAnswer).times(-1));
    RotavisDriver *driver = m_plugin->driver();
    // The scan runs on its own thread so this thread can drive the configuration page while the
    // scan is blocked.
    QThread *scan = QThread::create([driver] { driver->scan(); });
    scan->start();
    // Saving only after the first unit has received a request ensures the new settings arrive in
    // the middle of the scan.
    QTRY_VERIFY(first->requestCount() > 0);
    QWidget *page = driver->configurationWidget();
    page->show();
    page->findChild<QRadioButton *>(QStringLiteral("rbConnectOnNoPort"))->click();
    auto *ports = page->findChild<QListWidget *>(QStringLiteral("listPorts"));
    // Only the first unit's port stays checked; every other listed port is unchecked.
    for (int row = 0; row < ports->count(); ++row)
        ports->item(row)->setCheckState(
                ports->item(row)->text() == QLatin1String("cu.rvsim-tyrlinplus-fbl40")
                        ? Qt::Checked
                        : Qt::Unchecked);
    QMetaObject::invokeMethod(driver, "saveConfiguration");

    // This waits up to 20 s for the scan to end; the thread is deleted only once it has finished.
    QVERIFY(QTest::qWaitFor([scan] { return scan->isFinished(); }, 20000));
    delete scan;
    // The second unit must get no request, so the settings saved mid-scan applied to the ports
    // still to come.
    QCOMPARE(second->requestCount(), 0);
}

void tst_TYPlusScan::listedPortsThatDoNotExistAreSkipped()
{
    SimulatedUnit *unit = startUnit(profile(QStringLiteral("tyrlinplus-fbl40")));
    QVERIFY(unit);
    RotavisDriverConfig &settings = m_plugin->driver()->config();
    settings.setValue(QStringLiteral("connectAllPorts"), false,
                      RotavisDriverConfig::DriverSettings);
    // The existing port sits between two names that do not exist; the scan must skip both and
    // still find it.
    settings.setValue(QStringLiteral("portList"),
                      QStringList({"cu.gone", "cu.rvsim-tyrlinplus-fbl40", "cu.missing"}),
                      RotavisDriverConfig::DriverSettings);

    QVERIFY(m_plugin->scan());
    QCOMPARE(m_plugin->devices().size(), 1);
    QCOMPARE(m_plugin->devices().first()->metaObject()->className(), "TYPlusFBLv40");
}

void tst_TYPlusScan::recoveredUnitComesBackAsItsApplication()
{
    QVERIFY(startUnit(profile(QStringLiteral("tyrlinplus-recovery"))));
    QVERIFY(m_plugin->scan());
    QCOMPARE(m_plugin->devices().size(), 1);
    RotavisDevice *recovery = m_plugin->devices().first();
    QCOMPARE(recovery->metaObject()->className(), "TYPlusRecovery");

    // The update from a file, as the recovery page starts it: no reset, the unit already
    // waits in its bootloader.
    const QString file = m_units.filePath(QStringLiteral("fbl42.upd"));
    QVERIFY(writeUpdateFile(file, QStringLiteral("tyrlinplus-fbl42")));
    const TYUpdate update = TYUpdate::fromFile(file);
    QVERIFY(update.isReady());
    QSignalSpy lost(m_plugin->driver(), &RotavisDriver::deviceLost);
    const QPointer<RotavisDevice> gone(recovery);
    // invokeMethod returns false if no matching updateFirmware slot exists, which the QVERIFY
    // would report. The false argument is the "no reset" case.
    QVERIFY(QMetaObject::invokeMethod(recovery, "updateFirmware", Q_ARG(TYUpdate, update),
                                      Q_ARG(bool, false)));
    // deviceLost may already have been emitted during invokeMethod, so a count of 1 is accepted
    // before waiting, because a late wait would time out.
    QVERIFY(lost.count() == 1 || lost.wait(15000));
    // The port is free again once the lost device is freed, not when it is reported lost.
    QTRY_VERIFY(gone.isNull());

    // The update file was made for tyrlinplus-fbl42, so the same unit must now come back as
    // TYPlusFBLv42.
    QVERIFY(m_plugin->scan());
    QCOMPARE(m_plugin->devices().size(), 1);
    QCOMPARE(m_plugin->devices().first()->metaObject()->className(), "TYPlusFBLv42");
}

void tst_TYPlusScan::badUnitGivesNoDeviceAndTheScanGoesOn_data()
{
    // Each row pairs a fault factory with the log text the refusal must produce. The factory is
    // called once per run, so each run starts with a fresh fault.
    QTest::addColumn<FaultMaker>("fault");
    QTest::addColumn<QString>("reason");

    QTest::newRow("short identity replies")
            << FaultMaker([] { return SimFault::replyData(QByteArray(20, '\x42')).onCommand(1); })
            << "refused: wrong reply length";
    QTest::newRow("identity reply of the wrong command")
            << FaultMaker([] { return SimFault(SimFault::WrongCommand).onCommand(1); })
            << "refused: wrong command";
    QTest::newRow("identity reply from the wrong subscriber")
            << FaultMaker([] { return SimFault(SimFault::WrongSubscriber).onCommand(1); })
            << "refused: wrong subscriber";
    QTest::newRow("silent after one probe")
            << FaultMaker([] { return SimFault(SimFault::NoAnswer).fromRequest(2); })
            << "refused: no reply";
    QTest::newRow("port gone during the scan")
            << FaultMaker([] { return SimFault(SimFault::Unplug).atRequest(2); }) << "refused:";
}

void tst_TYPlusScan::badUnitGivesNoDeviceAndTheScanGoesOn()
{
    QFETCH(FaultMaker, fault);
    QFETCH(QString, reason);
    // The bad unit comes first in the port list, so the scan has to go on past it.
    SimulatedUnit *bad = startUnit(profile(QStringLiteral("tyrlinplus-fbl42")), "a-bad");
    QVERIFY(bad);
    bad->addFault(fault());
    QVERIFY(startUnit(profile(QStringLiteral("tyrlinplus-fbl40")), "b-good"));

    MessageCapture log;
    QVERIFY(m_plugin->scan());
    QCOMPARE(m_plugin->devices().size(), 1);
    // The one device listed must be the good unit, found after the bad one was refused.
    QVERIFY(m_plugin->devices().first()->description().contains(" on cu.b-good - "));
    // Log lines are narrowed to the bad unit's port path and then to the expected reason; on
    // failure, all lines for that port are printed.
    const QStringList lines = log.lines().filter(bad->portPath());
    QVERIFY2(!lines.filter(reason).isEmpty(), qPrintable(lines.join('\n')));
}

void tst_TYPlusScan::unitFallingSilentAfterItsProbeIsEjected()
{
    // Request 1 is the FBL 4.0 probe; the device's own identity read finds silence.
    SimulatedUnit *unit = startUnit(profile(QStringLiteral("tyrlinplus-fbl40")));
    QVERIFY(unit);
    // From request 2 on the unit is silent, so only the probe is answered.
    unit->addFault(SimFault(SimFault::NoAnswer).fromRequest(2));
    QSignalSpy discovered(m_plugin->driver(), &RotavisDriver::deviceDiscovered);

    MessageCapture log;
    QVERIFY(m_plugin->scan());
    QCOMPARE(discovered.count(), 0);
    // The unit must be reported as ejected and never announced as discovered.
    const QStringList ejected = log.lines().filter(QStringLiteral("ejected"));
    QVERIFY2(!ejected.isEmpty(), qPrintable(log.lines().join('\n')));

    // Answering again, it is found at the next scan.
    unit->clearFaults();
    // The ejected unit's port is open to the next scan, which finds it once it answers again.
    QVERIFY(m_plugin->scan());
    QCOMPARE(m_plugin->devices().size(), 1);
}

void tst_TYPlusScan::parameterTheUnitLacksIsLeftOut()
{
    QVERIFY(startUnit(profile(QStringLiteral("tyrlinplus-fbl32"), withoutParameter(150))));
    QVERIFY(m_plugin->scan());
    QCOMPARE(m_plugin->devices().size(), 1);
    RotavisDevice *device = m_plugin->devices().first();
    QTRY_COMPARE_WITH_TIMEOUT(device->currentState(), RotavisDevice::Ready, 15000);
    const QStringList names = parameterNames(device);
    // 146 is one below the FBL 3.2 count of 147; the missing id 150 must leave a gap, not an
    // unnamed row.
    QCOMPARE(names.size(), 146);
    // The test expects the name left out for id 150 to be TailServo_Speed.
    QVERIFY(!names.contains(QStringLiteral("TailServo_Speed")));
}

SERIAL_TEST_MAIN(tst_TYPlusScan)
#include "tst_typlusscan.moc"
