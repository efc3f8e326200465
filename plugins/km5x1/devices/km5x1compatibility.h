#ifndef KM5X1COMPATIBILITY_H
#define KM5X1COMPATIBILITY_H

#include <familycompatibilitydevice.h>

// A KM5x1 unit whose application firmware neither the FBL 4.1 nor the FBL 4.2 generation
// accepts (FBL 5.0 units are told apart before).
class KM5x1Compatibility : public FamilyCompatibilityDevice
{
    Q_OBJECT

public:
    KM5x1Compatibility(RotavisDriver *driver, const QString &portName,
                       const QString &uniqueIdentifier, const FamilyViewFactory &mainView);

    using FamilyCompatibilityDevice::verify;
    static bool verify(const SYSPort &port, QString &uniqueIdentifier);
};

#endif // KM5X1COMPATIBILITY_H
