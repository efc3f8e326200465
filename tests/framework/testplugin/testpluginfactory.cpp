/*
 * Implements the smallest plug-in: the factory makes a driver parented to itself. The driver's
 * scan marks the scan as started, then queues one found unit with a fixed identifier and the end
 * of the scan. Both queued calls run from the event loop after scan returns, in that order, so the
 * device is added before the scan stops. Each found identifier becomes a device named "Test unit",
 * handed to addDevice.
 */
#include "testpluginfactory.h"

TestPluginFactory::TestPluginFactory(QObject *parent)
    : RotavisDriverFactory(parent)
{ }

RotavisDriver *TestPluginFactory::create()
{
    return new TestPluginDriver(this);
}

TestPluginDriver::TestPluginDriver(QObject *parent)
    : RotavisDriver(QStringLiteral("Test Plug-in"), QStringLiteral("Rotavis test plug-in"),
                    QStringLiteral("(c) tests"), QIcon(), parent)
{
    addTranslatorFile(QStringLiteral(":/TestPlugin/translations/testplugin_"));
}

void TestPluginDriver::scan()
{
    startScan();
    QMetaObject::invokeMethod(this, "scanSuccess", Qt::QueuedConnection,
                              Q_ARG(QString, QStringLiteral("0123456789ABCDEF01234567")));
    QMetaObject::invokeMethod(this, "stopScan", Qt::QueuedConnection);
}

void TestPluginDriver::scanSuccess(const QString &uniqueIdentifier)
{
    addDevice(new TestPluginDevice(this, uniqueIdentifier));
}

TestPluginDevice::TestPluginDevice(RotavisDriver *driver, const QString &uniqueIdentifier)
    : RotavisDevice(driver, uniqueIdentifier)
{
    setName(QStringLiteral("Test unit"));
}
