#ifndef TYRLINVIEWS_H
#define TYRLINVIEWS_H

class ZVDevice;
class ZVDeviceView;

// The main view of each Tyrlin device, made for the device without a parent view.
namespace TyrlinViews {
ZVDeviceView *fbl30MainView(ZVDevice *device);
ZVDeviceView *compatibilityView(ZVDevice *device);
ZVDeviceView *recoveryView(ZVDevice *device);
} // namespace TyrlinViews

#endif // TYRLINVIEWS_H
