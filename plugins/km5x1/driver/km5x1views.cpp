#include "km5x1views.h"

#include "km5x1plainview.h"

namespace KM5x1Views {

// Every generation shows the plain view until its own pages exist.
ZVDeviceView *plainView(ZVDevice *device)
{
    return new KM5x1PlainView(device);
}

} // namespace KM5x1Views
