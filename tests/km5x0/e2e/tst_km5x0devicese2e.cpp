/*
 * Runs the KM5x0 driver in the test process against simulated serial units and checks what it
 * sends. Each test starts units from m_units, scans with m_driver and reads each unit's request
 * log. scanOne gives the single device of an expected class once its main view is up, and setValue
 * changes a value the way a page does, by calling the view's setValue by name. init and cleanup
 * build and drop the driver and the units around every test.
 */
#include <km5x0driver.h>
#include <km5x0personalizeview.h>
#include <pageunit.h>
#include <processdriver.h>
#include <serialtestmain.h>
#include <setupunit.h>
#include <simapplication.h>
#include <simbytes.h>
#include <simulatedunits.h>
#include <zvdeviceview.h>

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QtTest>

#include <memory>

namespace {

// Tail-servo addresses; the first two hold option indexes, the third a pulse value.
constexpr quint16 TailFrameRateOption = 0x1058;
constexpr quint16 TailServoOption = 0x1060;
constexpr quint16 TailServoPulse = 0x1064;
// Milliseconds allowed for a scanned device to become ready.
const int ReadTimeout = 20000;

// Start addresses asked for by the discovery requests, in the order sent; a discovery frame with
// fewer than two data bytes is skipped.
QList<quint16> discoveredBlocks(const QList<SimRequest> &requests)
{
    QList<quint16> blocks;
    for (const SimRequest &request : requests) {
        if (request.frame.command == SimAppCommand::Discovery && request.frame.data.size() >= 2)
            blocks << SimBytes::u16(request.frame.data, 0);
    }
    return blocks;
}

} // namespace

// The KM5x0 driver scanning simulated units in the test process: the first read, changes made
// through the page base and stored by autostore with the tail-servo rule, the keep-alive of a
// unit that cannot be set up, the scan's port choice and the unit's saved name.
class tst_KM5x0DevicesE2e : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstReadAsksEveryBlock_data();
    void firstReadAsksEveryBlock();
    void changeIsStoredASecondLater();
    void tailServoRuleCorrectsTheWrite();
    void undoneChangeIsNeverWritten();
    void exchangedUnitIsEjected();
    void onlySelectedPortsWithNoneProbesNothing();
    void savedNameRenamesTheUnitForGood();

private:
    // The one device a scan gives, of the class, once it is ready.
    RotavisDevice *scanOne(const QString &deviceClass);
    ZVDeviceView *mainView(RotavisDevice *device) const;
    void setValue(RotavisDevice *device, quint16 address, int value);

    SimulatedUnits m_units;
    std::unique_ptr<ProcessDriver> m_driver;
};

void tst_KM5x0DevicesE2e::initTestCase()
{
    // Turns on the scan's debug logging for every test here, so a failing scan leaves its trace in
    // the output.
    QLoggingCategory::setFilterRules(QStringLiteral("rotavis.scan.debug=true"));
}

void tst_KM5x0DevicesE2e::init()
{
    m_driver = makeProcessDriver<KM5x0Driver>();
}

void tst_KM5x0DevicesE2e::cleanup()
{
    m_driver.reset();
    m_units.clear();
}

RotavisDevice *tst_KM5x0DevicesE2e::scanOne(const QString &deviceClass)
{
    // Null when the scan fails or gives other than exactly one device.
    if (!m_driver->scan() || m_driver->devices().size() != 1)
        return nullptr;
    RotavisDevice *device = m_driver->devices().first();
    // Compared by class name, so a unit taken for another version fails here rather than later.
    if (QLatin1String(device->metaObject()->className()) != deviceClass)
        return nullptr;
    // Ready alone is not enough: the current widget must be the device view itself, not a message
    // view; the wait gives up after ReadTimeout.
    const bool ready = QTest::qWaitFor([device] {
        return device->currentState() == RotavisDevice::Ready
                && qobject_cast<ZVDeviceView *>(device->currentWidget())
                && !device->currentWidget()->inherits("ZVMessageView");
    }, ReadTimeout);
    return ready ? device : nullptr;
}

ZVDeviceView *tst_KM5x0DevicesE2e::mainView(RotavisDevice *device) const
{
    return qobject_cast<ZVDeviceView *>(device->currentWidget());
}

// As a page sets a value, through the page base.
void tst_KM5x0DevicesE2e::setValue(RotavisDevice *device, quint16 address, int value)
{
    // Called by name, so a renamed or retyped slot fails this check at run time; the quint16 and
    // int argument types must match the slot's.
    QVERIFY(QMetaObject::invokeMethod(mainView(device), "setValue", Q_ARG(quint16, address),
                                      Q_ARG(int, value)));
}

