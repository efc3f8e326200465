/*
 * Makes Tyrlin Plus drivers, each parented to the factory so that Qt deletes them with it.
 */
#include "typlusdriverfactory.h"

#include "typlusdriver.h"

TYPlusDriverFactory::TYPlusDriverFactory(QObject *parent)
    : RotavisDriverFactory(parent)
{ }

RotavisDriver *TYPlusDriverFactory::create()
{
    return new TYPlusDriver(this);
}
