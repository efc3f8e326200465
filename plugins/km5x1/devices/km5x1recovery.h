#ifndef KM5X1RECOVERY_H
#define KM5X1RECOVERY_H

#include <familyrecoverydevice.h>

// A KM5x1 unit that answers only in its bootloader.
class KM5x1Recovery : public FamilyRecoveryDevice
{
    Q_OBJECT

public:
    KM5x1Recovery(RotavisDriver *driver, const QString &portName, const QString &uniqueIdentifier,
                  const FamilyViewFactory &mainView);

    using FamilyRecoveryDevice::verify;
    static bool verify(const SYSPort &port, QString &uniqueIdentifier);
};

#endif // KM5X1RECOVERY_H
