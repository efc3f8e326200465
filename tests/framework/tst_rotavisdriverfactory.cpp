/*
 * Checks that a driver plug-in built with the tests loads through QPluginLoader. It checks that
 * the plug-in's metadata names the factory interface, that the factory creates a driver, and that
 * a scan by that driver reports a device. All test functions share the one loader member and ask
 * it for the plug-in's root instance.
 */
#include "testpaths.h"

#include <rotavisdevice.h>
#include <rotavisdriver.h>
#include <rotavisdriverfactory.h>
#include <testhome.h>

#include <QPluginLoader>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

// A plug-in built in the test tree, loaded the way the host loads plug-ins.
class tst_RotavisDriverFactory : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain before it creates the application object, so useOwnHomeFolder runs
    // before any test code.
    static void initMain() { useOwnHomeFolder(); }

private slots:
    void initTestCase();
    void metadataNamesTheFactoryInterface();
    void factoryCreatesTheDriver();
    void discoveredDeviceCastsToTheDeviceInterface();

private:
    // Built from the plug-in's location in the build tree; metaData() can read it without loading
    // the library.
    QPluginLoader m_loader{buildPath(QStringLiteral(ROTAVIS_TEST_PLUGIN))};
};

void tst_RotavisDriverFactory::initTestCase()
{
    // Redirects QStandardPaths locations to test folders, so whatever the plug-in writes stays out
    // of the user's real folders.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_RotavisDriverFactory::metadataNamesTheFactoryInterface()
{
    const QJsonObject metaData = m_loader.metaData();
    QCOMPARE(metaData.value("IID").toString(),
             QStringLiteral("com.quenlor.Rotavis.RotavisDriverFactory"));
    QCOMPARE(metaData.value("className").toString(), QStringLiteral("TestPluginFactory"));
}

void tst_RotavisDriverFactory::factoryCreatesTheDriver()
{
    QObject *root = m_loader.instance();
    QVERIFY2(root, qPrintable(m_loader.errorString()));
    auto *factory = qobject_cast<RotavisDriverFactory *>(root);
    QVERIFY(factory);

    // The scoped pointer owns the created driver and deletes it at the end of the test.
    QScopedPointer<RotavisDriver> driver(factory->create());
    QVERIFY(driver);
    QCOMPARE(driver->name(), QStringLiteral("Test Plug-in"));
    QCOMPARE(driver->translatorFiles(), QStringList{":/TestPlugin/translations/testplugin_"});
}

void tst_RotavisDriverFactory::discoveredDeviceCastsToTheDeviceInterface()
{
    auto *factory = qobject_cast<RotavisDriverFactory *>(m_loader.instance());
    QVERIFY(factory);
    QScopedPointer<RotavisDriver> driver(factory->create());
    // The spy is attached before scan(), so the first discovery cannot be missed.
    QSignalSpy discovered(driver.data(), &RotavisDriver::deviceDiscovered);

    driver->scan();
    // Scanning is still on after scan() returns, so discovery is reported later from the event
    // loop.
    QVERIFY(driver->isScanning());
    QVERIFY(discovered.wait());
    // QTRY because the scan ends only after the device has been reported.
    QTRY_VERIFY(!driver->isScanning());

    auto *device = qobject_cast<RotavisDevice *>(discovered.at(0).at(0).value<QObject *>());
    QVERIFY(device);
    QCOMPARE(device->name(), QStringLiteral("Test unit"));
    QCOMPARE(device->uniqueIdentifier(), QStringLiteral("0123456789ABCDEF01234567"));
    QCOMPARE(device->driver(), driver.data());
    // The driver object itself must not cast to the device interface; only the reported device
    // does.
    QCOMPARE(qobject_cast<RotavisDevice *>(driver.data()), nullptr);
}

QTEST_MAIN(tst_RotavisDriverFactory)
#include "tst_rotavisdriverfactory.moc"
