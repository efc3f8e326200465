/*
 * create returns a new KM5x1Driver on each call, parented to this factory.
 */
#include "km5x1driverfactory.h"

#include "km5x1driver.h"

KM5x1DriverFactory::KM5x1DriverFactory(QObject *parent)
    : RotavisDriverFactory(parent)
{ }

RotavisDriver *KM5x1DriverFactory::create()
{
    return new KM5x1Driver(this);
}
