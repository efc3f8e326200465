#ifndef KM5X1VIEWS_H
#define KM5X1VIEWS_H

class ZVDevice;
class ZVDeviceView;

// The main view of each KM5x1 device, made for the device without a parent view.
namespace KM5x1Views {
ZVDeviceView *fbl41MainView(ZVDevice *device);
ZVDeviceView *fbl42MainView(ZVDevice *device);
ZVDeviceView *fbl50MainView(ZVDevice *device);
ZVDeviceView *compatibilityView(ZVDevice *device);
ZVDeviceView *recoveryView(ZVDevice *device);
} // namespace KM5x1Views

#endif // KM5X1VIEWS_H
