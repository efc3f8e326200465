#ifndef SIMFIRMWAREIMAGE_H
#define SIMFIRMWAREIMAGE_H

#include <QByteArray>
#include <QList>
#include <QString>

// What a simulated unit's bootloader is given to flash. The chunks of an
// update carry, one after the other: the mark "RVFW", the length and name of
// the device kind whose application the image holds, filler, and the CRC-16
// of everything before it, high byte first.
class SimFirmwareImage
{
public:
    static QByteArray payload(const QString &kind, int fillerSize = 0);
    // The kind a payload names; empty when the payload is broken.
    static QString kindOf(const QByteArray &payload);

    // The payload of a kind cut into chunks as the bootloader receives them,
    // each with its length prefix.
    static QList<QByteArray> chunks(const QString &kind, int chunkSize = 256,
                                    int fillerSize = 1024);
    // A complete update image for the application of a kind: its header names
    // the application's hardware, firmware and data versions, then come the
    // chunks. Empty when the kind has no application.
    static QByteArray updateImage(const QString &kind, int chunkSize = 256, int fillerSize = 1024);
};

// Collects the chunks a bootloader receives. A chunk is its 2-byte length,
// high byte first, and that many bytes.
class SimUpdateReceiver
{
public:
    // False, keeping nothing, when the length prefix does not fit the chunk.
    bool accept(const QByteArray &chunk);
    void clear();

    int chunkCount() const { return m_chunks; }
    QByteArray payload() const { return m_payload; }

private:
    QByteArray m_payload;
    int m_chunks = 0;
};

#endif // SIMFIRMWAREIMAGE_H
