#ifndef TYPLUSCOMPATIBILITY_H
#define TYPLUSCOMPATIBILITY_H

#include "familyapplicationdevice.h"

// A Tyrlin Plus unit whose application firmware no supported generation accepts. It has no
// parameter set; its one page offers a firmware update.
class TYPlusCompatibility : public FamilyApplicationDevice
{
    Q_OBJECT

public:
    TYPlusCompatibility(RotavisDriver *driver, const QString &portName,
                        const QString &uniqueIdentifier, const FamilyViewFactory &mainView);

    using FamilyApplicationDevice::verify;
    static bool verify(const SYSPort &port, QString &uniqueIdentifier);
};

#endif // TYPLUSCOMPATIBILITY_H
