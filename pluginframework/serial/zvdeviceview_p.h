#ifndef ZVDEVICEVIEW_P_H
#define ZVDEVICEVIEW_P_H

#include "zvdeviceview.h"

class ZVDeviceViewPrivate
{
    Q_DECLARE_PUBLIC(ZVDeviceView)

public:
    virtual ~ZVDeviceViewPrivate();

    ZVDeviceView *q_ptr = nullptr;
    ZVDevice *device = nullptr;
    ZVDeviceView *parentView = nullptr;
    int showingDeviceValues = 0;
};

#endif // ZVDEVICEVIEW_P_H