void tst_KM5x0DevicesE2e::firstReadAsksEveryBlock_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("deviceClass");
    QTest::newRow("FBL 3.1") << "km5x0-fbl31" << "KM5x0_FBL_v3";
    QTest::newRow("FBL 4.0") << "km5x0-fbl40" << "KM5x0_FBL_v4";
}

void tst_KM5x0DevicesE2e::firstReadAsksEveryBlock()
{
    QFETCH(QString, kind);
    QFETCH(QString, deviceClass);
    SimulatedUnit *unit = m_units.start(kind);
    QVERIFY(unit);
    QVERIFY(scanOne(deviceClass));

    QList<quint16> expected;
    // 0x1000 to 0x11c0 in steps of 16 is 0x1c0 / 16 + 1 = 28 + 1 = 29 blocks, each expected once
    // and in this order.
    for (quint16 block = 0x1000; block <= 0x11c0; block += 16)
        expected << block;
    QCOMPARE(expected.size(), 29);
    QCOMPARE(discoveredBlocks(unit->requests()), expected);
}

void tst_KM5x0DevicesE2e::changeIsStoredASecondLater()
{
    SimulatedUnit *unit = m_units.start(QStringLiteral("km5x0-fbl31"));
    QVERIFY(unit);
    RotavisDevice *device = scanOne(QStringLiteral("KM5x0_FBL_v3"));
    QVERIFY(device);
    // The scan's requests are dropped so only the change's write is left.
    unit->clearRequests();

    QElapsedTimer clock;
    // Started before the change, so the elapsed time covers the whole autostore delay.
    clock.start();
    setValue(device, TailServoPulse, 760);
    QTRY_VERIFY_WITH_TIMEOUT(!writtenValues(unit->requests()).isEmpty(), 5000);
    // At least 900 ms must pass before the write; the failure message carries the measured time.
    QVERIFY2(clock.elapsed() >= 900, qPrintable(QString::number(clock.elapsed())));
    QMap<quint16, qint16> write;
    write.insert(TailServoPulse, 760);
    const QList<QMap<quint16, qint16>> writes{write};
    // Exactly one write, carrying only the pulse.
    QCOMPARE(writtenValues(unit->requests()), writes);
}

void tst_KM5x0DevicesE2e::tailServoRuleCorrectsTheWrite()
{
    // The unit runs its tail servo at 165 Hz with a 760 us pulse.
    SimulatedUnit *unit = m_units.start(profile(QStringLiteral("km5x0-fbl40"), [](SimProfile &unit) {
        // The unit's option values before it starts; the comment above gives what they mean.
        withValue(TailFrameRateOption, 2)(*unit.application);
        withValue(TailServoOption, 0)(*unit.application);
    }));
    QVERIFY(unit);
    RotavisDevice *device = scanOne(QStringLiteral("KM5x0_FBL_v4"));
    QVERIFY(device);
    unit->clearRequests();

    // A 560 Hz frame rate with the 2520 us servo pulse would overrun the servo.
    const QList<QPair<quint16, qint32>> values{{TailFrameRateOption, 5}, {TailServoOption, 3}};
    // Both options are set in one call to the view's setValues, the list passed under its type
    // name as the slot declares it.
    QVERIFY(QMetaObject::invokeMethod(
            mainView(device), "setValues",
            QGenericArgument("QList<QPair<quint16,qint32>>", &values)));
    QTRY_VERIFY_WITH_TIMEOUT(!writtenValues(unit->requests()).isEmpty(), 5000);
    QMap<quint16, qint16> written;
    // The writes are merged, a later write of an address replacing an earlier one, so the check
    // holds however the values are split over writes.
    for (const auto &values : writtenValues(unit->requests())) {
        for (auto value = values.cbegin(); value != values.cend(); ++value)
            written.insert(value.key(), value.value());
    }
    // The frame-rate option arrives as 1, not the 5 asked for, while the servo option stays 3.
    QCOMPARE(written.value(TailFrameRateOption), qint16(1));
    QCOMPARE(written.value(TailServoOption), qint16(3));
}

