/*
 * Declares the FBL 3.1 device; the probe chain calls its static verify and creates it with the FBL
 * 3.1 main view on acceptance.
 */
#ifndef KM5X0FBLV3_H
#define KM5X0FBLV3_H

#include "familyapplicationdevice.h"

// A KM5x0 unit running firmware exactly 3.1.0.
class KM5x0_FBL_v3 : public FamilyApplicationDevice
{
    Q_OBJECT

public:
    KM5x0_FBL_v3(RotavisDriver *driver, const QString &portName, const QString &uniqueIdentifier,
                 const FamilyViewFactory &mainView);

    using FamilyApplicationDevice::verify;
    // Static, so the probe chain can call it before any device exists; the using-declaration keeps
    // the base's verify overloads from being hidden.
    static bool verify(const SYSPort &port, QString &uniqueIdentifier);
};

#endif // KM5X0FBLV3_H
