/*
 * Opens the bootloader port as an even-parity serial port and runs write-then-collect exchanges
 * under the base port's write lock, so one exchange finishes before another starts.
 */
#include "armport.h"

#include <QReadWriteLock>
#include <QSerialPort>

ARMPort::ARMPort(const QString &portName)
    : AbstractBasePort(portName)
{ }

ARMPort::ARMPort(const AbstractBasePort &other)
    : AbstractBasePort(other)
{ }

ARMPort::~ARMPort() = default;

bool ARMPort::open()
{
    return openSerialPort(QSerialPort::EvenParity);
}

bool ARMPort::transmit(const QByteArray &request, QByteArray &reply, int expectedLength,
                       int timeoutMs)
{
    if (!isOpen())
        return false;
    // For example, a time-out of -1 falls back to timeout().
    const int wait = timeoutMs < 0 ? int(timeout()) : timeoutMs;

    QWriteLocker locker(lock());
    QSerialPort *serial = port();
    reply.clear();
    // Bytes still pending in either direction are dropped, so the reply read below belongs to this
    // request.
    serial->clear(QSerialPort::AllDirections);
    if (serial->write(request) < request.size())
        return false;
    serial->waitForBytesWritten(wait);

    if (expectedLength < 0) {
        serial->waitForReadyRead(wait);
    } else {
        // Each wait may bring only part of the reply; the loop ends once enough bytes are there or
        // a wait passes with nothing new.
        while (serial->bytesAvailable() < expectedLength && serial->waitForReadyRead(wait)) { }
    }
    reply = serial->readAll();
    return expectedLength < 0 || reply.size() == expectedLength;
}
