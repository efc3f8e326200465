/*
 * Declares the Qt plug-in entry point. Q_PLUGIN_METADATA exports the factory under the
 * RotavisDriverFactory interface id, with the metadata in tyrlin.json, and create makes the
 * driver.
 */
#ifndef TYRLINDRIVERFACTORY_H
#define TYRLINDRIVERFACTORY_H

#include <rotavisdriverfactory.h>

// The Tyrlin plug-in's root object.
class TyrlinDriverFactory : public RotavisDriverFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID RotavisDriverFactory_iid FILE "tyrlin.json")
    Q_INTERFACES(RotavisDriverFactory)

public:
    explicit TyrlinDriverFactory(QObject *parent = nullptr);

    RotavisDriver *create() override;
};

#endif // TYRLINDRIVERFACTORY_H
