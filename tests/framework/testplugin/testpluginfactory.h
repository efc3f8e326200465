#ifndef TESTPLUGINFACTORY_H
#define TESTPLUGINFACTORY_H

#include <rotavisdevice.h>
#include <rotavisdriver.h>
#include <rotavisdriverfactory.h>

// A plug-in as small as the contract allows: a factory, a driver whose scan finds one unit and a
// device for it.
class TestPluginFactory : public RotavisDriverFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID RotavisDriverFactory_iid)
    Q_INTERFACES(RotavisDriverFactory)

public:
    explicit TestPluginFactory(QObject *parent = nullptr);

    RotavisDriver *create() override;
};

class TestPluginDriver : public RotavisDriver
{
    Q_OBJECT

public:
    explicit TestPluginDriver(QObject *parent);

public slots:
    void scan() override;

protected slots:
    void scanSuccess(const QString &uniqueIdentifier);
};

class TestPluginDevice : public RotavisDevice
{
    Q_OBJECT
    Q_INTERFACES(RotavisDevice)

public:
    TestPluginDevice(RotavisDriver *driver, const QString &uniqueIdentifier);
};

#endif // TESTPLUGINFACTORY_H
