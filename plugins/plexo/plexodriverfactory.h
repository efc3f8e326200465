#ifndef PLEXODRIVERFACTORY_H
#define PLEXODRIVERFACTORY_H

#include <rotavisdriverfactory.h>

// The plug-in's root object.
class PlexoDriverFactory : public RotavisDriverFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID RotavisDriverFactory_iid FILE "plexo.json")
    Q_INTERFACES(RotavisDriverFactory)

public:
    explicit PlexoDriverFactory(QObject *parent = nullptr);

    // A new driver, a child of the factory.
    RotavisDriver *create() override;
};

#endif // PLEXODRIVERFACTORY_H
