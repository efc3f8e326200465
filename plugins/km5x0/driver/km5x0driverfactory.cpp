/*
 * Plug-in entry object that makes one KM5x0 driver per create call.
 */
#include "km5x0driverfactory.h"

#include "km5x0driver.h"

KM5x0DriverFactory::KM5x0DriverFactory(QObject *parent)
    : RotavisDriverFactory(parent)
{ }

RotavisDriver *KM5x0DriverFactory::create()
{
    // With the factory as its QObject parent, the driver is deleted along with the factory.
    return new KM5x0Driver(this);
}
