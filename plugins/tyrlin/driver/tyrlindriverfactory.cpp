/*
 * Creates the plug-in's TyrlinDriver, parented to the factory so Qt's object tree owns it.
 */
#include "tyrlindriverfactory.h"

#include "tyrlindriver.h"

TyrlinDriverFactory::TyrlinDriverFactory(QObject *parent)
    : RotavisDriverFactory(parent)
{ }

RotavisDriver *TyrlinDriverFactory::create()
{
    return new TyrlinDriver(this);
}
