#include "devicelinkguards.h"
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
    SYSPacket request(m_subscriber, SYSPacket::Computer, m_subscriber != SYSPacket::Bootloader);
    request.setCommand(command);
    request.setData(data);
    SYSPacket answer(SYSPacket::Computer, m_subscriber, request.dataHasCrc());
    if (!m_port.transmitWithIntermediateData(request, answer, intermediateLength, intermediate,
                                             timeout)) {
        return false;
    }
    if (answer.subscriberFrom() != m_subscriber || answer.subscriberTo() != SYSPacket::Computer
        || answer.command() != command) {
        return false;
    }
    reply = answer.data();
    return true;
}

bool SYSExchange::runExact(quint8 command, const QByteArray &data, int length, QByteArray &reply)
{
    return runSized(command, data, length, length, reply);
}

bool SYSExchange::runAtLeast(quint8 command, const QByteArray &data, int minimum, QByteArray &reply)
{
    return runSized(command, data, minimum, std::numeric_limits<int>::max(), reply);
}

bool SYSExchange::runSized(quint8 command, const QByteArray &data, int minimum, int maximum,
                           QByteArray &reply)
{
    QByteArray answer;
    if (!run(command, data, answer) || answer.size() < minimum || answer.size() > maximum)
        return false;
    reply = answer;
    return true;
}

bool SYSExchange::runAcknowledged(quint8 command, const QByteArray &data, char acknowledgement,
                                  int timeout)
{
    QByteArray answer;
    return run(command, data, answer, timeout) && answer == QByteArray(1, acknowledgement);
}

bool SYSExchange::runReset(int action, const char *codes)
{
    if (action < 0 || action >= int(qstrlen(codes)))
        return false;
    const char code = codes[action];
    QByteArray reply;
    return run(0, DeviceLinkGuards::resetGuard() + char(~code) + code, reply) && reply.isEmpty();
}

namespace SYSCommandData {

quint16 uint16At(const QByteArray &bytes, int offset)
{
    return ZVCore::toUint16BigEndian(bytes.mid(offset, 2));
}

CortexSerial serialAt(const QByteArray &bytes, int offset)
{
    QByteArray serial = bytes.mid(offset, CortexSerial::ByteCount);
    std::reverse(serial.begin(), serial.end());
    return CortexSerial::fromData(serial, CortexSerial::AsGiven);
}

QString versionText(unsigned short major, unsigned char minor)
{
    return QStringLiteral("%1.%2").arg(major).arg(uint(minor));
}

} // namespace SYSCommandData
