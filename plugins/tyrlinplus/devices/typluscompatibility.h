#ifndef TYPLUSCOMPATIBILITY_H
#define TYPLUSCOMPATIBILITY_H

#include <familycompatibilitydevice.h>

// A Tyrlin Plus unit whose application firmware none of the FBL 3.2 to 4.2 generations
// accepts (FBL 5.0 units are told apart before).
class TYPlusCompatibility : public FamilyCompatibilityDevice
{
    Q_OBJECT

public:
    TYPlusCompatibility(RotavisDriver *driver, const QString &portName,
                        const QString &uniqueIdentifier, const FamilyViewFactory &mainView);

    using FamilyCompatibilityDevice::verify;
    static bool verify(const SYSPort &port, QString &uniqueIdentifier);
};

#endif // TYPLUSCOMPATIBILITY_H
