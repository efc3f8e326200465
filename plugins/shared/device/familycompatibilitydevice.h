#ifndef FAMILYCOMPATIBILITYDEVICE_H
#define FAMILYCOMPATIBILITYDEVICE_H

#include "familyapplicationdevice.h"

#include <initializer_list>

// A unit of the family whose application firmware no supported generation accepts. It has no
// parameter set; its one page offers a firmware update.
class FamilyCompatibilityDevice : public FamilyApplicationDevice
{
    Q_OBJECT

public:
    // Accepts a unit on the family's hardware that none of the supported generations' probes
    // accepts, and gives its unique identifier. read is the identity request the unit must
    // answer (Versions or FirstGeneration).
    static bool probe(const SYSPort &port, QString &uniqueIdentifier, const FamilyTraits &traits,
                      std::initializer_list<FamilyProbe> supported,
                      IdentityRead read = Versions);

protected:
    FamilyCompatibilityDevice(RotavisDriver *driver, const QString &portName,
                              const QString &uniqueIdentifier, const FamilyTraits &traits,
                              KeepAlive keepAlive = Handshake, IdentityRead identity = Versions);
    explicit FamilyCompatibilityDevice(FamilyApplicationDevicePrivate &dd);
};

#endif // FAMILYCOMPATIBILITYDEVICE_H
