#ifndef BOOTLOADERCOMMAND_P_H
#define BOOTLOADERCOMMAND_P_H

#include "sysexchange_p.h"
#include "syspacket.h"

// Command numbers and shared steps of the bootloader protocol, both generations.
namespace BootloaderCommand {

enum : quint8 { Reset = 0, TransferChunk = 1, Information = 2, ExtendedInformation = 3 };

inline SYSExchange exchange(SYSPort &port)
{
    return SYSExchange(port, SYSPacket::Bootloader);
}

// Sends one update chunk; the intermediate bytes are written only on success.
bool transferChunk(SYSPort &port, const QByteArray &chunk, int intermediateLength,
                   QByteArray &intermediate, unsigned int extraWaitMs);

// A hardware version byte: major in the high nibble, minor in the low one.
inline unsigned short majorOf(char version)
{
    return quint8(version) >> 4;
}

inline unsigned char minorOf(char version)
{
    return quint8(version) & 0x0F;
}

} // namespace BootloaderCommand

#endif // BOOTLOADERCOMMAND_P_H
