/*
 * Builds test images for the simulated Plexo adapter, with a header whose CRC-16 is seeded with 0,
 * and fills payloads with a stepping byte pattern.
 */
#include "plexoimage.h"

#include <zvcore.h>

QByteArray plexoTestImage(const QByteArray &payload)
{
    return ZVCore::toByteArrayBigEndian(quint32(payload.size()))
            + ZVCore::toByteArrayBigEndian(quint16(ZVCore::crc16(payload, 0))) + payload;
}

QByteArray plexoTestPayload(int size)
{
    QByteArray payload(size, '\0');
    // The bytes run 3, 10, 17, and so on, in steps of 7 modulo 256, so neighbours never match.
    for (int i = 0; i < size; ++i)
        payload[i] = char((i * 7 + 3) & 0xFF);
    return payload;
}
