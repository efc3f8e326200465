/*
 * Wraps the 12 raw bytes of a serial and formats them as uppercase hex. The serial-number form
 * groups the digits by eight with hyphens.
 */
#include "cortexserial.h"

#include <QStringList>

CortexSerial CortexSerial::fromData(const QByteArray &data, State)
{
    CortexSerial serial;
    if (data.size() == ByteCount)
        serial.m_bytes = data;
    return serial;
}

QString CortexSerial::toString(int form) const
{
    if (isEmpty())
        return QString();

    const QString digits = QString::fromLatin1(m_bytes.toHex().toUpper());
    // Any form except SerialNumber gives the ungrouped digits.
    if (form != SerialNumber)
        return digits;

    constexpr int groupLength = 8;
    QStringList groups;
    for (int i = 0; i < digits.size(); i += groupLength)
        groups << digits.mid(i, groupLength);
    return groups.join(QLatin1Char('-'));
}
