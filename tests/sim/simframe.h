#ifndef SIMFRAME_H
#define SIMFRAME_H

#include <QByteArray>

// Bus addresses of the system port.
namespace SimBus {

enum Subscriber : quint8 {
    Bootloader = 0,
    Application = 1,
    Computer = 6,
};

// Bytes 0xE0..0xE7 of data and CRC travel as this byte and their low nibble.
constexpr quint8 EscapeByte = 0xE7;

// Frames to or from the bootloader carry no CRC; all others do.
inline bool carriesCrc(quint8 to, quint8 from)
{
    return to != Bootloader && from != Bootloader;
}

} // namespace SimBus

// One frame's addresses, command and unescaped data (without CRC).
struct SimFrame
{
    quint8 to = 0;
    quint8 from = 0;
    quint8 command = 0;
    QByteArray data;

    quint8 header0() const { return quint8(0xE0 | (to & 0x0F)); }
    quint8 header1() const { return quint8((command << 4) | ((from & 0x07) << 1)); }
};

#endif // SIMFRAME_H
