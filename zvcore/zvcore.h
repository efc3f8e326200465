#ifndef ZVCORE_H
#define ZVCORE_H

#include "zvcore_global.h"

#include <QByteArray>

// Byte order and checksum helpers shared by the device link and the plug-ins.
namespace ZVCore {

// The first two bytes, most significant first; 0 when fewer are given.
ZVCORE_EXPORT quint16 toUint16BigEndian(const QByteArray &bytes);
ZVCORE_EXPORT qint16 toInt16BigEndian(const QByteArray &bytes);

// The bytes of a number, most significant first.
ZVCORE_EXPORT QByteArray toByteArrayBigEndian(unsigned short value);
ZVCORE_EXPORT QByteArray toByteArrayBigEndian(int value);
ZVCORE_EXPORT QByteArray toByteArrayBigEndian(unsigned int value);

// CRC-16 of frames and update files: polynomial 0x1021, most significant bit
// first, no final XOR. Appending the result big-endian gives a residue of 0.
ZVCORE_EXPORT quint16 crc16(const QByteArray &bytes, quint16 start);

} // namespace ZVCore

#endif // ZVCORE_H
