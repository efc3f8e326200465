#ifndef DEVICELINKGUARDS_H
#define DEVICELINKGUARDS_H

#include <QByteArray>

// Fixed bytes that the device firmware expects at the start of certain requests, so that line
// noise or a stray frame cannot reset a unit, copy its parameter stores or answer its handshake.
namespace DeviceLinkGuards {

// Opens every reset request, of the application and of the bootloader alike.
constexpr char ResetGuard[4] = {'\x52', '\x56', '\x49', '\x53'};
constexpr int ResetGuardSize = int(sizeof(ResetGuard));

// Opens the request that copies between the parameter stores.
constexpr char CopyGuard = '\xC5';

// Opens the keep-alive handshake.
constexpr char ConnectGuard = '\x3A';

inline QByteArray resetGuard()
{
    return QByteArray(ResetGuard, ResetGuardSize);
}

} // namespace DeviceLinkGuards

#endif // DEVICELINKGUARDS_H
