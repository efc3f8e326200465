/*
 * Plug-in root object, exported through Q_PLUGIN_METADATA with km5x1.json under the driver factory
 * interface; create makes the family's driver.
 */
#ifndef KM5X1DRIVERFACTORY_H
#define KM5X1DRIVERFACTORY_H

#include <rotavisdriverfactory.h>

// The KM5x1 plug-in's root object.
class KM5x1DriverFactory : public RotavisDriverFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID RotavisDriverFactory_iid FILE "km5x1.json")
    Q_INTERFACES(RotavisDriverFactory)

public:
    explicit KM5x1DriverFactory(QObject *parent = nullptr);

    RotavisDriver *create() override;
};

#endif // KM5X1DRIVERFACTORY_H
