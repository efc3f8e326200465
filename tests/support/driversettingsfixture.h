#ifndef DRIVERSETTINGSFIXTURE_H
#define DRIVERSETTINGSFIXTURE_H

#include <rotavisdriverconfig.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QVariantMap>
#include <QWidget>
#include <QtTest>

#include <memory>

// A family's driver and its settings page, for a test class that derives from it: started
// (startDriver) on the defaults or on settings an earlier run stored, its stored settings
// removed again (stopDriver) so that the next test starts from the defaults.
template<class Driver>
class DriverSettingsFixture
{
protected:
    void startDriver() { m_driver = std::make_unique<Driver>(); }
    void stopDriver()
    {
        QDir(m_driver->storagePath(QString())).removeRecursively();
        m_driver.reset();
    }
    Driver *driver() const { return m_driver.get(); }

    QWidget *page() const { return m_driver->configurationWidget(); }
    template<class T>
    T *child(const char *name) const
    {
        return page()->template findChild<T *>(QLatin1String(name));
    }

    // Stores the settings as if saved in an earlier run, and starts a driver on them.
    void restart(const QVariantMap &driverSettings, const QVariantMap &deviceDefaults = {})
    {
        for (auto it = driverSettings.cbegin(); it != driverSettings.cend(); ++it)
            m_driver->config().setValue(it.key(), it.value(), RotavisDriverConfig::DriverSettings);
        for (auto it = deviceDefaults.cbegin(); it != deviceDefaults.cend(); ++it)
            m_driver->config().setValue(it.key(), it.value(), RotavisDriverConfig::DeviceDefaults);
        QVERIFY(m_driver->config().save());
        startDriver();
    }

    // The host's settings dialog saves every driver, also one whose page it never showed: the
    // stored settings come back unchanged.
    void checkUnshownPageKeepsSettings(const QVariantMap &driverSettings,
                                       const QVariantMap &deviceDefaults)
    {
        restart(driverSettings, deviceDefaults);
        QMetaObject::invokeMethod(m_driver.get(), "saveConfiguration");
        startDriver();
        const RotavisDriverConfig &settings = m_driver->config();
        // "Only use selected ports" stores an empty value, which reads as false.
        for (auto it = driverSettings.cbegin(); it != driverSettings.cend(); ++it) {
            const QVariant stored = settings.value(it.key(), RotavisDriverConfig::DriverSettings);
            if (it.value().userType() == QMetaType::Bool)
                QCOMPARE(stored.toBool(), it.value().toBool());
            else
                QCOMPARE(stored, it.value());
        }
        for (auto it = deviceDefaults.cbegin(); it != deviceDefaults.cend(); ++it)
            QCOMPARE(settings.value(it.key(), RotavisDriverConfig::DeviceDefaults), it.value());
    }

    // Ports of the given names present beside the computer's own, links in folder.
    static void usePresentPorts(const QTemporaryDir &folder, const QStringList &names)
    {
        QVERIFY(folder.isValid());
        QStringList paths;
        for (const QString &name : names) {
            paths << folder.filePath(name);
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), paths.constLast()));
        }
        qputenv("ROTAVIS_EXTRA_PORTS", QFile::encodeName(paths.join(QLatin1Char(':'))));
    }

private:
    std::unique_ptr<Driver> m_driver;
};

#endif // DRIVERSETTINGSFIXTURE_H
