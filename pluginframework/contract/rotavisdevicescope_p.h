#ifndef ROTAVISDEVICESCOPE_P_H
#define ROTAVISDEVICESCOPE_P_H

#include "rotavisdevicescope.h"

class RotavisDeviceScopePrivate
{
public:
    explicit RotavisDeviceScopePrivate(RotavisDevice *device)
        : device(device)
    { }

    // Stays valid: the device is not freed while the scope lasts.
    RotavisDevice *const device;
};

#endif // ROTAVISDEVICESCOPE_P_H
