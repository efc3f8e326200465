/*
 * Implements the extended bootloader on top of TYCommandBL. It adds a four-code reset, a chunk
 * transfer that exposes intermediate data, and a 16-byte information block that is checked before
 * it is parsed into id, hardware version and chip serial.
 */
#include "tycommandblv2.h"
#include "bootloadercommand_p.h"

#include <cortexserial.h>

namespace {

constexpr int ExtendedInformationSize = 16;

} // namespace

TYCommandBLV2::TYCommandBLV2(const QString &portName)
    : TYCommandBL(portName)
{ }

TYCommandBLV2::TYCommandBLV2(const SYSPort &port)
    : TYCommandBL(port)
{ }

TYCommandBLV2::~TYCommandBLV2() = default;

bool TYCommandBLV2::resetDevice(ResetAction action)
{
    // Four codes for the four ResetAction values of this class.
    return BootloaderCommand::exchange(*this).runReset(action, "RBMP");
}

bool TYCommandBLV2::transferUpdateDataWithIntermediateData(const QByteArray &chunk,
                                                           int intermediateLength,
                                                           QByteArray &intermediate,
                                                           unsigned int extraWaitMs)
{
    return BootloaderCommand::transferChunk(*this, chunk, intermediateLength, intermediate,
                                            extraWaitMs);
}

bool TYCommandBLV2::getBootloaderInfo(unsigned short &id, unsigned short &hardwareMajor,
                                      unsigned char &hardwareMinor, CortexSerial &serial)
{
    QByteArray reply;
    // The reply must be exactly 16 bytes, and byte 1 must be the bitwise complement of byte 0. For
    // example, id 0x05 needs 0xFA.
    if (!BootloaderCommand::exchange(*this).runExact(BootloaderCommand::ExtendedInformation, {},
                                                     ExtendedInformationSize, reply)
        || reply.at(0) != char(~reply.at(1))) {
        return false;
    }
    // Only byte 0 is the id, so it ranges from 0 to 255.
    id = quint8(reply.at(0));
    // Byte 2 packs the hardware version, byte 3 is not read, and the serial starts at offset 4.
    hardwareMajor = BootloaderCommand::majorOf(reply.at(2));
    hardwareMinor = BootloaderCommand::minorOf(reply.at(2));
    serial = SYSCommandData::serialAt(reply, 4);
    return true;
}

bool TYCommandBLV2::getBootloaderInfo(QString &id, QString &hardwareVersion,
                                      QString &uniqueIdentifier)
{
    unsigned short number;
    unsigned short major;
    unsigned char minor;
    CortexSerial serial;
    if (!getBootloaderInfo(number, major, minor, serial))
        return false;
    id = QString::number(number);
    hardwareVersion = SYSCommandData::versionText(major, minor);
    uniqueIdentifier = serial.toString(CortexSerial::UniqueIdentifier);
    return true;
}
