#ifndef TYRECOVERY_H
#define TYRECOVERY_H

#include <familyrecoverydevice.h>

// A generation-3 Tyrlin that answers only in its bootloader.
class TYRecovery : public FamilyRecoveryDevice
{
    Q_OBJECT

public:
    TYRecovery(RotavisDriver *driver, const QString &portName, const QString &uniqueIdentifier,
               const FamilyViewFactory &mainView);

    using FamilyRecoveryDevice::verify;
    static bool verify(const SYSPort &port, QString &uniqueIdentifier);
};

#endif // TYRECOVERY_H
