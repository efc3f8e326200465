#ifndef KM5X0RECOVERY_H
#define KM5X0RECOVERY_H

#include <familyrecoverydevice.h>

// A KM5x0 unit that answers only in its bootloader.
class KM5x0Recovery : public FamilyRecoveryDevice
{
    Q_OBJECT

public:
    KM5x0Recovery(RotavisDriver *driver, const QString &portName, const QString &uniqueIdentifier,
                  const FamilyViewFactory &mainView);

    using FamilyRecoveryDevice::verify;
    static bool verify(const SYSPort &port, QString &uniqueIdentifier);
};

#endif // KM5X0RECOVERY_H
