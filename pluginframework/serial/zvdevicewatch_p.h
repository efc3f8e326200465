#ifndef ZVDEVICEWATCH_P_H
#define ZVDEVICEWATCH_P_H

#include "zvdevice.h"

#include <QPointer>

// Watches a device's data set or preset store across calls that let events run (progress
// and message panels): the keep-alive may eject the device among them, and a later call
// free it together with what it owns.
class ZVDeviceWatch
{
public:
    ZVDeviceWatch(QObject *owned, ZVDevice *device)
        : m_owned(owned)
        , m_device(device)
    { }

    bool freed() const { return !m_owned || !m_device; }
    bool ejected() const { return freed() || m_device->currentState() == RotavisDevice::Ejected; }

private:
    QPointer<QObject> m_owned;
    QPointer<ZVDevice> m_device;
};

#endif // ZVDEVICEWATCH_P_H
