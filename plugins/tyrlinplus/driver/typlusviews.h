#ifndef TYPLUSVIEWS_H
#define TYPLUSVIEWS_H

class ZVDevice;
class ZVDeviceView;

// The main view of each Tyrlin Plus device, made for the device without a parent view.
namespace TYPlusViews {
ZVDeviceView *fblv32MainView(ZVDevice *device);
ZVDeviceView *fblv40MainView(ZVDevice *device);
ZVDeviceView *fblv41MainView(ZVDevice *device);
ZVDeviceView *fblv42MainView(ZVDevice *device);
ZVDeviceView *fblv50MainView(ZVDevice *device);
ZVDeviceView *compatibilityView(ZVDevice *device);
ZVDeviceView *recoveryView(ZVDevice *device);
} // namespace TYPlusViews

#endif // TYPLUSVIEWS_H
