#ifndef DRIVERSETTINGSFIXTURE_H
#define DRIVERSETTINGSFIXTURE_H

#include <rotavisdriverconfig.h>

#include <QDir>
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

private:
    std::unique_ptr<Driver> m_driver;
};

#endif // DRIVERSETTINGSFIXTURE_H
