/*
 * Declares the FBL 4.0 device. The probe chain and KM5x0Compatibility::verify both call its static
 * verify; the chain creates it with the FBL 4.0 main view.
 */
#ifndef KM5X0FBLV4_H
#define KM5X0FBLV4_H

#include "familyapplicationdevice.h"

// A KM5x0 unit running firmware exactly 4.0.14.
class KM5x0_FBL_v4 : public FamilyApplicationDevice
{
    Q_OBJECT

public:
    KM5x0_FBL_v4(RotavisDriver *driver, const QString &portName, const QString &uniqueIdentifier,
                 const FamilyViewFactory &mainView);

    using FamilyApplicationDevice::verify;
    // Static, so probes can call it before any device exists; the using-declaration keeps the base
    // overloads visible.
    static bool verify(const SYSPort &port, QString &uniqueIdentifier);
};

#endif // KM5X0FBLV4_H
