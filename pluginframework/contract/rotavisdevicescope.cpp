#include "rotavisdevicescope.h"
#include "rotavisdevicescope_p.h"

#include "rotavisdevice_p.h"

RotavisDeviceScope::RotavisDeviceScope(RotavisDevice *device)
    : d_ptr(new RotavisDeviceScopePrivate(device))
{
    ++RotavisDevicePrivate::get(device)->scopes;
}

RotavisDeviceScope::~RotavisDeviceScope()
{
    Q_D(RotavisDeviceScope);
    RotavisDevicePrivate *device = RotavisDevicePrivate::get(d->device);
    --device->scopes;
    device->freeWhenIdle();
}

bool RotavisDeviceScope::ejected() const
{
    return d_func()->device->currentState() == RotavisDevice::Ejected;
}
