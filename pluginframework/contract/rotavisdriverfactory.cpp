/*
 * The driver factory's out-of-line constructor and default destructor.
 */
#include "rotavisdriverfactory.h"

RotavisDriverFactory::RotavisDriverFactory(QObject *parent)
    : QObject(parent)
{ }

RotavisDriverFactory::~RotavisDriverFactory() = default;
