#ifndef SIMGUARDS_H
#define SIMGUARDS_H

#include <QByteArray>

// The values a unit's firmware checks before it resets, copies its parameter
// stores or accepts the keep-alive handshake.
namespace SimGuards {

inline QByteArray reset()
{
    return QByteArray::fromHex("52564953");
}

constexpr quint8 Copy = 0xC5;
constexpr quint8 Connect = 0x3A;

} // namespace SimGuards

#endif // SIMGUARDS_H
