#ifndef SYSPORT_H
#define SYSPORT_H

#include "abstractbaseport.h"

#include <QString>

class SYSExchange;
class SYSPacket;

// A device's system port: 115200 baud, 8N1, half-duplex with echo. Runs one request/reply
// transaction at a time per connection.
class ZVCOM_EXPORT SYSPort : public AbstractBasePort
{
public:
    // Why the last transaction or opening failed.
    enum class TransactionError {
        None,
        OpenFailed,      // the port would not open, or is not open
        WriteFailed,     // the port took fewer bytes than the request
        NoEcho,          // the request did not come back in full
        WrongEcho,       // what came back differs from the request
        NoReply,         // silence after the echo
        BadFrame,        // the bytes after the echo are no frame, or an unfinished one
        WrongCrc,        // a frame whose CRC does not match its data
        WrongSubscriber, // a reply from another subscriber, or not to the computer
        WrongCommand,    // a reply to another command
        WrongLength,     // reply data of a length (or an acknowledgement) the command refuses
    };

    SYSPort();
    SYSPort(const QString &portName, unsigned int retries);
    SYSPort(const AbstractBasePort &other);
    ~SYSPort() override;

    bool open() override;

    // Sends the request and collects one valid reply frame, with the handle's retries. A
    // negative time-out uses the handle's. The reply is changed only on success.
    bool transmit(const SYSPacket &request, SYSPacket &reply, int timeout = -1);
    // As transmit(), taking intermediateLength bytes that the device sends between the echo
    // and its reply frame.
    bool transmitWithIntermediateData(const SYSPacket &request, SYSPacket &reply,
                                      int intermediateLength, QByteArray &intermediate,
                                      int timeout = -1);

    // Of the shared connection, so every copy of the handle sees it: None after a successful
    // opening or transaction, else the reason of the last attempt.
    TransactionError lastError() const;
    // A short text for log lines, e.g. "no reply".
    static QString errorText(TransactionError error);

private:
    // The command sets' shared exchange rejects replies that the transaction accepted.
    friend class SYSExchange;
    void setLastError(TransactionError error) const;

    TransactionError attempt(const QByteArray &frame, bool hasCrc, int intermediateLength,
                             QByteArray &intermediate, int timeout, SYSPacket &reply);
};

#endif // SYSPORT_H
