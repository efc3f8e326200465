/*
 * Tests RotavisDevice through the test driver: what a new device holds, which deviceChanged flag
 * each setter emits, and eject handling. It also checks the storage paths built from the data
 * location, the driver name and the identifier, and that each identifier's settings live in their
 * own file. Every test gets a fresh data location and a new driver whose device defaults set
 * deviceName and autostore. Settings written by one test therefore do not reach the next.
 */
#include "datalocation.h"
#include "storefile.h"
#include "testdriver.h"

#include <spyarguments.h>
#include <testhome.h>

#include <QPointer>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

namespace {

// Two 24-character identifiers, used below as file names.
const QString UnitA = QStringLiteral("0123456789ABCDEF01234567");
const QString UnitB = QStringLiteral("89ABCDEF0123456789ABCDEF");

} // namespace

class tst_RotavisDevice : public QObject
{
    Q_OBJECT

public:
    // initMain runs before the application object exists, so every path the tests use is under a
    // home folder of their own.
    static void initMain() { useOwnHomeFolder(); }

private slots:
    void init();

    void construction();
    void settersEmitOneFlag_data();
    void settersEmitOneFlag();
    void setStateIsSilent();
    void ejectTwiceRemovesOnce();
    void ejectWhileInitializing();
    void ejectAfterTheDriverAddedIt();
    void storagePaths();
    void storagePathNeedsAnIdentifier_data();
    void storagePathNeedsAnIdentifier();
    void twoDevicesKeepTwoFiles();
    void defaultConnectionName();
    void castThroughTheInterface();

private:
    QString m_dataLocation;
    QScopedPointer<TestDriver> m_driver;
};

void tst_RotavisDevice::init()
{
    m_dataLocation = freshDataLocation();
    QVERIFY(!m_dataLocation.isEmpty());
    m_driver.reset(new TestDriver);
    // Device defaults are copied into the config of each device made for this driver, as
    // construction checks.
    m_driver->config().insertValue("deviceName", "Tyrlin Plus",
                                   RotavisDriverConfig::DeviceDefaults);
    m_driver->config().insertValue("autostore", true, RotavisDriverConfig::DeviceDefaults);
}

void tst_RotavisDevice::construction()
{
    const TestDevice device(m_driver.data(), UnitA);
    QCOMPARE(device.parent(), m_driver.data());
    QCOMPARE(device.driver(), m_driver.data());
    QCOMPARE(device.uniqueIdentifier(), UnitA);
    QCOMPARE(device.currentState(), RotavisDevice::Initializing);
    QVERIFY(device.icon().isNull());
    QCOMPARE(device.name(), QString());
    QCOMPARE(device.description(), QString());
    QCOMPARE(device.currentWidget(), nullptr);
    QCOMPARE(device.config().value("deviceName"), QVariant("Tyrlin Plus"));
    // The path joins the data location, "plugin", the driver's name, "devices", and the identifier
    // with the .rvdata extension.
    QCOMPARE(device.config().filePath(),
             m_dataLocation + "/plugin/Tyrlin Plus/devices/" + UnitA + ".rvdata");
}

void tst_RotavisDevice::settersEmitOneFlag_data()
{
    QTest::addColumn<QString>("setter");
    QTest::addColumn<bool>("sameValue");
    QTest::addColumn<QList<int>>("flags");

    // Each setter raises its own flag: 4 for name, 8 for description, 16 for widget and 2 for
    // icon.
    QTest::newRow("new name") << "name" << false << QList<int>{4};
    QTest::newRow("same name") << "name" << true << QList<int>{};
    QTest::newRow("new description") << "description" << false << QList<int>{8};
    QTest::newRow("same description") << "description" << true << QList<int>{};
    QTest::newRow("new widget") << "widget" << false << QList<int>{16};
    QTest::newRow("same widget") << "widget" << true << QList<int>{};
    QTest::newRow("new icon") << "icon" << false << QList<int>{2};
    // Unlike the other setters, setIcon emits even when it is given the same icon again.
    QTest::newRow("same icon") << "icon" << true << QList<int>{2};
}

