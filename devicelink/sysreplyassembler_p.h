#ifndef SYSREPLYASSEMBLER_P_H
#define SYSREPLYASSEMBLER_P_H

#include "syspacket.h"
#include "sysport.h"

#include <QByteArray>

// Assembles what a device sends after the echo of a request: first a fixed number of
// intermediate bytes, then one valid reply frame. The bytes may arrive in pieces of any size;
// whatever follows the frame is ignored.
class ZVCOM_EXPORT SYSReplyAssembler
{
public:
    enum class Status { Collecting, Complete, Failed };

    SYSReplyAssembler(bool hasCrc, int intermediateLength);

    // Takes the next bytes from the line; nothing more is taken once complete or failed.
    Status append(const QByteArray &bytes);
    Status status() const { return m_status; }

    // As many intermediate bytes as have arrived.
    QByteArray intermediate() const { return m_intermediate; }
    // The reply frame; valid once complete.
    SYSPacket reply() const;
    // Why there is no reply: the failure, or, while collecting, what it means when no more
    // bytes come. None once complete.
    SYSPort::TransactionError error() const;

private:
    bool m_hasCrc;
    int m_intermediateLength;
    QByteArray m_intermediate;
    QByteArray m_buffer;
    QByteArray m_frame;
    Status m_status = Status::Collecting;
};

#endif // SYSREPLYASSEMBLER_P_H
