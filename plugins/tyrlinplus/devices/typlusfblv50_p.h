#ifndef TYPLUSFBLV50_P_H
#define TYPLUSFBLV50_P_H

#include "typlusfblv50.h"
#include "familydevice_p.h"

#include <tycommandv5.h>

class TYPlusFBLv50Private : public FamilyDevicePrivate
{
    Q_DECLARE_PUBLIC(TYPlusFBLv50)

public:
    TYPlusFBLv50Private(RotavisDriver *driver, const QString &portName,
                        const QString &uniqueIdentifier);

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

#endif // TYPLUSFBLV50_P_H
