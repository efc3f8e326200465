/*
 * Identifies a unit that answers only in its bootloader and keeps checking it. probe() and
 * verify() both read the bootloader's identity through BootloaderIdentity, which picks the command
 * set by the family's bootloader generation. probe() also rejects another hardware major and hands
 * out the unique identifier. verify() repeats the read on every keep-alive tick, compares
 * identifiers, and fills serial number and hardware version while the device is not yet
 * initialized.
 */
#include "familyrecoverydevice.h"

#include "familydevice_p.h"
#include "familytraits.h"

#include <cortexserial.h>
#include <tycommandblv2.h>

namespace {

// What the unit's bootloader reports of itself.
struct BootloaderIdentity
{
    unsigned short id = 0;
    unsigned short hardwareMajor = 0;
    unsigned char hardwareMinor = 0;
    CortexSerial serial;

    // Generation 1 fills only the hardware fields, so id stays 0 and serial keeps its default;
    // uniqueIdentifier() then falls back to the empty string.
    bool read(const SYSPort &port, const FamilyTraits &traits)
    {
        if (traits.bootloaderGeneration < 2) {
            TYCommandBL command(port);
            return command.getBootloaderInfo(hardwareMajor, hardwareMinor);
        }
        TYCommandBLV2 command(port);
        return command.getBootloaderInfo(id, hardwareMajor, hardwareMinor, serial);
    }
    // A bootloader without a serial gives the empty identifier that its family's units share.
    QString uniqueIdentifier() const
    {
        return serial.isEmpty() ? QStringLiteral("")
                                : serial.toString(CortexSerial::UniqueIdentifier);
    }
};

} // namespace

// The SYSPort is built from the port name with FamilyDevice::PortRetries; ownership of the new
// private data passes to the base class.
FamilyRecoveryDevice::FamilyRecoveryDevice(RotavisDriver *driver, const QString &portName,
                                           const QString &uniqueIdentifier,
                                           const FamilyTraits &traits)
    : FamilyRecoveryDevice(*new FamilyDevicePrivate(driver, uniqueIdentifier,
                                                    SYSPort(portName, PortRetries), traits))
{ }

FamilyRecoveryDevice::FamilyRecoveryDevice(FamilyDevicePrivate &dd)
    : FamilyDevice(dd)
{ }

bool FamilyRecoveryDevice::probe(const SYSPort &port, QString &uniqueIdentifier,
                                 const FamilyTraits &traits)
{
    BootloaderIdentity identity;
    // A bootloader that answers but reports a hardware major other than the family's is not
    // accepted, and uniqueIdentifier is left untouched.
    if (!identity.read(port, traits) || identity.hardwareMajor != traits.hardwareMajor)
        return false;
    uniqueIdentifier = identity.uniqueIdentifier();
    return true;
}

bool FamilyRecoveryDevice::verify()
{
    // No handshake in the bootloader: every tick repeats the query.
    Q_D(FamilyDevice);
    BootloaderIdentity identity;
    // A failed read is refused with a reason; a differing identifier only returns false, since the
    // unit answering is not the one this device was made for.
    if (!identity.read(port(), d->traits))
        return refuse("Bootloader query");
    if (identity.uniqueIdentifier() != uniqueIdentifier())
        return false;
    if (!isInitialized()) {
        setSerialNumber(identity.serial.toString(CortexSerial::SerialNumber));
        setHardwareVersion(identity.hardwareMajor, identity.hardwareMinor);
    }
    return true;
}
