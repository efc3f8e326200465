#ifndef ZVDEVICEVIEW_P_H
#define ZVDEVICEVIEW_P_H

#include "zvdevice.h"
#include "zvdeviceview.h"

#include <QPointer>

class ZVDeviceViewPrivate
{
    Q_DECLARE_PUBLIC(ZVDeviceView)

public:
    virtual ~ZVDeviceViewPrivate();

    ZVDeviceView *q_ptr = nullptr;
    // The device goes before its pages, whose deletion it only posts.
    QPointer<ZVDevice> device;
    ZVDeviceView *parentView = nullptr;
    int showingDeviceValues = 0;
};

#endif // ZVDEVICEVIEW_P_H
