/*
 * Implements the base bootloader commands over exchanges bound to bootloader packets.
 * transferChunk is shared with the extended bootloader: it sends a chunk, optionally collects
 * intermediate bytes, and accepts only the one-byte acceptance reply.
 */
#include "tycommandbl.h"
#include "bootloadercommand_p.h"
#include "sysport.h"

namespace BootloaderCommand {

bool transferChunk(SYSPort &port, const QByteArray &chunk, int intermediateLength,
                   QByteArray &intermediate, unsigned int extraWaitMs)
{
    constexpr char ChunkAccepted = 0x11;
    // Example: a 500 ms port time-out with extraWaitMs 2000 gives each wait 2500 ms.
    const int timeout = int(port.timeout() + extraWaitMs);
    QByteArray reply;
    QByteArray received;
    // Any reply other than exactly the single byte 0x11 counts as a rejected chunk.
    if (!exchange(port).runWithIntermediateData(TransferChunk, chunk, reply, intermediateLength,
                                                received, timeout)
        || reply != QByteArray(1, ChunkAccepted)) {
        return false;
    }
    // intermediate is assigned only on success, so a failure leaves the caller's buffer as it was.
    intermediate = received;
    return true;
}

} // namespace BootloaderCommand

TYCommandBL::TYCommandBL(const QString &portName)
    : SYSPort(portName, 3)
{ }

TYCommandBL::TYCommandBL(const SYSPort &port)
    : SYSPort(port)
{ }

TYCommandBL::~TYCommandBL() = default;

bool TYCommandBL::resetDevice(ResetAction action)
{
    return BootloaderCommand::exchange(*this).runReset(action, "RB");
}

bool TYCommandBL::transferUpdateData(const QByteArray &chunk, unsigned int extraWaitMs)
{
    QByteArray intermediate;
    // An intermediate length of 0 asks for no bytes before the reply.
    return BootloaderCommand::transferChunk(*this, chunk, 0, intermediate, extraWaitMs);
}

bool TYCommandBL::getBootloaderInfo(unsigned short &hardwareMajor, unsigned char &hardwareMinor)
{
    QByteArray reply;
    // The reply must be exactly one byte, which packs both the major and the minor number.
    if (!BootloaderCommand::exchange(*this).runExact(BootloaderCommand::Information, {}, 1, reply))
        return false;
    hardwareMajor = BootloaderCommand::majorOf(reply.at(0));
    hardwareMinor = BootloaderCommand::minorOf(reply.at(0));
    return true;
}

bool TYCommandBL::getBootloaderInfo(QString &hardwareVersion)
{
    unsigned short major;
    unsigned char minor;
    if (!getBootloaderInfo(major, minor))
        return false;
    hardwareVersion = SYSCommandData::versionText(major, minor);
    return true;
}
