#ifndef KM5X1FBLV4_H
#define KM5X1FBLV4_H

#include "familyapplicationdevice.h"

// A KM5x1 unit running firmware 4.1 with any patch number.
class KM5x1_FBL_v4 : public FamilyApplicationDevice
{
    Q_OBJECT

public:
    KM5x1_FBL_v4(RotavisDriver *driver, const QString &portName, const QString &uniqueIdentifier,
                 const FamilyViewFactory &mainView);

    using FamilyApplicationDevice::verify;
    static bool verify(const SYSPort &port, QString &uniqueIdentifier);
};

#endif // KM5X1FBLV4_H
