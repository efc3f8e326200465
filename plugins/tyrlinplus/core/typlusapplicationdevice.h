#ifndef TYPLUSAPPLICATIONDEVICE_H
#define TYPLUSAPPLICATIONDEVICE_H

#include "typlusdevice.h"

class TYPlusApplicationDevicePrivate;

// A unit running application firmware of the third or fourth command generation: the identity
// read before initialisation, the init-code handshake after it.
class TYPlusApplicationDevice : public TYPlusDevice
{
    Q_OBJECT

public:
    TYPlusApplicationDevice(RotavisDriver *driver, const QString &portName,
                            const QString &uniqueIdentifier, IdentityRead identity);
    ~TYPlusApplicationDevice() override;

    bool verify() override;

    // Accepts a Tyrlin Plus unit of the firmware line major.minor, of any patch when patch is
    // negative, and gives its unique identifier.
    static bool probe(const SYSPort &port, QString &uniqueIdentifier, unsigned short major,
                      unsigned short minor, int patch = -1);

protected:
    // Attaches the FBL 3.2-4.2 parameter set and the main view, and queues the first read of
    // the set's ids, which runs once the driver has added the device.
    void readParameters(const TYPlusViewFactory &mainView);

private:
    Q_DECLARE_PRIVATE(TYPlusApplicationDevice)
};

#endif // TYPLUSAPPLICATIONDEVICE_H
