/*
 * Buffers the bytes that follow the echo. The first intermediateLength bytes are set aside, and
 * the rest is collected until it is either a complete, valid frame or cannot start one; the result
 * is then kept. error() translates the final status, or the state at a silence, into a transaction
 * error.
 */
#include "sysreplyassembler_p.h"

SYSReplyAssembler::SYSReplyAssembler(bool hasCrc, int intermediateLength)
    : m_hasCrc(hasCrc)
    , m_intermediateLength(qMax(intermediateLength, 0))
{ }

SYSReplyAssembler::Status SYSReplyAssembler::append(const QByteArray &bytes)
{
    if (m_status != Status::Collecting)
        return m_status;
    m_buffer += bytes;

    // Intermediate bytes are taken first, so frame checks begin only once all of them have
    // arrived.
    const int missing = m_intermediateLength - m_intermediate.size();
    if (missing > 0) {
        m_intermediate += m_buffer.left(missing);
        m_buffer.remove(0, missing);
        if (m_intermediate.size() < m_intermediateLength)
            return m_status;
    }

    // Each call re-checks the whole buffer, escaped, and keeps the unescaped frame.
    if (!SYSPacket::hasValidPacketStart(m_buffer))
        m_status = Status::Failed;
    else if (SYSPacket::isValidPacketData(m_buffer, m_hasCrc, true, &m_frame))
        m_status = Status::Complete;
    return m_status;
}

SYSPacket SYSReplyAssembler::reply() const
{
    return SYSPacket::fromData(m_frame, m_hasCrc, false);
}

SYSPort::TransactionError SYSReplyAssembler::error() const
{
    switch (m_status) {
    case Status::Complete:
        return SYSPort::TransactionError::None;
    case Status::Failed:
        return SYSPort::TransactionError::BadFrame;
    case Status::Collecting:
        break;
    }
    // Silence with nothing after the intermediate bytes means no reply. A buffer that forms a
    // complete frame when the CRC is ignored means the CRC was wrong.
    if (m_buffer.isEmpty())
        return SYSPort::TransactionError::NoReply;
    // A frame that ends but does not check out.
    if (m_hasCrc && SYSPacket::isValidPacketData(m_buffer, false, true))
        return SYSPort::TransactionError::WrongCrc;
    return SYSPort::TransactionError::BadFrame;
}
