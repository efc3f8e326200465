#ifndef KM5X0VIEWS_H
#define KM5X0VIEWS_H

class ZVDevice;
class ZVDeviceView;

// The main view of each KM5x0 device, made for the device without a parent view.
namespace KM5x0Views {
ZVDeviceView *fbl31MainView(ZVDevice *device);
ZVDeviceView *fbl40MainView(ZVDevice *device);
ZVDeviceView *compatibilityView(ZVDevice *device);
ZVDeviceView *recoveryView(ZVDevice *device);
} // namespace KM5x0Views

#endif // KM5X0VIEWS_H
