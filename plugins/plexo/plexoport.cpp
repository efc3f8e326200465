/*
 * Splits a request into pieces of at most 20 bytes and runs one locked write-then-read exchange
 * over the shared serial handle. plexoPiecePlan decides each piece's size and whether a pause
 * follows it. transmit writes the pieces in order, then reads until enough bytes arrive or a wait
 * times out.
 */
#include "plexoport.h"
#include "plexologging.h"
#include "plexoport_p.h"

#include <sleep.h>

#include <QReadWriteLock>
#include <QSerialPort>

QList<PlexoPiece> plexoPiecePlan(int requestSize)
{
    QList<PlexoPiece> pieces;
    // For example, 45 bytes give (20, pause), (20, pause), (5, no pause), and exactly 40 bytes
    // give two pieces that both pause. A size of 0 or less gives no pieces.
    for (int left = requestSize; left > 0; left -= PlexoPieceSize) {
        const bool full = left >= PlexoPieceSize;
        pieces.append({full ? PlexoPieceSize : left, full});
    }
    return pieces;
}

PlexoPort::PlexoPort(const QString &portName, unsigned int retries)
    : AbstractBasePort(portName)
{
    setRetries(retries);
}

PlexoPort::PlexoPort(const AbstractBasePort &other)
    : AbstractBasePort(other)
{ }

PlexoPort::~PlexoPort() = default;

bool PlexoPort::open()
{
    return openSerialPort(QSerialPort::NoParity);
}

bool PlexoPort::transmit(const QByteArray &request, QByteArray &reply, int expectedLength,
                         int timeout)
{
    // Any negative time-out falls back to the handle's own.
    if (timeout < 0)
        timeout = int(this->timeout());
    QSerialPort *serial = port();
    if (!serial->isOpen())
        return false;

    // The write lock keeps copies that share the handle from interleaving their exchanges.
    QWriteLocker locker(lock());
    // Clearing both buffers drops stale bytes, so the reply starts with this exchange's answer.
    serial->clear(QSerialPort::AllDirections);

    int offset = 0;
    for (const PlexoPiece &piece : plexoPiecePlan(request.size())) {
        // A short write aborts the exchange with the reply untouched.
        if (serial->write(request.constData() + offset, piece.size) != piece.size)
            return false;
        offset += piece.size;
        const bool written = serial->waitForBytesWritten(timeout);
        qCDebug(lcPlexoLink) << "Wait for bytes written:" << written;
        serial->flush();
        if (piece.pauseAfter)
            Sleep::sleep(PlexoPiecePauseMs);
    }

    QByteArray collected;
    for (;;) {
        // It waits only when nothing is buffered. A time-out before enough bytes arrive fails and
        // leaves reply unchanged.
        if (serial->bytesAvailable() == 0 && !serial->waitForReadyRead(timeout))
            return false;
        collected += serial->readAll();
        if (expectedLength < 0) {
            reply = collected;
            return true;
        }
        if (collected.size() >= expectedLength) {
            // Bytes past expectedLength are dropped, so 7 collected for 5 expected keeps the first
            // 5.
            reply = collected.left(expectedLength);
            return true;
        }
    }
}
