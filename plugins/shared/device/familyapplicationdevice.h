#ifndef FAMILYAPPLICATIONDEVICE_H
#define FAMILYAPPLICATIONDEVICE_H

#include "familydevice.h"

class FamilyApplicationDevicePrivate;
struct FamilyTraits;
class ZVData;

// A unit running application firmware of the third or fourth command generation: the identity
// read before initialisation, a keep-alive check after it.
class FamilyApplicationDevice : public FamilyDevice
{
    Q_OBJECT

public:
    ~FamilyApplicationDevice() override;

    // The keep-alive check of an initialised device: the init-code handshake, or the identity
    // read again and its serial compared, for a unit whose firmware the plug-in cannot talk to.
    enum KeepAlive { Handshake, IdentityCheck };

    bool verify() override;

    // Accepts a unit of the family running the firmware line major.minor, of any patch when
    // patch is negative, and gives its unique identifier.
    static bool probe(const SYSPort &port, QString &uniqueIdentifier, const FamilyTraits &traits,
                      unsigned short major, unsigned short minor, int patch = -1);

protected:
    FamilyApplicationDevice(RotavisDriver *driver, const QString &portName,
                            const QString &uniqueIdentifier, IdentityRead identity,
                            const FamilyTraits &traits, KeepAlive keepAlive = Handshake);
    explicit FamilyApplicationDevice(FamilyApplicationDevicePrivate &dd);

    // Attaches the parameter set and the main view, and queues the first read of the ids
    // idMin to idMax, which runs once the driver has added the device.
    void readParameters(ZVData *parameters, quint16 idMin, quint16 idMax,
                        const FamilyViewFactory &mainView);
    // The same for a parameter set class that names its range (idMin, idMax).
    template<class Parameters>
    void readParameters(const FamilyViewFactory &mainView)
    {
        readParameters(new Parameters(this), Parameters::idMin, Parameters::idMax, mainView);
    }

private:
    Q_DECLARE_PRIVATE(FamilyApplicationDevice)
};

#endif // FAMILYAPPLICATIONDEVICE_H