void tst_RotavisDevice::settersEmitOneFlag()
{
    QFETCH(QString, setter);
    QFETCH(bool, sameValue);
    QFETCH(QList<int>, flags);

    TestDevice device(m_driver.data(), UnitA);
    QWidget page;
    const QIcon icon(QPixmap(4, 4));
    const QString text = QStringLiteral("Tyrlin Plus on cu.rvsim-gen4");
    const std::function<void()> set = [&] {
        if (setter == "name")
            device.setName(text);
        else if (setter == "description")
            device.setDescription(text);
        else if (setter == "widget")
            device.setWidget(&page);
        else
            device.setIcon(icon);
    };
    // For the same-value rows, the setter runs once before the spy exists, so only the repeat is
    // recorded.
    if (sameValue)
        set();
    QSignalSpy changed(&device, &RotavisDevice::deviceChanged);
    set();

    QCOMPARE(firstArguments<int>(changed), flags);
    QCOMPARE(device.name(), setter == "name" ? text : QString());
    QCOMPARE(device.description(), setter == "description" ? text : QString());
    QCOMPARE(device.currentWidget(), setter == "widget" ? &page : nullptr);
    // Icons are compared by cache key; an unset icon must have the key of a null QIcon.
    QCOMPARE(device.icon().cacheKey(), setter == "icon" ? icon.cacheKey() : QIcon().cacheKey());
}

void tst_RotavisDevice::setStateIsSilent()
{
    TestDevice device(m_driver.data(), UnitA);
    QSignalSpy changed(&device, &RotavisDevice::deviceChanged);
    device.setState(RotavisDevice::Ready);
    QCOMPARE(device.currentState(), RotavisDevice::Ready);
    QCOMPARE(changed.count(), 0);
}

void tst_RotavisDevice::ejectTwiceRemovesOnce()
{
    QPointer<TestDevice> device = new TestDevice(m_driver.data(), UnitA);
    m_driver->addDevice(device);
    QSignalSpy lost(m_driver.data(), &RotavisDriver::deviceLost);

    // The second eject is ignored: one removal and one deviceLost. The device is deleted once
    // events run, which QTRY_VERIFY waits for through the QPointer.
    device->ejectDevice();
    device->ejectDevice();
    QCOMPARE(m_driver->removeCalls(), 1);
    QCOMPARE(lost.count(), 1);
    // Until events run, the device still exists in the Ejected state.
    QCOMPARE(device->currentState(), RotavisDevice::Ejected);
    QTRY_VERIFY(!device);
}

void tst_RotavisDevice::ejectWhileInitializing()
{
    QPointer<TestDevice> device = new TestDevice(m_driver.data(), UnitA);
    QSignalSpy lost(m_driver.data(), &RotavisDriver::deviceLost);
    // The device was never added to the driver, so removeDevice still runs but deviceLost is not
    // emitted.
    device->ejectDevice();
    QCOMPARE(m_driver->removeCalls(), 1);
    QCOMPARE(lost.count(), 0);
    QTRY_VERIFY(!device);
}

void tst_RotavisDevice::ejectAfterTheDriverAddedIt()
{
    QPointer<TestDevice> device = new TestDevice(m_driver.data(), UnitA);
    m_driver->addDevice(device);
    device->setState(RotavisDevice::Ready);
    QSignalSpy lost(m_driver.data(), &RotavisDriver::deviceLost);
    device->ejectDevice();
    QCOMPARE(lost.count(), 1);
    // deviceLost carries the ejected device itself.
    QCOMPARE(lost.at(0).at(0).value<QObject *>(), device.data());
    QTRY_VERIFY(!device);
}

