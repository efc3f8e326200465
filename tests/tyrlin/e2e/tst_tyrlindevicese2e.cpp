#include <processdriver.h>
#include <serialtestmain.h>
#include <setupunit.h>
#include <simapplication.h>
#include <simulatedunits.h>
#include <simunitstate.h>
#include <pageunit.h>
#include <typersonalizeview.h>
#include <tyrlindriver.h>
#include <zvdeviceview.h>

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QtTest>

#include <memory>

namespace {

constexpr quint16 TailServoPulse = 0x1064;

} // namespace

// The Tyrlin driver scanning simulated units in the test process: a change stored by
// autostore, the keep-alive of units that cannot be set up, the scan's port choice and the
// unit's saved name.
class tst_TyrlinDevicesE2e : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void changeIsStoredOnceASecondLater();
    void exchangedUnitIsEjected_data();
    void exchangedUnitIsEjected();
    void heldPortIsNotProbedAgain();
    void onlySelectedPortsWithNoneProbesNothing();
    void savedNameRenamesTheUnit();

private:
    ZVDeviceView *mainView(RotavisDevice *device) const;

    SimulatedUnits m_units;
    std::unique_ptr<ProcessDriver> m_driver;
};

void tst_TyrlinDevicesE2e::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("rotavis.scan.debug=true"));
}

void tst_TyrlinDevicesE2e::init()
{
    m_driver = makeProcessDriver<TyrlinDriver>();
}

void tst_TyrlinDevicesE2e::cleanup()
{
    m_driver.reset();
    m_units.clear();
}

ZVDeviceView *tst_TyrlinDevicesE2e::mainView(RotavisDevice *device) const
{
    return qobject_cast<ZVDeviceView *>(device->currentWidget());
}

void tst_TyrlinDevicesE2e::changeIsStoredOnceASecondLater()
{
    SimulatedUnit *unit = m_units.start(QStringLiteral("tyrlin-fbl30"));
    QVERIFY(unit);
    RotavisDevice *device = m_driver->scanOne("TYv3Device");
    QVERIFY(device);
    unit->clearRequests();

    QElapsedTimer clock;
    clock.start();
    QVERIFY(QMetaObject::invokeMethod(mainView(device), "setValue",
                                      Q_ARG(quint16, TailServoPulse), Q_ARG(int, 760)));
    QTRY_VERIFY_WITH_TIMEOUT(!writtenValues(unit->requests()).isEmpty(), 5000);
    QVERIFY2(clock.elapsed() >= 900, qPrintable(QString::number(clock.elapsed())));
    QMap<quint16, qint16> write;
    write.insert(TailServoPulse, 760);
    const QList<QMap<quint16, qint16>> writes{write};
    QCOMPARE(writtenValues(unit->requests()), writes);
}

void tst_TyrlinDevicesE2e::exchangedUnitIsEjected_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("deviceClass");
    QTest::newRow("first generation") << "tyrlin-gen1" << "TYCompatibilityV1";
    QTest::newRow("second generation") << "tyrlin-gen2" << "TYCompatibilityV2";
    QTest::newRow("firmware 3.0") << "tyrlin-fbl30" << "TYv3Device";
}

// A unit that cannot be set up asks who the unit is at every tick; a firmware 3.0 unit shakes
// hands with its init code. Either way another unit on the port is not taken for the first.
void tst_TyrlinDevicesE2e::exchangedUnitIsEjected()
{
    QFETCH(QString, kind);
    QFETCH(QString, deviceClass);
    SimulatedUnit *unit = m_units.start(kind);
    QVERIFY(unit);
    QVERIFY(m_driver->scanOne(qPrintable(deviceClass)));
    QSignalSpy lost(&m_driver->driver, &RotavisDriver::deviceLost);

    // Another unit: another serial, and a new init code from its start.
    unit->withState([](SimUnitState &state) {
        const quint16 initCode = state.initCode();
        state.setSerial(QByteArray::fromHex("54595230FFFFFFFFFFFF03C9"));
        while (state.initCode() == initCode)
            state.startApplication();
    });
    QVERIFY(lost.wait(3000));
    QVERIFY(m_driver->devices().isEmpty());
}

// The unit's port is held by its device: the next scan cannot open it and lists no second one.
void tst_TyrlinDevicesE2e::heldPortIsNotProbedAgain()
{
    SimulatedUnit *unit = m_units.start(QStringLiteral("tyrlin-gen2"));
    QVERIFY(unit);
    RotavisDevice *device = m_driver->scanOne("TYCompatibilityV2");
    QVERIFY(device);
    QSignalSpy discovered(&m_driver->driver, &RotavisDriver::deviceDiscovered);

    QVERIFY(m_driver->scan());
    QCOMPARE(m_driver->devices(), QList<RotavisDevice *>{device});
    QCOMPARE(discovered.count(), 0);
}

void tst_TyrlinDevicesE2e::onlySelectedPortsWithNoneProbesNothing()
{
    SimulatedUnit *unit = m_units.start(QStringLiteral("tyrlin-fbl30"));
    QVERIFY(unit);
    QWidget *settings = m_driver->driver.configurationWidget();
    settings->show();
    settings->findChild<QAbstractButton *>(QStringLiteral("rbConnectOnNoPort"))->click();
    m_driver->driver.saveConfiguration();

    QVERIFY(m_driver->scan());
    QVERIFY(m_driver->devices().isEmpty());
    QVERIFY(unit->requests().isEmpty());
}

// The name saved on the personalisation page is the listed name at once.
void tst_TyrlinDevicesE2e::savedNameRenamesTheUnit()
{
    SimulatedUnit *unit = m_units.start(QStringLiteral("tyrlin-fbl30"));
    QVERIFY(unit);
    RotavisDevice *device = m_driver->scanOne("TYv3Device");
    QVERIFY(device);
    QCOMPARE(device->name(), QStringLiteral("Tyrlin"));
    QSignalSpy changed(device, &RotavisDevice::deviceChanged);

    TYPersonalizeView page(static_cast<ZVDevice *>(device), nullptr);
    page.show();
    page.findChild<QLineEdit *>(QStringLiteral("edtDeviceName"))
            ->setText(QStringLiteral("Trainer 450"));
    page.findChild<QAbstractButton *>(QStringLiteral("btnSaveChanges"))->click();
    QCOMPARE(device->name(), QStringLiteral("Trainer 450"));
    QVERIFY(!changed.isEmpty());
}

SERIAL_TEST_MAIN(tst_TyrlinDevicesE2e)
#include "tst_tyrlindevicese2e.moc"
