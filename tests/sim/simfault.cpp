/*
 * Describes injectable line faults and collects the ones that hit each request. Factory functions
 * set a kind and its payload, and chained setters narrow when the fault applies: from a request
 * number on, on one command, a number of times. SimFaultPlan::take checks every fault against a
 * request, uses up one occurrence of each match and merges their effects.
 */
#include "simfault.h"

SimFault::SimFault(Kind kind)
    : m_kind(kind)
{ }

SimFault SimFault::slowAnswer(int delayMs)
{
    SimFault fault(SlowAnswer);
    fault.m_delayMs = delayMs;
    return fault;
}

SimFault SimFault::bytesBeforeReply(const QByteArray &bytes)
{
    SimFault fault(BytesBeforeReply);
    fault.m_bytes = bytes;
    return fault;
}

SimFault SimFault::replyData(const QByteArray &data)
{
    SimFault fault(ReplyData);
    fault.m_bytes = data;
    return fault;
}

SimFault SimFault::splitReply(int pieceBytes, int gapMs)
{
    SimFault fault(SplitReply);
    // A piece never shrinks below one byte.
    fault.m_pieceBytes = qMax(1, pieceBytes);
    fault.m_delayMs = gapMs;
    return fault;
}

SimFault &SimFault::fromRequest(int number)
{
    m_fromRequest = number;
    return *this;
}

SimFault &SimFault::atRequest(int number)
{
    // Shorthand for starting at that request and firing once.
    return fromRequest(number).times(1);
}

SimFault &SimFault::onCommand(int command)
{
    m_command = command;
    return *this;
}

SimFault &SimFault::times(int count)
{
    m_remaining = count;
    return *this;
}

bool SimFault::matches(int requestNumber, int command) const
{
    // A negative command matches any command.
    return m_remaining != 0 && requestNumber >= m_fromRequest
            && (m_command < 0 || m_command == command);
}

void SimFault::consume()
{
    // A negative count never decreases, so such a fault fires without limit.
    if (m_remaining > 0)
        --m_remaining;
}

SimFaultPlan::Effects SimFaultPlan::take(int requestNumber, int command)
{
    Effects effects;
    for (SimFault &fault : m_faults) {
        if (!fault.matches(requestNumber, command))
            continue;
        fault.consume();
        // Kinds combine as bits, delays add up and leading bytes join in plan order; for reply
        // data and splitting, the last matching fault wins.
        effects.kinds |= 1u << fault.kind();
        if (fault.kind() == SimFault::SlowAnswer)
            effects.delayMs += fault.delayMs();
        else if (fault.kind() == SimFault::BytesBeforeReply)
            effects.bytesBeforeReply += fault.bytes();
        else if (fault.kind() == SimFault::ReplyData)
            effects.replyData = fault.bytes();
        else if (fault.kind() == SimFault::SplitReply) {
            effects.splitBytes = fault.pieceBytes();
            effects.splitGapMs = fault.delayMs();
        }
    }
    return effects;
}
