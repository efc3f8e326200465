#ifndef TYCOMPATIBILITY_H
#define TYCOMPATIBILITY_H

#include <familycompatibilitydevice.h>

// A generation-3 Tyrlin whose firmware is no 3.0 release and which answers the first command
// generation's shorter identity.
class TYCompatibilityV1 : public FamilyCompatibilityDevice
{
    Q_OBJECT

public:
    TYCompatibilityV1(RotavisDriver *driver, const QString &portName,
                      const QString &uniqueIdentifier, const FamilyViewFactory &mainView);

    using FamilyCompatibilityDevice::verify;
    static bool verify(const SYSPort &port, QString &uniqueIdentifier);
};

// The same for a unit that answers the second command generation's identity.
class TYCompatibilityV2 : public FamilyCompatibilityDevice
{
    Q_OBJECT

public:
    TYCompatibilityV2(RotavisDriver *driver, const QString &portName,
                      const QString &uniqueIdentifier, const FamilyViewFactory &mainView);

    using FamilyCompatibilityDevice::verify;
    static bool verify(const SYSPort &port, QString &uniqueIdentifier);
};

#endif // TYCOMPATIBILITY_H
