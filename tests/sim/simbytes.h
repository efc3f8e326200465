#ifndef SIMBYTES_H
#define SIMBYTES_H

#include <QByteArray>

// Big-endian numbers as the system port carries them.
namespace SimBytes {

inline quint16 u16(const QByteArray &bytes, int offset)
{
    return quint16((quint8(bytes.at(offset)) << 8) | quint8(bytes.at(offset + 1)));
}

inline void appendU16(QByteArray &bytes, quint16 value)
{
    bytes.append(char(value >> 8));
    bytes.append(char(value));
}

inline void appendU32(QByteArray &bytes, quint32 value)
{
    appendU16(bytes, quint16(value >> 16));
    appendU16(bytes, quint16(value));
}

// The chip serial as the unit sends it: last byte first.
inline QByteArray reversed(const QByteArray &bytes)
{
    QByteArray result;
    result.reserve(bytes.size());
    for (auto it = bytes.crbegin(); it != bytes.crend(); ++it)
        result.append(*it);
    return result;
}

} // namespace SimBytes

#endif // SIMBYTES_H
