#ifndef KM5X1FBLV50_H
#define KM5X1FBLV50_H

#include <fblv50device.h>

// A KM5x1 unit running firmware 5.0, with the FBL 5.0 parameter set.
class KM5x1FBLv50 : public FBLv50Device
{
    Q_OBJECT

public:
    KM5x1FBLv50(RotavisDriver *driver, const QString &portName, const QString &uniqueIdentifier,
                const FamilyViewFactory &mainView);

    using FBLv50Device::verify;
    static bool verify(const SYSPort &port, QString &uniqueIdentifier);
};

#endif // KM5X1FBLV50_H
