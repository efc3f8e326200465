#ifndef CORTEXSERIAL_H
#define CORTEXSERIAL_H

#include "zvcore_global.h"

#include <QByteArray>
#include <QString>

// The 96-bit serial number of a device's microcontroller.
class ZVCORE_EXPORT CortexSerial
{
public:
    enum State {
        AsGiven = 0 // the bytes are taken in the order given
    };

    enum Form {
        UniqueIdentifier = 0, // 24 hex digits; key of settings stores
        SerialNumber = 1      // the same digits as XXXXXXXX-XXXXXXXX-XXXXXXXX
    };

    static constexpr int ByteCount = 12;

    CortexSerial() = default;

    // An empty serial when the data is not exactly 12 bytes.
    static CortexSerial fromData(const QByteArray &data, State state = AsGiven);

    bool isEmpty() const { return m_bytes.isEmpty(); }
    QByteArray bytes() const { return m_bytes; }

    // An empty text for an empty serial.
    QString toString(int form = UniqueIdentifier) const;

    bool operator==(const CortexSerial &other) const { return m_bytes == other.m_bytes; }
    bool operator!=(const CortexSerial &other) const { return !(*this == other); }

private:
    QByteArray m_bytes;
};

#endif // CORTEXSERIAL_H
