#ifndef TYPLUSAPPLICATIONDEVICE_P_H
#define TYPLUSAPPLICATIONDEVICE_P_H

#include "typlusapplicationdevice.h"
#include "zvdevice_p.h"

class TYPlusApplicationDevicePrivate : public ZVDevicePrivate
{
    Q_DECLARE_PUBLIC(TYPlusApplicationDevice)

public:
    TYPlusApplicationDevicePrivate(RotavisDriver *driver, const QString &portName,
                                   const QString &uniqueIdentifier,
                                   TYPlusApplicationDevice::Identity identity);

    const TYPlusApplicationDevice::Identity identity;
};

#endif // TYPLUSAPPLICATIONDEVICE_P_H
