/*
 * Declares the plug-in's root object; Qt's plug-in loader matches it by the RotavisDriverFactory
 * interface id and reads its metadata from tyrlinplus.json.
 */
#ifndef TYPLUSDRIVERFACTORY_H
#define TYPLUSDRIVERFACTORY_H

#include <rotavisdriverfactory.h>

// The Tyrlin Plus plug-in's root object.
class TYPlusDriverFactory : public RotavisDriverFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID RotavisDriverFactory_iid FILE "tyrlinplus.json")
    Q_INTERFACES(RotavisDriverFactory)

public:
    explicit TYPlusDriverFactory(QObject *parent = nullptr);

    RotavisDriver *create() override;
};

#endif // TYPLUSDRIVERFACTORY_H
