/*
 * Builds devices for family units that no supported firmware generation accepts, and probes for
 * such units. A probed unit must answer the chosen identity request on the family's hardware.
 * Every supported generation's probe must also reject the port. The devices reuse the application
 * device's private data.
 */
#include "familycompatibilitydevice.h"

#include "familyapplicationdevice_p.h"
#include "familyapplicationidentity.h"

#include <tycommandv3.h>

FamilyCompatibilityDevice::FamilyCompatibilityDevice(RotavisDriver *driver, const QString &portName,
                                                     const QString &uniqueIdentifier,
                                                     const FamilyTraits &traits,
                                                     KeepAlive keepAlive,
                                                     IdentityRead identity)
    : FamilyCompatibilityDevice(*new FamilyApplicationDevicePrivate(
            driver, portName, uniqueIdentifier, identity, traits, keepAlive))
{ }

FamilyCompatibilityDevice::FamilyCompatibilityDevice(FamilyApplicationDevicePrivate &dd)
    : FamilyApplicationDevice(dd)
{ }

bool FamilyCompatibilityDevice::probe(const SYSPort &port, QString &uniqueIdentifier,
                                      const FamilyTraits &traits,
                                      std::initializer_list<FamilyProbe> supported,
                                      IdentityRead read)
{
    TYCommandV3 command(port);
    FamilyApplicationIdentity identity;
    // Only the hardware major is checked here, not the firmware line.
    if (!identity.read(command, read == FirstGeneration) || identity.hardwareMajor != traits.hardwareMajor)
        return false;
    // A probe that accepts the port claims the unit for its own class, so this class refuses it.
    // The scratch identifier is discarded.
    for (const FamilyProbe accepts : supported) {
        QString scratch;
        if (accepts(port, scratch))
            return false;
    }
    // With an empty supported list, every unit on the family's hardware is accepted.
    uniqueIdentifier = identity.uniqueIdentifier();
    return true;
}
