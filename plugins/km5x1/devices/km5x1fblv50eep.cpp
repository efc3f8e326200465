/*
 * FBL 5.0 parameter set: fifth command set, names from KM5x1EEPDescriptor.
 */
#include "km5x1fblv50eep.h"

#include "km5x1eepdescriptor.h"

KM5x1FBLv50EEP::KM5x1FBLv50EEP(ZVDevice *device)
    : ZVData(device, CommandV5, KM5x1EEPDescriptor::instance())
{ }
