#ifndef FBLV50RECEIVERMENU_H
#define FBLV50RECEIVERMENU_H

#include "fblv50unit.h"

#include <QtGlobal>

// The unit's receiver menu and the parameters its teach-in changes.
namespace FBLv50ReceiverMenu {

constexpr uchar Menu = FBLv50Unit::ReceiverMenu;

enum Point : uchar {
    SignalInput = 0,
    Pitch = 1,
    AuxChannel = 7,
    GovernorChannel = 8,
    AttitudeChannel = 9,
    ThrottleFailsafe = 13,
};

constexpr quint16 ChannelMapFirst = 2010; // RXChannelMap_0
constexpr quint16 ChannelMapLast = 2025;  // RXChannelMap_15
constexpr int ChannelMapBlock = 16;
constexpr quint16 GovernorChannelId = ChannelMapFirst + 7; // RXChannelMap_7
constexpr quint16 AttitudeChannelId = ChannelMapFirst + 8; // RXChannelMap_8
constexpr quint16 ThrottleFailSafeValue = 2050;
constexpr quint16 FunctionSkipped = 2500;

// Bits of FunctionSkipped: the function has no receiver channel of its own.
enum SkippedFunction : qint32 {
    AttitudeSkipped = 0x1,
    GovernorSkipped = 0x2,
    AuxSkipped = 0x8,
};

} // namespace FBLv50ReceiverMenu

#endif // FBLV50RECEIVERMENU_H
