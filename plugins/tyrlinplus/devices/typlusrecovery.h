#ifndef TYPLUSRECOVERY_H
#define TYPLUSRECOVERY_H

#include <familyrecoverydevice.h>

// A Tyrlin Plus unit that answers only in its bootloader.
class TYPlusRecovery : public FamilyRecoveryDevice
{
    Q_OBJECT

public:
    TYPlusRecovery(RotavisDriver *driver, const QString &portName, const QString &uniqueIdentifier,
                   const FamilyViewFactory &mainView);

    using FamilyRecoveryDevice::verify;
    static bool verify(const SYSPort &port, QString &uniqueIdentifier);
};

#endif // TYPLUSRECOVERY_H
