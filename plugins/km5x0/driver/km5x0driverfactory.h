/*
 * Declares the plug-in's root object; Q_PLUGIN_METADATA ties it to km5x0.json, and Q_INTERFACES
 * lets the host cast it to RotavisDriverFactory.
 */
#ifndef KM5X0DRIVERFACTORY_H
#define KM5X0DRIVERFACTORY_H

#include <rotavisdriverfactory.h>

// The KM5x0 plug-in's root object.
class KM5x0DriverFactory : public RotavisDriverFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID RotavisDriverFactory_iid FILE "km5x0.json")
    Q_INTERFACES(RotavisDriverFactory)

public:
    explicit KM5x0DriverFactory(QObject *parent = nullptr);

    RotavisDriver *create() override;
};

#endif // KM5X0DRIVERFACTORY_H
