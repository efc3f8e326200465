/*
 * Creates the Plexo drivers for the host; each new driver is a child of the factory.
 */
#include "plexodriverfactory.h"
#include "plexodriver.h"

PlexoDriverFactory::PlexoDriverFactory(QObject *parent)
    : RotavisDriverFactory(parent)
{ }

RotavisDriver *PlexoDriverFactory::create()
{
    return new PlexoDriver(this);
}
