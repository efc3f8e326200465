#ifndef ROTAVISDEVICESCOPE_P_H
#define ROTAVISDEVICESCOPE_P_H

#include "rotavisdevice.h"
#include "rotavisdevicescope.h"

#include <QPointer>

class RotavisDeviceScopePrivate
{
public:
    explicit RotavisDeviceScopePrivate(RotavisDevice *device)
        : device(device)
    { }

    // An ejected device is not freed while the scope lasts; only its driver's deletion (the
    // program ending) takes it earlier.
    const QPointer<RotavisDevice> device;
};

#endif // ROTAVISDEVICESCOPE_P_H
