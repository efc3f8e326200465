/*
 * Runs one request/reply exchange with a single bus subscriber on top of a SYSPort and checks the
 * reply against the request. The request goes out as a SYSPacket from the computer, and the port
 * returns the parsed answer. The answer is then refused unless its addresses and command match;
 * the sized and acknowledged variants add checks on the reply data. Every refusal goes through
 * reject, which leaves the reason as the port's last error, so a false result can always be
 * explained by lastError().
 */
#include "devicelinkguards.h"
#include "devicelinklog_p.h"
#include "sysexchange_p.h"
#include "syspacket.h"
#include "sysport.h"

#include <zvcore.h>

#include <algorithm>
#include <limits>

SYSExchange::SYSExchange(SYSPort &port, quint8 subscriber)
    : m_port(port)
    , m_subscriber(subscriber)
{ }

bool SYSExchange::run(quint8 command, const QByteArray &data, QByteArray &reply, int timeout)
{
    QByteArray intermediate;
    return runWithIntermediateData(command, data, reply, 0, intermediate, timeout);
}

bool SYSExchange::runWithIntermediateData(quint8 command, const QByteArray &data, QByteArray &reply,
                                          int intermediateLength, QByteArray &intermediate,
                                          int timeout)
{
    // Addressed to the subscriber from the computer; only the bootloader's frames go without a
    // CRC.
    SYSPacket request(m_subscriber, SYSPacket::Computer, m_subscriber != SYSPacket::Bootloader);
    request.setCommand(command);
    request.setData(data);
    SYSPacket answer(SYSPacket::Computer, m_subscriber, request.dataHasCrc());
    if (!m_port.transmitWithIntermediateData(request, answer, intermediateLength, intermediate,
                                             timeout)) {
        return false;
    }
    // The port accepted a well-formed frame, but fromData keeps its defaults for invalid address
    // fields, so the addresses are checked here as well.
    if (answer.subscriberFrom() != m_subscriber || answer.subscriberTo() != SYSPacket::Computer)
        return reject(SYSPort::TransactionError::WrongSubscriber);
    if (answer.command() != command)
        return reject(SYSPort::TransactionError::WrongCommand);
    reply = answer.data();
    return true;
}

bool SYSExchange::runExact(quint8 command, const QByteArray &data, int length, QByteArray &reply)
{
    return runSized(command, data, length, length, reply);
}

bool SYSExchange::runAtLeast(quint8 command, const QByteArray &data, int minimum, QByteArray &reply)
{
    // An upper bound of the largest int leaves only the minimum in effect.
    return runSized(command, data, minimum, std::numeric_limits<int>::max(), reply);
}

bool SYSExchange::runSized(quint8 command, const QByteArray &data, int minimum, int maximum,
                           QByteArray &reply)
{
    QByteArray answer;
    if (!run(command, data, answer))
        return false;
    // For example, runExact with length 4 refuses a 3- or 5-byte reply, and the caller's reply
    // stays untouched.
    if (answer.size() < minimum || answer.size() > maximum)
        return reject(SYSPort::TransactionError::WrongLength);
    reply = answer;
    return true;
}

bool SYSExchange::runAcknowledged(quint8 command, const QByteArray &data, char acknowledgement,
                                  int timeout)
{
    QByteArray answer;
    if (!run(command, data, answer, timeout))
        return false;
    // reject() is reached only on a mismatch and returns false. With the default 0x00, an empty
    // reply or a two-byte reply is refused.
    return answer == QByteArray(1, acknowledgement)
            || reject(SYSPort::TransactionError::WrongLength);
}

bool SYSExchange::runReset(int action, const char *codes)
{
    // Checking against qstrlen keeps the index on a code letter before the terminator. A refused
    // action sends nothing and leaves the port's last error as it was.
    if (action < 0 || action >= int(qstrlen(codes)))
        return false;
    const char code = codes[action];
    QByteArray reply;
    // Command 0 carries the guard bytes, then the code letter bitwise inverted, then the letter
    // itself.
    if (!run(0, DeviceLinkGuards::resetGuard() + char(~code) + code, reply))
        return false;
    return reply.isEmpty() || reject(SYSPort::TransactionError::WrongLength);
}

bool SYSExchange::reject(SYSPort::TransactionError error)
{
    m_port.setLastError(error);
    qCDebug(lcDeviceLink).noquote()
            << m_port.portName() << "reply refused:" << SYSPort::errorText(error);
    return false;
}

namespace SYSCommandData {

quint16 uint16At(const QByteArray &bytes, int offset)
{
    // mid() yields fewer than two bytes past the end, which is why the caller must check the
    // length first.
    return ZVCore::toUint16BigEndian(bytes.mid(offset, 2));
}

CortexSerial serialAt(const QByteArray &bytes, int offset)
{
    QByteArray serial = bytes.mid(offset, CortexSerial::ByteCount);
    // The device sends the serial last byte first, so it is reversed before being handed over as
    // given.
    std::reverse(serial.begin(), serial.end());
    return CortexSerial::fromData(serial, CortexSerial::AsGiven);
}

QString versionText(unsigned short major, unsigned char minor)
{
    // The uint cast makes the minor print as a number rather than as a character; major 2 and
    // minor 5 give "2.5".
    return QStringLiteral("%1.%2").arg(major).arg(uint(minor));
}

} // namespace SYSCommandData
