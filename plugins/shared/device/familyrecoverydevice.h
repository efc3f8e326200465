#ifndef FAMILYRECOVERYDEVICE_H
#define FAMILYRECOVERYDEVICE_H

#include "familydevice.h"

struct FamilyTraits;

// A unit of the family that answers only in its bootloader. Every keep-alive tick asks the
// bootloader who it is; its one page offers a firmware update.
class FamilyRecoveryDevice : public FamilyDevice
{
    Q_OBJECT

public:
    bool verify() override;

    // Accepts a bootloader on the family's hardware and gives the unit's unique identifier.
    static bool probe(const SYSPort &port, QString &uniqueIdentifier, const FamilyTraits &traits);

protected:
    FamilyRecoveryDevice(RotavisDriver *driver, const QString &portName,
                         const QString &uniqueIdentifier, const FamilyTraits &traits);
    explicit FamilyRecoveryDevice(FamilyDevicePrivate &dd);

private:
    // The family's bootloader generation, for every tick's query.
    Q_DECLARE_PRIVATE(FamilyDevice)
};

#endif // FAMILYRECOVERYDEVICE_H
