/*
 * Binds the FBL 5.0 parameter set to the fifth command set and its name table.
 */
#include "typlusfblv50eep.h"

#include "typlusfblv50eepdescriptor.h"

TYPlusFBLv50EEP::TYPlusFBLv50EEP(ZVDevice *device)
    : ZVData(device, CommandV5, TYPlusFBLv50EEPDescriptor::instance())
{ }
