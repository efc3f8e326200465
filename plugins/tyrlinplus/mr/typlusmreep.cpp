/*
 * Gives a unit the multirotor parameters through command set four and the shared descriptor.
 */
#include "typlusmreep.h"

#include "typlusmreepdescriptor.h"

TYPlusMREEP::TYPlusMREEP(ZVDevice *device)
    : ZVData(device, CommandV4, TYPlusMREEPDescriptor::instance())
{ }
