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
    // accepts, and gives its unique identifier.
    static bool probe(const SYSPort &port, QString &uniqueIdentifier, const FamilyTraits &traits,
                      std::initializer_list<FamilyProbe> supported);

protected:
    FamilyCompatibilityDevice(RotavisDriver *driver, const QString &portName,
                              const QString &uniqueIdentifier, const FamilyTraits &traits,
                              KeepAlive keepAlive = Handshake);
    explicit FamilyCompatibilityDevice(FamilyApplicationDevicePrivate &dd);
};

#endif // FAMILYCOMPATIBILITYDEVICE_H
