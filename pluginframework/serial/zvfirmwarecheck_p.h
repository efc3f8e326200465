#ifndef ZVFIRMWARECHECK_P_H
#define ZVFIRMWARECHECK_P_H

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

class DKNetDataDescriptor;
class TYUpdate;

// Checks firmware from the online service before it goes to a unit: the bytes
// against the checksum of the content list, and the update's target hardware
// against the unit's, each where both sides are known.
class ZVFirmwareCheck
{
    Q_DECLARE_TR_FUNCTIONS(ZVFirmwareCheck)

public:
    // How long a refusal stays shown before the main view returns.
    static constexpr int BackToMainViewMs = 5000;

    // Why the firmware must not be flashed, or an empty text when it may.
    // A hardware major of 0 is a unit whose hardware is not known.
    static QString refusal(const DKNetDataDescriptor &descriptor, const QByteArray &data,
                           const TYUpdate &update, int hardwareMajor);
};

#endif // ZVFIRMWARECHECK_P_H
