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
                                   FamilyDevice::IdentityRead identity, const FamilyTraits &traits);

    const FamilyDevice::IdentityRead identity;
};

#endif // FAMILYAPPLICATIONDEVICE_P_H