void tst_KM5x0DevicesE2e::undoneChangeIsNeverWritten()
{
    SimulatedUnit *unit = m_units.start(QStringLiteral("km5x0-fbl31"));
    QVERIFY(unit);
    RotavisDevice *device = scanOne(QStringLiteral("KM5x0_FBL_v3"));
    QVERIFY(device);
    ZVDeviceView *view = mainView(device);
    view->show();
    // Autostore starts on; it is switched off before the change so the change stays pending.
    auto *autostore = view->findChild<QAbstractButton *>(QStringLiteral("chkSaveSettingsAutomatically"));
    QVERIFY(autostore->isChecked());
    autostore->click();
    // Cleared after the switch, so only requests from here on count.
    unit->clearRequests();

    setValue(device, TailServoPulse, 760);
    view->findChild<QAbstractButton *>(QStringLiteral("btnUndoPendingSettings"))->click();
    // Save after Undo has nothing pending to send.
    view->findChild<QAbstractButton *>(QStringLiteral("btnSavePendingSettings"))->click();
    autostore->click();
    // Switching autostore back on is kept in the device's config.
    QVERIFY(device->config().value(QStringLiteral("autostore")).toBool());
    QTest::qWait(1500); // longer than the autostore delay
    // Nothing was pending when autostore came back, so nothing is written.
    QVERIFY(writtenValues(unit->requests()).isEmpty());
}

void tst_KM5x0DevicesE2e::exchangedUnitIsEjected()
{
    SimulatedUnit *unit = m_units.start(QStringLiteral("km5x0-unsupported"));
    QVERIFY(unit);
    QVERIFY(m_driver->scan());
    QCOMPARE(m_driver->devices().size(), 1);
    RotavisDevice *device = m_driver->devices().first();
    // An unsupported unit is still listed, as a KM5x0Compatibility device.
    QCOMPARE(device->metaObject()->className(), "KM5x0Compatibility");
    // Spied before the serial changes so the loss cannot be missed.
    QSignalSpy lost(&m_driver->driver, &RotavisDriver::deviceLost);

    unit->withState([](SimUnitState &state) {
        // From here on the unit reports another serial number, and the driver is expected to drop
        // the device within two seconds.
        state.setSerial(QByteArray::fromHex("4B4D0801FFFFFFFFFFFF08C9"));
    });
    QVERIFY(lost.wait(2000));
    QVERIFY(m_driver->devices().isEmpty());
}

void tst_KM5x0DevicesE2e::onlySelectedPortsWithNoneProbesNothing()
{
    SimulatedUnit *unit = m_units.start(QStringLiteral("km5x0-fbl31"));
    QVERIFY(unit);
    QWidget *settings = m_driver->driver.configurationWidget();
    // No port is to be connected; the choice only reaches the scan once the configuration is
    // saved.
    settings->findChild<QAbstractButton *>(QStringLiteral("rbConnectOnNoPort"))->click();
    m_driver->driver.saveConfiguration();

    // The scan still succeeds, finds nothing, and the unit receives not a single request.
    QVERIFY(m_driver->scan());
    QVERIFY(m_driver->devices().isEmpty());
    QVERIFY(unit->requests().isEmpty());
}

// The name saved on the personalisation page is the listed name at once, and again when the
// unit comes back.
void tst_KM5x0DevicesE2e::savedNameRenamesTheUnitForGood()
{
    SimulatedUnit *unit = m_units.start(QStringLiteral("km5x0-fbl31"));
    QVERIFY(unit);
    RotavisDevice *device = scanOne(QStringLiteral("KM5x0_FBL_v3"));
    QVERIFY(device);
    // A new unit is listed under the family name.
    QCOMPARE(device->name(), QStringLiteral("KM5x0"));
    QSignalSpy changed(device, &RotavisDevice::deviceChanged);

    // The page is built directly on the scanned device.
    KM5x0PersonalizeView page(static_cast<ZVDevice *>(device), nullptr);
    page.show();
    page.findChild<QLineEdit *>(QStringLiteral("edtDeviceName"))
            ->setText(QStringLiteral("Trex 450"));
    page.findChild<QAbstractButton *>(QStringLiteral("btnSaveChanges"))->click();
    // The name changes as soon as Save is clicked, and deviceChanged has been emitted.
    QCOMPARE(device->name(), QStringLiteral("Trex 450"));
    QVERIFY(!changed.isEmpty());

    QSignalSpy lost(&m_driver->driver, &RotavisDriver::deviceLost);
    unit->unplug();
    // The unplugged unit is reported lost within five seconds.
    QVERIFY(lost.wait(5000));
    // Plugged in again, on another port.
    QVERIFY(m_units.start(profile(QStringLiteral("km5x0-fbl31")), QStringLiteral("again")));
    device = scanOne(QStringLiteral("KM5x0_FBL_v3"));
    QVERIFY(device);
    // The second scan gives the saved name, not the family name.
    QCOMPARE(device->name(), QStringLiteral("Trex 450"));
}

SERIAL_TEST_MAIN(tst_KM5x0DevicesE2e)
#include "tst_km5x0devicese2e.moc"
