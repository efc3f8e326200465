#ifndef PLEXOIMAGE_H
#define PLEXOIMAGE_H

#include <QByteArray>

// A firmware image for the simulated Plexo adapter: the payload's length (32 bits) and CRC-16
// (16 bits), both big-endian, then the payload. The adapter acknowledges only a whole image.
QByteArray plexoTestImage(const QByteArray &payload);

// A payload of the size whose bytes differ from their neighbours.
QByteArray plexoTestPayload(int size);

#endif // PLEXOIMAGE_H
