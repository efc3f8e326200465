#ifndef TYPLUSRECOVERY_H
#define TYPLUSRECOVERY_H

#include "familydevice.h"

// A Tyrlin Plus unit that answers only in its bootloader. Every keep-alive tick asks the
// bootloader who it is; its one page offers a firmware update.
class TYPlusRecovery : public FamilyDevice
{
    Q_OBJECT

public:
    TYPlusRecovery(RotavisDriver *driver, const QString &portName, const QString &uniqueIdentifier,
                   const FamilyViewFactory &mainView);

    bool verify() override;
    static bool verify(const SYSPort &port, QString &uniqueIdentifier);
};

#endif // TYPLUSRECOVERY_H
