#ifndef TYCOMMAND_P_H
#define TYCOMMAND_P_H

#include "sysexchange_p.h"
#include "syspacket.h"
#include "tycommand.h"

// Command numbers of the application protocol, all generations.
namespace ApplicationCommand {

enum : quint8 {
    Reset = 0,
    Information = 1,
    Discovery = 2,
    ReadValue = 3,
    WritePrimary = 4,
    WriteSecondary = 5,
    CopyStores = 6,
    Menu = 7,
    Spectrum = 8,
    Log = 9,
    LiveData = 10, // with data
    Debug = 10,    // generation 5, without data
    Connect = 11
};

// The write command of a target; false for an unknown target.
bool writeCommand(TYCommand::StorageTarget target, quint8 &command);

inline SYSExchange exchange(SYSPort &port)
{
    return SYSExchange(port, SYSPacket::Application);
}

} // namespace ApplicationCommand

#endif // TYCOMMAND_P_H