void tst_RotavisDevice::storagePaths()
{
    const TestDevice device(m_driver.data(), UnitA);
    // storagePath appends its argument as given, so the leading slash yields a double slash; it
    // also creates the folder. This path has no "devices" segment.
    const QString built = m_dataLocation + "/plugin/Tyrlin Plus/" + UnitA + "//backups";
    QCOMPARE(device.storagePath(QStringLiteral("/backups")), built);
    QVERIFY(QFileInfo(built).isDir());
    // commonStoragePath leaves out the identifier.
    QCOMPARE(device.commonStoragePath(QStringLiteral("/backups")),
             m_dataLocation + "/plugin/Tyrlin Plus/backups");
}

void tst_RotavisDevice::storagePathNeedsAnIdentifier_data()
{
    QTest::addColumn<QString>("uniqueIdentifier");
    // An empty identifier, or one that could step out of the folder, gives no storage path and no
    // settings file path, and no folder is created.
    QTest::newRow("empty") << QString();
    QTest::newRow("with a separator") << "../devices";
    QTest::newRow("parent folder") << "..";
}

void tst_RotavisDevice::storagePathNeedsAnIdentifier()
{
    QFETCH(QString, uniqueIdentifier);
    const TestDevice device(m_driver.data(), uniqueIdentifier);
    QCOMPARE(device.storagePath(QStringLiteral("/backups")), QString());
    QCOMPARE(device.config().filePath(), QString());
    QVERIFY(!QFileInfo::exists(m_dataLocation + "/plugin/Tyrlin Plus/backups"));
}

void tst_RotavisDevice::twoDevicesKeepTwoFiles()
{
    {
        TestDevice left(m_driver.data(), UnitA);
        TestDevice right(m_driver.data(), UnitB);
        // Each config is copied, edited and handed back through setConfig; both files exist once
        // the devices are gone.
        RotavisDeviceConfig changes = left.config();
        changes.setValue("deviceName", "Left");
        left.setConfig(changes);
        changes = right.config();
        changes.setValue("deviceName", "Right");
        changes.setValue("autostore", false);
        right.setConfig(changes);
        QCOMPARE(left.config().value("deviceName"), QVariant("Left"));
        QCOMPARE(left.config().entry("deviceName").state(), ExValue::Modified);
    }
    const QString devices = m_dataLocation + "/plugin/Tyrlin Plus/devices/";
    // Exactly two files, one for each identifier.
    QCOMPARE(QDir(devices).entryList(QDir::Files),
             QStringList({UnitA + ".rvdata", UnitB + ".rvdata"}));

    const TestDevice left(m_driver.data(), UnitA);
    const TestDevice right(m_driver.data(), UnitB);
    QCOMPARE(left.config().value("deviceName"), QVariant("Left"));
    // Left never changed autostore, so it still has the driver's default.
    QCOMPARE(left.config().value("autostore"), QVariant(true));
    QCOMPARE(right.config().value("deviceName"), QVariant("Right"));
    QCOMPARE(right.config().value("autostore"), QVariant(false));
    // Left's file starts with the device magic, version 1 and a count of 2.
    QCOMPARE(StoreFile::read(devices + UnitA + ".rvdata").left(12).toHex(),
             StoreFile::header(StoreFile::DeviceMagic, 2).toHex());
}

void tst_RotavisDevice::defaultConnectionName()
{
    QCOMPARE(RotavisDevice::defaultConnectionName(), QStringLiteral("dkn_default_connection"));
}

void tst_RotavisDevice::castThroughTheInterface()
{
    TestDevice device(m_driver.data(), UnitA);
    QObject *announced = &device;
    // Q_INTERFACES lets qobject_cast reach RotavisDevice from a QObject pointer; the driver does
    // not cast.
    QCOMPARE(qobject_cast<RotavisDevice *>(announced), &device);
    QCOMPARE(qobject_cast<RotavisDevice *>(m_driver.data()), nullptr);
}

QTEST_MAIN(tst_RotavisDevice)
#include "tst_rotavisdevice.moc"
