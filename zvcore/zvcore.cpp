/*
 * Implements the big-endian and CRC helpers with shifts and masks.
 */
#include "zvcore.h"

namespace ZVCore {

quint16 toUint16BigEndian(const QByteArray &bytes)
{
    if (bytes.size() < 2)
        return 0;
    // Casts the bytes to unsigned first, so bytes of 0x80 and above do not sign-extend into the
    // high byte.
    return quint16((quint8(bytes.at(0)) << 8) | quint8(bytes.at(1)));
}

qint16 toInt16BigEndian(const QByteArray &bytes)
{
    // Reads the same bits as two's complement, so FF FE gives -2.
    return qint16(toUint16BigEndian(bytes));
}

QByteArray toByteArrayBigEndian(unsigned short value)
{
    QByteArray bytes(2, Qt::Uninitialized);
    bytes[0] = char(value >> 8);
    bytes[1] = char(value);
    return bytes;
}

QByteArray toByteArrayBigEndian(unsigned int value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    for (int i = 0; i < 4; ++i)
        bytes[i] = char(value >> (8 * (3 - i)));
    return bytes;
}

QByteArray toByteArrayBigEndian(int value)
{
    return toByteArrayBigEndian(static_cast<unsigned int>(value));
}

quint16 crc16(const QByteArray &bytes, quint16 start)
{
    quint16 crc = start;
    for (const char byte : bytes) {
        // Each byte enters the top eight bits. Then eight shifts follow, each XORing in the
        // polynomial whenever the top bit was set.
        crc ^= quint16(quint8(byte) << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

} // namespace ZVCore
