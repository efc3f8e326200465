#ifndef TYPLUSMRV01_H
#define TYPLUSMRV01_H

#include <familyapplicationdevice.h>

// A Tyrlin Plus unit running the multirotor firmware 0.1 with any patch number. The driver's
// scan does not create it: such a unit is listed as one with unsupported firmware.
class TYPlusMRv01 : public FamilyApplicationDevice
{
    Q_OBJECT

public:
    // Shows the multirotor main view once the unit is taken over.
    TYPlusMRv01(RotavisDriver *driver, const QString &portName, const QString &uniqueIdentifier);

    using FamilyApplicationDevice::verify;
    static bool verify(const SYSPort &port, QString &uniqueIdentifier);
};

#endif // TYPLUSMRV01_H
