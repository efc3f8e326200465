#include "km5x1fblv50eep.h"

// The family's name table goes in place of the null table once it exists.
KM5x1FBLv50EEP::KM5x1FBLv50EEP(ZVDevice *device)
    : ZVData(device, CommandV5, nullptr)
{ }
