#ifndef PLEXODEVICEVIEW_P_H
#define PLEXODEVICEVIEW_P_H

class PlexoDevice;
class PlexoDeviceView;

class PlexoDeviceViewPrivate
{
public:
    PlexoDeviceViewPrivate(PlexoDevice *device, PlexoDeviceView *parentView)
        : device(device)
        , parentView(parentView)
    { }

    PlexoDevice *const device;
    PlexoDeviceView *const parentView;
};

#endif // PLEXODEVICEVIEW_P_H
