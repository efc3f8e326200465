/*
 * Runs the start-up that every family device shares, plus the identity reads that subclasses call
 * from verify. start opens the port if needed, then calls verify and then initialize, and ejects
 * the device at the first failure. Only after all three succeed does it set the icon, name and
 * description. readIdentity stores the unit's versions and init code for the later handshake,
 * while checkIdentity only compares identifiers. refuse logs a failed check.
 */
#include "familydevice.h"
#include "familydevice_p.h"

#include "familyapplicationidentity.h"

#include <rotavisdriver.h>
#include <rotavislogging.h>
#include <tycommandv4.h>

#include <QCoreApplication>
#include <QFileInfo>

FamilyDevicePrivate::FamilyDevicePrivate(RotavisDriver *driver, const QString &uniqueIdentifier,
                                         const SYSPort &port, const FamilyTraits &traits)
    : ZVDevicePrivate(driver, uniqueIdentifier, port)
    , traits(traits)
{ }

FamilyDevice::FamilyDevice(FamilyDevicePrivate &dd)
    : ZVDevice(dd)
{ }

bool FamilyDevice::start(const char *descriptionFormat, const char *fixedName)
{
    // A copy shares the device's handle; opening it opens the device's port.
    SYSPort devicePort(port());
    const char *failure = nullptr;
    // An open port is reused. The order matters: verify talks over the open port, and initialize
    // runs only after verify succeeds.
    if (!devicePort.isOpen() && !devicePort.open())
        failure = "the port does not open";
    else if (!verify())
        failure = "its identity read failed or another unit answers";
    else if (!initialize())
        failure = "the keep-alive handshake failed";
    // Each failure is logged at debug level and the device ejects itself, so callers only check
    // the result.
    if (failure) {
        qCDebug(rotavisDevice).noquote()
                << "Device on" << devicePort.portName() << "ejected:" << failure;
        ejectDevice();
        return false;
    }

    Q_D(FamilyDevice);
    setIcon(d->traits.icon());
    // The fixed name is translated in the concrete class's context, since metaObject reports the
    // subclass; otherwise the configured deviceName is used.
    setName(fixedName ? QCoreApplication::translate(metaObject()->className(), fixedName)
                      : config().value(QStringLiteral("deviceName")).toString());
    // Only the file name of the port is shown, so /dev/ttyUSB0 becomes ttyUSB0.
    const QString shortPortName = QFileInfo(devicePort.portName()).fileName();
    // The format's %1, %2 and %3 take the driver name, the short port name and the serial number
    // the device holds.
    setTranslatedDescription(descriptionFormat, {driver()->name(), shortPortName, serialNumber()});
    return true;
}

bool FamilyDevice::readIdentity(TYCommandV4 &command, IdentityRead read)
{
    FamilyApplicationIdentity identity;
    // A failed request is logged with the port's error. A unit answering with another identifier
    // fails without a log, because the port now reaches a different unit.
    if (!identity.read(command, read == FirstGeneration))
        return refuse("Identity read");
    if (identity.uniqueIdentifier() != uniqueIdentifier())
        return false;
    // The init code is kept for the keep-alive handshake; it is 0 after a first-generation read.
    setInitCode(identity.initCode);
    setSerialNumber(identity.serial.toString(CortexSerial::SerialNumber));
    setHardwareVersion(identity.hardwareMajor, identity.hardwareMinor);
    setFirmwareVersion(identity.firmwareMajor, identity.firmwareMinor, identity.firmwarePatch);
    setDataVersion(identity.dataMajor, identity.dataMinor);
    // Features and revision are optional: if either read fails, the old value stays and the call
    // still returns true.
    if (read == VersionsAndFeatures) {
        unsigned short value = 0;
        if (command.getApplicationFeatures(value))
            setFeatures(value);
        if (command.getApplicationSvnRevision(value))
            setSvnRevision(value);
    }
    return true;
}

bool FamilyDevice::checkIdentity(TYCommandV4 &command, IdentityRead read)
{
    FamilyApplicationIdentity identity;
    if (!identity.read(command, read == FirstGeneration))
        return refuse("Identity check");
    // Nothing is stored, so changed versions on the same unit pass unnoticed.
    return identity.uniqueIdentifier() == uniqueIdentifier();
}

void FamilyDevice::showMainView(const FamilyViewFactory &mainView)
{
    setMainView(mainView(this));
}

bool FamilyDevice::refuse(const char *check)
{
    // The reason given is the port's last error text, not anything from the unit's reply.
    qCDebug(rotavisDevice).noquote()
            << check << "of" << uniqueIdentifier() << "on" << port().portName()
            << "failed:" << SYSPort::errorText(port().lastError());
    return false;
}
