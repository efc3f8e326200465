#include "typlusrecovery.h"

#include "familyapplicationidentity.h"
#include "familydevice_p.h"
#include "typlustraits.h"

#include <tycommandblv2.h>

namespace {

// What the unit's bootloader reports of itself.
struct BootloaderIdentity
{
    unsigned short id = 0;
    unsigned short hardwareMajor = 0;
    unsigned char hardwareMinor = 0;
    CortexSerial serial;

    bool read(const SYSPort &port)
    {
        TYCommandBLV2 command(port);
        return command.getBootloaderInfo(id, hardwareMajor, hardwareMinor, serial);
    }
    QString uniqueIdentifier() const { return serial.toString(CortexSerial::UniqueIdentifier); }
};

} // namespace

TYPlusRecovery::TYPlusRecovery(RotavisDriver *driver, const QString &portName,
                               const QString &uniqueIdentifier, const FamilyViewFactory &mainView)
    : FamilyDevice(*new FamilyDevicePrivate(driver, uniqueIdentifier, SYSPort(portName, PortRetries),
                                           typlusTraits()))
{
    if (start(QT_TR_NOOP("%1 on %2 - %3")))
        showMainView(mainView);
}

bool TYPlusRecovery::verify(const SYSPort &port, QString &uniqueIdentifier)
{
    BootloaderIdentity identity;
    if (!identity.read(port) || identity.hardwareMajor != typlusTraits().hardwareMajor)
        return false;
    uniqueIdentifier = identity.uniqueIdentifier();
    return true;
}

bool TYPlusRecovery::verify()
{
    // No handshake in the bootloader: every tick repeats the query.
    BootloaderIdentity identity;
    if (!identity.read(port()))
        return refuse("Bootloader query");
    if (identity.uniqueIdentifier() != uniqueIdentifier())
        return false;
    if (!isInitialized()) {
        setSerialNumber(identity.serial.toString(CortexSerial::SerialNumber));
        setHardwareVersion(identity.hardwareMajor, identity.hardwareMinor);
    }
    return true;
}
