#ifndef TYPLUSFBLV41_H
#define TYPLUSFBLV41_H

#include "familyapplicationdevice.h"

// A Tyrlin Plus unit running firmware 4.1 with any patch number.
class TYPlusFBLv41 : public FamilyApplicationDevice
{
    Q_OBJECT

public:
    TYPlusFBLv41(RotavisDriver *driver, const QString &portName, const QString &uniqueIdentifier,
                 const FamilyViewFactory &mainView);

    using FamilyApplicationDevice::verify;
    static bool verify(const SYSPort &port, QString &uniqueIdentifier);
};

#endif // TYPLUSFBLV41_H
