/*
 * Private data of an application-firmware device: the family data plus two choices, fixed at
 * construction, that verify consults on every call.
 */
#ifndef FAMILYAPPLICATIONDEVICE_P_H
#define FAMILYAPPLICATIONDEVICE_P_H

#include "familyapplicationdevice.h"
#include "familydevice_p.h"

class FamilyApplicationDevicePrivate : public FamilyDevicePrivate
{
    Q_DECLARE_PUBLIC(FamilyApplicationDevice)

public:
    FamilyApplicationDevicePrivate(RotavisDriver *driver, const QString &portName,
                                   const QString &uniqueIdentifier,
                                   FamilyDevice::IdentityRead identity, const FamilyTraits &traits,
                                   FamilyApplicationDevice::KeepAlive keepAlive =
                                           FamilyApplicationDevice::Handshake);

    // The identity request that readIdentity and checkIdentity send for this device.
    const FamilyDevice::IdentityRead identity;
    // Whether verify on an initialised device does the init-code handshake or the identity
    // comparison.
    const FamilyApplicationDevice::KeepAlive keepAlive;
};

#endif // FAMILYAPPLICATIONDEVICE_P_H
