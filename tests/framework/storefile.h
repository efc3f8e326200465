#ifndef STOREFILE_H
#define STOREFILE_H

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

// Settings store files built byte by byte from the format: big-endian 32-bit magic, format
// version and entry count, then key and value pairs in the stream format of Qt 5.2.
namespace StoreFile {

constexpr quint32 DeviceMagic = 0xAA551981;
constexpr quint32 DriverMagic = 0xAA552805;

inline QByteArray be32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

inline QByteArray header(quint32 magic, quint32 count, quint32 version = 1)
{
    return be32(magic) + be32(version) + be32(count);
}

// A string: its length in bytes, then UTF-16 big-endian.
inline QByteArray string(const QString &text)
{
    QByteArray bytes = be32(quint32(text.size() * 2));
    for (const QChar c : text) {
        bytes += char(c.unicode() >> 8);
        bytes += char(c.unicode() & 0xFF);
    }
    return bytes;
}

inline bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && file.write(bytes) == bytes.size();
}

inline QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace StoreFile

#endif // STOREFILE_H
