/*
 * Declares the 3.2.0 device and the static verify that the probe chain calls; the using line keeps
 * the base class's verify overloads from being hidden by it.
 */
#ifndef TYPLUSFBLV32_H
#define TYPLUSFBLV32_H

#include "familyapplicationdevice.h"

// A Tyrlin Plus unit running firmware exactly 3.2.0.
class TYPlusFBLv32 : public FamilyApplicationDevice
{
    Q_OBJECT

public:
    TYPlusFBLv32(RotavisDriver *driver, const QString &portName, const QString &uniqueIdentifier,
                 const FamilyViewFactory &mainView);

    using FamilyApplicationDevice::verify;
    static bool verify(const SYSPort &port, QString &uniqueIdentifier);
};

#endif // TYPLUSFBLV32_H
