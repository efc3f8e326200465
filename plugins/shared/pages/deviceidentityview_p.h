#ifndef DEVICEIDENTITYVIEW_P_H
#define DEVICEIDENTITYVIEW_P_H

#include "deviceidentityview.h"

#include <zvdeviceview_p.h>

class DeviceIdentityViewPrivate : public ZVDeviceViewPrivate
{
    Q_DECLARE_PUBLIC(DeviceIdentityView)

public:
    // A unit in its bootloader takes an update file without a reset request.
    DeviceIdentityViewPrivate(const QString &defaultImage, bool resetToBootloader)
        : defaultImage(defaultImage)
        , resetToBootloader(resetToBootloader)
    { }

    QString defaultImage;
    bool resetToBootloader;
    bool followsSettings = true;
    DeviceIdentityView::Widgets widgets{};
};

#endif // DEVICEIDENTITYVIEW_P_H
