/*
 * Declares the 4.0.0 device and the static verify that the probe chain calls; the using line keeps
 * that declaration from hiding the base class's verify overloads.
 */
#ifndef TYPLUSFBLV40_H
#define TYPLUSFBLV40_H

#include "familyapplicationdevice.h"

// A Tyrlin Plus unit running firmware exactly 4.0.0.
class TYPlusFBLv40 : public FamilyApplicationDevice
{
    Q_OBJECT

public:
    TYPlusFBLv40(RotavisDriver *driver, const QString &portName, const QString &uniqueIdentifier,
                 const FamilyViewFactory &mainView);

    using FamilyApplicationDevice::verify;
    static bool verify(const SYSPort &port, QString &uniqueIdentifier);
};

#endif // TYPLUSFBLV40_H
