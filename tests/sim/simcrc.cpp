/*
 * Computes the CRC one bit at a time: each byte is XORed into the high byte, then shifted out
 * eight times, folding in the polynomial whenever the top bit falls out.
 */
#include "simcrc.h"

namespace {

constexpr quint16 Polynomial = 0x1021;

} // namespace

quint16 SimCrc::compute(const QByteArray &bytes)
{
    quint16 crc = 0;
    for (const char byte : bytes) {
        crc ^= quint16(quint8(byte) << 8);
        for (int bit = 0; bit < 8; ++bit) {
            const bool carry = crc & 0x8000;
            crc = quint16(crc << 1);
            if (carry)
                crc ^= Polynomial;
        }
    }
    return crc;
}
