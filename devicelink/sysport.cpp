#include "sysport.h"
#include "syspacket.h"

#include <QReadWriteLock>
#include <QSerialPort>

SYSPort::SYSPort()
    : AbstractBasePort(QString())
{ }

SYSPort::SYSPort(const QString &portName, unsigned int retries)
    : AbstractBasePort(portName)
{
    setRetries(retries);
}

SYSPort::SYSPort(const AbstractBasePort &other)
    : AbstractBasePort(other)
{ }

SYSPort::~SYSPort() = default;

bool SYSPort::open()
{
    return openSerialPort(QSerialPort::NoParity);
}

bool SYSPort::transmit(const SYSPacket &request, SYSPacket &reply, int timeout)
{
    QByteArray intermediate;
    return transmitWithIntermediateData(request, reply, 0, intermediate, timeout);
}

bool SYSPort::transmitWithIntermediateData(const SYSPacket &request, SYSPacket &reply,
                                           int intermediateLength, QByteArray &intermediate,
                                           int timeout)
{
    const int wait = timeout < 0 ? int(this->timeout()) : timeout;
    intermediate.clear();
    if (!isOpen())
        return false;

    const QByteArray frame = request.dump();
    QWriteLocker locker(lock());
    const quint64 attempts = quint64(retries()) + 1;
    for (quint64 i = 0; i < attempts; ++i) {
        if (attempt(frame, request.dataHasCrc(), intermediateLength, intermediate, wait, reply))
            return true;
    }
    return false;
}

// One exchange: the echo of the frame, the intermediate bytes, then a valid reply frame. Every
// wait that brings no byte ends it.
bool SYSPort::attempt(const QByteArray &frame, bool hasCrc, int intermediateLength,
                      QByteArray &intermediate, int timeout, SYSPacket &reply)
{
    QSerialPort *serial = port();
    serial->clear(QSerialPort::AllDirections);
    intermediate.clear();
    if (serial->write(frame) < frame.size())
        return false;
    serial->waitForBytesWritten(timeout);
    serial->waitForReadyRead(timeout);

    QByteArray buffer;
    bool echoSeen = false;
    forever {
        if (serial->bytesAvailable() == 0 && !serial->waitForReadyRead(timeout))
            return false;
        buffer += serial->readAll();

        if (!echoSeen) {
            if (buffer.size() < frame.size())
                continue;
            if (!buffer.startsWith(frame))
                return false;
            buffer.remove(0, frame.size());
            echoSeen = true;
        }

        const int missing = intermediateLength - intermediate.size();
        if (missing > 0) {
            intermediate += buffer.left(missing);
            buffer.remove(0, missing);
            if (intermediate.size() < intermediateLength)
                continue;
        }

        if (!SYSPacket::hasValidPacketStart(buffer))
            return false;
        QByteArray found;
        if (SYSPacket::isValidPacketData(buffer, hasCrc, true, &found)) {
            reply = SYSPacket::fromData(found, hasCrc, false);
            return true;
        }
    }
}
