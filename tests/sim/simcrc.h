#ifndef SIMCRC_H
#define SIMCRC_H

#include <QByteArray>

// The units' CRC-16: polynomial 0x1021, most significant bit first, start 0,
// no final XOR. Kept apart from the device link's own so that a fault in one
// is not mirrored in the other.
class SimCrc
{
public:
    // Bytes the CRC takes after the data it covers.
    static constexpr int Size = 2;

    static quint16 compute(const QByteArray &bytes);
};

#endif // SIMCRC_H
