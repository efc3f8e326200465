#ifndef PLUGINSCANFIXTURE_H
#define PLUGINSCANFIXTURE_H

#include "loadedplugin.h"
#include "simulatedunits.h"

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// For a test class that derives from it: a device plug-in loaded as the host loads it
// (loadPlugin), its driver scanning simulated units; unloadPlugin() removes what the driver
// stored and stops the units, so that every test starts from the driver's defaults.
class PluginScanFixture
{
protected:
    void loadPlugin(const QString &pluginFile)
    {
        m_plugin = std::make_unique<LoadedPlugin>(pluginFile);
        QVERIFY2(m_plugin->load(), qPrintable(m_plugin->errorString()));
    }
    void unloadPlugin()
    {
        if (m_plugin && m_plugin->driver())
            QDir(m_plugin->driver()->storagePath(QString())).removeRecursively();
        m_plugin.reset();
        m_units.clear();
    }

    // One scan of the unit lists one device of the class; none for an empty class.
    void checkScanGives(const SimProfile &unit, const QString &deviceClass)
    {
        QVERIFY(m_units.start(unit));
        QVERIFY(m_plugin->scan());
        const QList<RotavisDevice *> devices = m_plugin->devices();
        if (deviceClass.isEmpty()) {
            QVERIFY(devices.isEmpty());
            return;
        }
        QCOMPARE(devices.size(), 1);
        QCOMPARE(QString::fromLatin1(devices.first()->metaObject()->className()), deviceClass);
    }
    // Even with a unit of the kind on the port, a device kind the driver does not know builds
    // no device and sends nothing.
    void checkUnknownKindBuildsNothing(int deviceKind, const QString &unitKind)
    {
        const SimProfile unitProfile = profile(unitKind);
        SimulatedUnit *unit = m_units.start(unitProfile);
        QVERIFY(unit);
        RotavisDriver *driver = m_plugin->driver();
        QSignalSpy discovered(driver, &RotavisDriver::deviceDiscovered);
        const QString identifier = serialNumber(unitProfile).remove(QLatin1Char('-'));
        QVERIFY(QMetaObject::invokeMethod(driver, "scanSuccess", Q_ARG(int, deviceKind),
                                          Q_ARG(QString, unit->portPath()),
                                          Q_ARG(QString, identifier)));
        QCoreApplication::processEvents();
        QCOMPARE(discovered.count(), 0);
        QVERIFY(driver->findChildren<RotavisDevice *>().isEmpty());
        QCOMPARE(unit->requestCount(), 0);
    }

    SimulatedUnits m_units;
    std::unique_ptr<LoadedPlugin> m_plugin;
};

#endif // PLUGINSCANFIXTURE_H
