#ifndef SYSPORT_H
#define SYSPORT_H

#include "abstractbaseport.h"

class SYSPacket;

// A device's system port: 115200 baud, 8N1, half-duplex with echo. Runs one request/reply
// transaction at a time per connection.
class ZVCOM_EXPORT SYSPort : public AbstractBasePort
{
public:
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

private:
    bool attempt(const QByteArray &frame, bool hasCrc, int intermediateLength,
                 QByteArray &intermediate, int timeout, SYSPacket &reply);
};

#endif // SYSPORT_H
