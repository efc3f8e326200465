#ifndef HEXBYTES_H
#define HEXBYTES_H

#include <QByteArray>

// Bytes written as hexadecimal digits, so that expected frames read as they appear on the wire.
inline QByteArray hex(const char *digits)
{
    return QByteArray::fromHex(digits);
}

#endif // HEXBYTES_H
