#ifndef PLUGINSCANFIXTURE_H
#define PLUGINSCANFIXTURE_H

#include "loadedplugin.h"
#include "simulatedunits.h"

#include <QDir>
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

    SimulatedUnits m_units;
    std::unique_ptr<LoadedPlugin> m_plugin;
};

#endif // PLUGINSCANFIXTURE_H
