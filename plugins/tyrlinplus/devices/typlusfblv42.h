#ifndef TYPLUSFBLV42_H
#define TYPLUSFBLV42_H

#include "familyapplicationdevice.h"

// A Tyrlin Plus unit running firmware 4.2 with any patch number.
class TYPlusFBLv42 : public FamilyApplicationDevice
{
    Q_OBJECT

public:
    TYPlusFBLv42(RotavisDriver *driver, const QString &portName, const QString &uniqueIdentifier,
                 const FamilyViewFactory &mainView);

    using FamilyApplicationDevice::verify;
    static bool verify(const SYSPort &port, QString &uniqueIdentifier);
};

#endif // TYPLUSFBLV42_H
