/*
 * A Tyrlin Plus application device. The static probe reads the unit's identity over the third
 * command set and accepts only the firmware line it is asked for. verify runs on the live device:
 * it reads the identity before initialisation and does the keep-alive handshake after it.
 * readParameters attaches the parameter set and the view, then queues the first read.
 */
#include "typlusapplicationdevice.h"

#include "typlusapplicationdevice_p.h"
#include "typlusapplicationidentity.h"
#include "typlusfbleep.h"

#include <tycommandv4.h>

TYPlusApplicationDevicePrivate::TYPlusApplicationDevicePrivate(RotavisDriver *driver,
                                                               const QString &portName,
                                                               const QString &uniqueIdentifier,
                                                               TYPlusDevice::IdentityRead identity)
    : ZVDevicePrivate(driver, uniqueIdentifier,
                      SYSPort(portName, TYPlusApplicationDevice::PortRetries))
    , identity(identity)
{ }

TYPlusApplicationDevice::TYPlusApplicationDevice(RotavisDriver *driver, const QString &portName,
                                                 const QString &uniqueIdentifier,
                                                 IdentityRead identity)
    : TYPlusDevice(
            *new TYPlusApplicationDevicePrivate(driver, portName, uniqueIdentifier, identity))
{ }

TYPlusApplicationDevice::~TYPlusApplicationDevice() = default;

bool TYPlusApplicationDevice::probe(const SYSPort &port, QString &uniqueIdentifier,
                                    unsigned short major, unsigned short minor, int patch)
{
    TYCommandV3 command(port);
    TYPlusApplicationIdentity identity;
    // A failed read rejects the port just as a mismatch of hardware major, firmware major.minor or
    // patch does.
    if (!identity.read(command) || !identity.runs(major, minor, patch))
        return false;
    // Written only on success; when probe returns false, uniqueIdentifier is left as given.
    uniqueIdentifier = identity.uniqueIdentifier();
    return true;
}

bool TYPlusApplicationDevice::verify()
{
    Q_D(TYPlusApplicationDevice);
    // The fourth generation's command set is the third's with the feature and revision reads.
    TYCommandV4 command(port());
    // Once initialised, the init code serves as keep-alive; a failed PCConnect goes to refuse with
    // the step's name.
    if (isInitialized())
        return command.PCConnect(ushort(initCode())) || refuse("Keep-alive handshake");

    // d->identity is fixed at construction by the subclass, as Versions or VersionsAndFeatures,
    // and tells readIdentity what to read.
    return readIdentity(command, d->identity);
}

void TYPlusApplicationDevice::readParameters(const TYPlusViewFactory &mainView)
{
    auto *parameters = new TYPlusFBLEEP(this);
    setData(parameters);
    showMainView(mainView);
    // Queued by name through Qt's meta-object system, so reload must stay an invokable slot taking
    // two quint16. It runs only when the event loop next turns, and it covers idMin to idMax.
    QMetaObject::invokeMethod(parameters, "reload", Qt::QueuedConnection,
                              Q_ARG(quint16, TYPlusFBLEEP::idMin),
                              Q_ARG(quint16, TYPlusFBLEEP::idMax));
}
