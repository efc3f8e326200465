#ifndef FBLV50SYSTEMSTATUS_H
#define FBLV50SYSTEMSTATUS_H

#include "fblv50unit.h"

#include <QByteArray>

// The live status packet of an FBL 5.0 unit: byte 0 the state (a signed byte); when the
// system is ready, bytes 1-2 the gyro and 3-4 the attitude-control gain; while a device
// menu is open, byte 1 the menu, byte 2 the point and the point's data from byte 3 on.
namespace FBLv50SystemStatus {

enum State : qint8 {
    PowerUp = 0,
    SensorInit = 1,
    RadioInit = 2,
    SystemReady = 32,
    MenuOpen = 33,
};

using FBLv50Unit::Menu;
using FBLv50Unit::ParameterMenu;
using FBLv50Unit::ReceiverMenu;
using FBLv50Unit::SetupMenu;

// Byte 0; the packet must not be empty.
inline qint8 state(const QByteArray &status)
{
    return qint8(status.at(0));
}

// The signed big-endian 16-bit value at a position the packet holds.
inline qint16 value16(const QByteArray &status, int position)
{
    return qint16((quint8(status.at(position)) << 8) | quint8(status.at(position + 1)));
}

} // namespace FBLv50SystemStatus

#endif // FBLV50SYSTEMSTATUS_H
