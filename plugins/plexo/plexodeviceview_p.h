#ifndef PLEXODEVICEVIEW_P_H
#define PLEXODEVICEVIEW_P_H

class PlexoDevice;

// Each page derives its own, holding its form.
class PlexoDeviceViewPrivate
{
public:
    explicit PlexoDeviceViewPrivate(PlexoDevice *device)
        : device(device)
    { }
    virtual ~PlexoDeviceViewPrivate() = default;

    PlexoDevice *const device;
};

#endif // PLEXODEVICEVIEW_P_H
