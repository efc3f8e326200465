#ifndef SYSEXCHANGE_P_H
#define SYSEXCHANGE_P_H

#include "sysport.h"

#include <cortexserial.h>

#include <QByteArray>
#include <QString>

// One request from the computer to a subscriber of the bus, as every command set runs it:
// frames to the application carry a CRC, frames to the bootloader none. A reply counts only
// when it comes from the addressed subscriber to the computer with the request's command; a
// reply refused here leaves its reason on the port.
class SYSExchange
{
public:
    SYSExchange(SYSPort &port, quint8 subscriber);

    // A negative time-out uses the port's.
    bool run(quint8 command, const QByteArray &data, QByteArray &reply, int timeout = -1);
    bool runWithIntermediateData(quint8 command, const QByteArray &data, QByteArray &reply,
                                 int intermediateLength, QByteArray &intermediate, int timeout);
    // Accept only a reply of exactly length, or at least minimum bytes.
    bool runExact(quint8 command, const QByteArray &data, int length, QByteArray &reply);
    bool runAtLeast(quint8 command, const QByteArray &data, int minimum, QByteArray &reply);
    // Sends the guarded reset request with the code letter of the action, codes[action];
    // nothing is sent for an action outside codes. Accepts only an empty reply.
    bool runReset(int action, const char *codes);
    // Accepts only the single byte acknowledgement.
    bool runAcknowledged(quint8 command, const QByteArray &data, char acknowledgement = 0x00,
                         int timeout = -1);

private:
    // The reply is written only when its size is within the bounds.
    bool runSized(quint8 command, const QByteArray &data, int minimum, int maximum,
                  QByteArray &reply);
    // Records why the reply was refused; always false.
    bool reject(SYSPort::TransactionError error);

    SYSPort &m_port;
    quint8 m_subscriber;
};

namespace SYSCommandData {

// The big-endian 16-bit number at offset; the caller checks the length.
quint16 uint16At(const QByteArray &bytes, int offset);
// The chip serial sent as 12 bytes from offset, last byte first.
CortexSerial serialAt(const QByteArray &bytes, int offset);
// "major.minor" in decimal.
QString versionText(unsigned short major, unsigned char minor);

} // namespace SYSCommandData

#endif // SYSEXCHANGE_P_H
