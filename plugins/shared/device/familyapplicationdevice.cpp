/*
 * Implements a family device that talks to application firmware. The private data fixes which
 * identity request the device sends and how it keeps the link alive. probe accepts a unit before
 * any device exists. verify runs the full identity read while the device is uninitialised and a
 * keep-alive check afterwards. readParameters attaches the parameter set and main view, then
 * defers the first parameter read to the event loop.
 */
#include "familyapplicationdevice.h"
#include "familyapplicationdevice_p.h"
#include "familyapplicationidentity.h"

#include <tycommandv4.h>
#include <zvdata.h>

// The device's port gets PortRetries retries, unlike the port a scan probes with.
FamilyApplicationDevicePrivate::FamilyApplicationDevicePrivate(RotavisDriver *driver,
                                                               const QString &portName,
                                                               const QString &uniqueIdentifier,
                                                               FamilyDevice::IdentityRead identity,
                                                               const FamilyTraits &traits,
                                                               FamilyApplicationDevice::KeepAlive keepAlive)
    : FamilyDevicePrivate(driver, uniqueIdentifier,
                          SYSPort(portName, FamilyApplicationDevice::PortRetries), traits)
    , identity(identity)
    , keepAlive(keepAlive)
{ }

FamilyApplicationDevice::FamilyApplicationDevice(RotavisDriver *driver, const QString &portName,
                                                 const QString &uniqueIdentifier,
                                                 IdentityRead identity, const FamilyTraits &traits,
                                                 KeepAlive keepAlive)
    : FamilyApplicationDevice(*new FamilyApplicationDevicePrivate(
            driver, portName, uniqueIdentifier, identity, traits, keepAlive))
{ }

FamilyApplicationDevice::FamilyApplicationDevice(FamilyApplicationDevicePrivate &dd)
    : FamilyDevice(dd)
{ }

FamilyApplicationDevice::~FamilyApplicationDevice() = default;

bool FamilyApplicationDevice::probe(const SYSPort &port, QString &uniqueIdentifier,
                                    const FamilyTraits &traits, unsigned short major,
                                    unsigned short minor, int patch)
{
    // The probe sends the third generation's commands; the identity read accepts them through its
    // TYCommandV2 reference.
    TYCommandV3 command(port);
    FamilyApplicationIdentity identity;
    // The port is rejected if the read fails or the hardware or firmware line differs, and
    // uniqueIdentifier is then left untouched. For example, major 2, minor 1 and patch -1 accept
    // 2.1.0 and 2.1.7 but not 2.2.0.
    if (!identity.read(command) || !identity.runs(traits.hardwareMajor, major, minor, patch))
        return false;
    uniqueIdentifier = identity.uniqueIdentifier();
    return true;
}

bool FamilyApplicationDevice::verify()
{
    Q_D(FamilyApplicationDevice);
    // The fourth generation's command set is the third's with the feature and revision reads.
    TYCommandV4 command(port());
    // Before initialisation, the full read also stores the init code, serial and versions that the
    // handshake and description need.
    if (!isInitialized())
        return readIdentity(command, d->identity);
    // IdentityCheck compares the serial again instead of handshaking, for firmware the plug-in
    // cannot talk to.
    if (d->keepAlive == IdentityCheck)
        return checkIdentity(command, d->identity);
    // The handshake sends the init code that readIdentity stored. On failure, refuse logs the port
    // error and returns false.
    return command.PCConnect(ushort(initCode())) || refuse("Keep-alive handshake");
}

void FamilyApplicationDevice::readParameters(ZVData *parameters, quint16 idMin, quint16 idMax,
                                             const FamilyViewFactory &mainView)
{
    setData(parameters);
    showMainView(mainView);
    // Because the call is queued, reload(idMin, idMax) runs from the event loop after the code
    // that built the device has returned, not during construction.
    QMetaObject::invokeMethod(parameters, "reload", Qt::QueuedConnection, Q_ARG(quint16, idMin),
                              Q_ARG(quint16, idMax));
}
