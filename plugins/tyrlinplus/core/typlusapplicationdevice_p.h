/*
 * Private state of TYPlusApplicationDevice: the base device data, with the port built using
 * PortRetries, plus the identity kind that verify reads before initialisation.
 */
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
                                   TYPlusDevice::IdentityRead identity);

    const TYPlusDevice::IdentityRead identity;
};

#endif // TYPLUSAPPLICATIONDEVICE_P_H
