#ifndef FBLV50DEVICE_P_H
#define FBLV50DEVICE_P_H

#include "familydevice_p.h"
#include "familyloadingtexts.h"
#include "fblv50device.h"

#include <tycommandv5.h>

class FBLv50DevicePrivate : public FamilyDevicePrivate
{
    Q_DECLARE_PUBLIC(FBLv50Device)

public:
    FBLv50DevicePrivate(RotavisDriver *driver, const QString &portName,
                        const QString &uniqueIdentifier, const FamilyTraits &traits,
                        const FamilyLoadingTexts &loadingTexts);

    const FamilyLoadingTexts &loadingTexts;

    // The reply of the latest keep-alive poll: a status packet or a spectrum block.
    QByteArray status;
    QPointer<ZVMessageView> progressPanel;
    // Where the current phase of the first read ends on the panel: parameters fill the first
    // half, presets the second.
    quint8 progressBase = 50;
    bool progressShown = false;
    bool fftPolling = false;
    TYCommandV5::FftAxis fftAxis = TYCommandV5::FftAxis(3);
};

#endif // FBLV50DEVICE_P_H
