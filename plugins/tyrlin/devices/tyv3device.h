#ifndef TYV3DEVICE_H
#define TYV3DEVICE_H

#include "familyapplicationdevice.h"

// A generation-3 Tyrlin running firmware 3.0, of any patch.
class TYv3Device : public FamilyApplicationDevice
{
    Q_OBJECT

public:
    TYv3Device(RotavisDriver *driver, const QString &portName, const QString &uniqueIdentifier,
               const FamilyViewFactory &mainView);

    using FamilyApplicationDevice::verify;
    static bool verify(const SYSPort &port, QString &uniqueIdentifier);
};

#endif // TYV3DEVICE_H
