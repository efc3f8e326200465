/*
 * Private state of a family's devices: the base device's data plus a reference to the family's
 * traits, which must outlive the device.
 */
#ifndef FAMILYDEVICE_P_H
#define FAMILYDEVICE_P_H

#include "familydevice.h"
#include "familytraits.h"

#include <zvdevice_p.h>

class FamilyDevicePrivate : public ZVDevicePrivate
{
public:
    FamilyDevicePrivate(RotavisDriver *driver, const QString &uniqueIdentifier, const SYSPort &port,
                        const FamilyTraits &traits);

    const FamilyTraits &traits;
};

#endif // FAMILYDEVICE_P_H
