#ifndef KM5X1FBLV42_H
#define KM5X1FBLV42_H

#include "familyapplicationdevice.h"

// A KM5x1 unit running firmware 4.2 with any patch number.
class KM5x1_FBL_v42 : public FamilyApplicationDevice
{
    Q_OBJECT

public:
    KM5x1_FBL_v42(RotavisDriver *driver, const QString &portName, const QString &uniqueIdentifier,
                  const FamilyViewFactory &mainView);

    using FamilyApplicationDevice::verify;
    static bool verify(const SYSPort &port, QString &uniqueIdentifier);
};

#endif // KM5X1FBLV42_H
