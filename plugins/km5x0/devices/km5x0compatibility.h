#ifndef KM5X0COMPATIBILITY_H
#define KM5X0COMPATIBILITY_H

#include <familycompatibilitydevice.h>

// A KM5x0 unit whose application firmware neither the FBL 3.1 nor the FBL 4.0 device accepts.
class KM5x0Compatibility : public FamilyCompatibilityDevice
{
    Q_OBJECT

public:
    KM5x0Compatibility(RotavisDriver *driver, const QString &portName,
                       const QString &uniqueIdentifier, const FamilyViewFactory &mainView);

    using FamilyCompatibilityDevice::verify;
    static bool verify(const SYSPort &port, QString &uniqueIdentifier);
};

#endif // KM5X0COMPATIBILITY_H
