#ifndef DRIVERSETTINGSFIXTURE_H
#define DRIVERSETTINGSFIXTURE_H

#include <rotavisdriverconfig.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTranslator>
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

    // An object of the settings form with its class and, for a text, its English and its German
    // from the catalogue (german null: translated, wording not pinned).
    void checkFormObject(const QString &formName, const QString &name, const QString &className,
                         const QString &english, const QString &german, const QString &catalogue)
    {
        QWidget *form = page();
        QCOMPARE(form->objectName(), formName);
        QObject *object = form->findChild<QObject *>(name);
        QVERIFY2(object, qPrintable(name));
        QCOMPARE(QString::fromLatin1(object->metaObject()->className()), className);
        if (english.isNull())
            return;
        QCOMPARE(object->property("text").toString(), english);

        QTranslator translator;
        QVERIFY(translator.load(catalogue));
        QCoreApplication::installTranslator(&translator);
        // The language change reaches the page through the event loop.
        if (german.isNull())
            QTRY_VERIFY(object->property("text").toString() != english);
        else
            QTRY_COMPARE(object->property("text").toString(), german);
        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE(object->property("text").toString(), english);
    }

    // A fresh driver's page: every port used, the family's default name, autostore on, 500 ms.
    void checkFreshDefaults(const QString &deviceName)
    {
        page()->show();
        QVERIFY(child<QAbstractButton>("rbConnectOnEveryPort")->isChecked());
        QCOMPARE(child<QLineEdit>("edtDefaultDeviceName")->text(), deviceName);
        QVERIFY(child<QCheckBox>("chkDefaultAutostore")->isChecked());
        QCOMPARE(child<QSpinBox>("sbDefaultKeepAlive")->value(), 500);
    }

    // The option without "useAll" stores an empty value, which the scan reads as false.
    void checkOnlySelectedPortsStoresAnEmptyValue()
    {
        page()->show();
        child<QAbstractButton>("rbConnectOnNoPort")->click();
        QMetaObject::invokeMethod(m_driver.get(), "saveConfiguration");
        const QVariant stored
                = m_driver->config().value("connectAllPorts", RotavisDriverConfig::DriverSettings);
        QVERIFY(!stored.isValid());
        QCOMPARE(stored.toBool(), false);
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
