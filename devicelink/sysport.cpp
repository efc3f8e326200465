/*
 * Runs request/reply transactions over the serial line that the base port manages.
 * transmitWithIntermediateData checks that the port is open and builds the frame once. While
 * holding the port's write lock, it repeats attempt() up to retries + 1 times until one succeeds,
 * then records and logs the result. Each attempt writes the frame and checks that the device
 * echoes it byte for byte. Whatever follows the echo goes to a SYSReplyAssembler, which decides on
 * the reply or the error. The last error lives in the shared private data, so every handle on the
 * same connection reads it.
 */
#include "sysport.h"
#include "abstractbaseport_p.h"
#include "devicelinklog_p.h"
#include "syspacket.h"
#include "sysreplyassembler_p.h"

#include <QReadWriteLock>
#include <QSerialPort>

namespace {

// Log lines show no more of a frame's data than this.
constexpr int LoggedDataBytes = 16;

QString describe(const SYSPacket &packet)
{
    const QByteArray data = packet.data();
    QString text = QStringLiteral("to %1 from %2 command %3, %4 bytes")
                           .arg(packet.subscriberTo())
                           .arg(packet.subscriberFrom())
                           .arg(packet.command())
                           .arg(data.size());
    // Data is shown in hex, cut at LoggedDataBytes, with " ..." marking the cut.
    if (!data.isEmpty())
        text += QLatin1Char(' ') + QLatin1String(data.left(LoggedDataBytes).toHex(' '));
    if (data.size() > LoggedDataBytes)
        text += QLatin1String(" ...");
    return text;
}

} // namespace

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
    // Cleared first, so a successful opening reports None.
    setLastError(TransactionError::None);
    const bool opened = openSerialPort(QSerialPort::NoParity);
    if (!opened) {
        setLastError(TransactionError::OpenFailed);
        qCDebug(lcDeviceLink).noquote() << portName() << "open failed:" << port()->errorString();
    }
    return opened;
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
    // Only a negative time-out falls back to the handle's; 0 is passed on as given.
    const int wait = timeout < 0 ? int(this->timeout()) : timeout;
    // Cleared up front, so a caller never sees intermediate bytes from an earlier call, even when
    // the port is not open.
    intermediate.clear();
    if (!isOpen()) {
        setLastError(TransactionError::OpenFailed);
        qCDebug(lcDeviceLink).noquote()
                << portName() << "request" << describe(request) << "-> port not open";
        return false;
    }

    const QByteArray frame = request.dump();
    // Held until return, so no other transaction taking the same lock can mix its bytes into this
    // exchange.
    QWriteLocker locker(lock());
    setLastError(TransactionError::None);
    // Counted in 64 bits so that the largest retries value plus one cannot wrap to zero; retries 3
    // gives 4 attempts.
    const quint64 attempts = quint64(retries()) + 1;
    quint64 made = 0;
    TransactionError error;
    // The do-while makes at least one attempt even with zero retries.
    do {
        error = attempt(frame, request.dataHasCrc(), intermediateLength, intermediate, wait, reply);
        ++made;
    } while (error != TransactionError::None && made < attempts);
    setLastError(error);

    const QString outcome = error == TransactionError::None
            ? QStringLiteral("reply ") + describe(reply)
            : errorText(error);
    qCDebug(lcDeviceLink).noquote() << portName() << "request" << describe(request) << "->"
                                    << outcome << QStringLiteral("(attempts: %1)").arg(made);
    return error == TransactionError::None;
}

// One exchange: the echo of the frame, then the intermediate bytes and a valid reply frame.
// Every wait that brings no byte ends it.
SYSPort::TransactionError SYSPort::attempt(const QByteArray &frame, bool hasCrc,
                                           int intermediateLength, QByteArray &intermediate,
                                           int timeout, SYSPacket &reply)
{
    QSerialPort *serial = port();
    // Stale bytes in both directions are dropped, so the echo comparison starts with this frame.
    serial->clear(QSerialPort::AllDirections);
    intermediate.clear();
    // A partial write fails the attempt, which the caller's loop may retry.
    if (serial->write(frame) < frame.size())
        return TransactionError::WriteFailed;
    serial->waitForBytesWritten(timeout);
    // The results of these waits are not checked; the loop below decides on silence.
    serial->waitForReadyRead(timeout);

    QByteArray echo;
    SYSReplyAssembler assembler(hasCrc, intermediateLength);
    while (assembler.status() == SYSReplyAssembler::Status::Collecting) {
        // A wait that brings nothing ends collection with the assembler still collecting, and its
        // error() then names the cause.
        if (serial->bytesAvailable() == 0 && !serial->waitForReadyRead(timeout))
            break;
        // Only what has arrived: readAll() sizes its buffer for 16 KiB and more, and that
        // allocation per wake-up cost more than the exchange itself.
        QByteArray bytes = serial->read(serial->bytesAvailable());
        // The echo is filled first, and the rest of the same read goes to the assembler. With a
        // 4-byte frame, 3 echo bytes already held and 5 bytes arriving, 1 completes the echo and 4
        // are appended.
        if (echo.size() < frame.size()) {
            const int missing = frame.size() - echo.size();
            echo += bytes.left(missing);
            bytes.remove(0, missing);
            if (echo.size() < frame.size())
                continue;
            // The echo is compared only once it is complete.
            if (echo != frame)
                return TransactionError::WrongEcho;
        }
        assembler.append(bytes);
    }

    intermediate = assembler.intermediate();
    // A missing echo is reported ahead of any reply error.
    if (echo.size() < frame.size())
        return TransactionError::NoEcho;
    // The reply is written only for a complete frame, so a failed attempt leaves it as it was.
    if (assembler.status() == SYSReplyAssembler::Status::Complete)
        reply = assembler.reply();
    return assembler.error();
}

SYSPort::TransactionError SYSPort::lastError() const
{
    return TransactionError(d_func()->transactionError.load());
}

void SYSPort::setLastError(TransactionError error) const
{
    // const because the error is stored in the shared private data rather than in this handle.
    d_func()->transactionError = int(error);
}

QString SYSPort::errorText(TransactionError error)
{
    switch (error) {
    case TransactionError::None:
        return QStringLiteral("no error");
    case TransactionError::OpenFailed:
        return QStringLiteral("port not open");
    case TransactionError::WriteFailed:
        return QStringLiteral("write failed");
    case TransactionError::NoEcho:
        return QStringLiteral("no echo");
    case TransactionError::WrongEcho:
        return QStringLiteral("wrong echo");
    case TransactionError::NoReply:
        return QStringLiteral("no reply");
    case TransactionError::BadFrame:
        return QStringLiteral("bad frame");
    case TransactionError::WrongCrc:
        return QStringLiteral("wrong CRC");
    case TransactionError::WrongSubscriber:
        return QStringLiteral("wrong subscriber");
    case TransactionError::WrongCommand:
        return QStringLiteral("wrong command");
    case TransactionError::WrongLength:
        return QStringLiteral("wrong reply length");
    }
    // Reached only for values outside the listed errors.
    return QString();
}
