/*
 * Counts scopes on the device's private data; each ending scope gives a released device the chance
 * to be freed.
 */
#include "rotavisdevicescope.h"
#include "rotavisdevicescope_p.h"

#include "rotavisdevice_p.h"

// The device must not be null: its private data is read at once.
RotavisDeviceScope::RotavisDeviceScope(RotavisDevice *device)
    : d_ptr(new RotavisDeviceScopePrivate(device))
{
    ++RotavisDevicePrivate::get(device)->scopes;
}

RotavisDeviceScope::~RotavisDeviceScope()
{
    Q_D(RotavisDeviceScope);
    // The QPointer is null once the device was deleted with its driver; then there is no count
    // left to lower.
    if (!d->device)
        return;
    RotavisDevicePrivate *device = RotavisDevicePrivate::get(d->device);
    --device->scopes;
    device->freeWhenIdle();
}

bool RotavisDeviceScope::ejected() const
{
    Q_D(const RotavisDeviceScope);
    return !d->device || d->device->currentState() == RotavisDevice::Ejected;
}
