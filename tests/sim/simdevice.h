#ifndef SIMDEVICE_H
#define SIMDEVICE_H

#include "simfault.h"
#include "simframe.h"
#include "simrequestparser.h"
#include "simunitstate.h"

// One frame the unit received, as its request log keeps it.
struct SimRequest
{
    QByteArray raw;     // header to trailer, as received
    SimFrame frame;     // addresses and command even when the frame is broken
    bool valid = false; // well formed, with a right CRC where the frame carries one
    QByteArray reply;   // what went back after the echo; empty: silence

    bool answered() const { return !reply.isEmpty(); }
};

// What goes back on the line for bytes the unit received.
struct SimExchange
{
    QByteArray echo;
    QByteArray reply; // with any bytes that precede the reply frame; empty: silence
    int replyDelayMs = 0;
    bool unplug = false; // close the line now, sending nothing
};

// A simulated unit without its line: takes the bytes the computer sends and
// tells what to send back. Not thread-safe.
class SimDevice
{
public:
    explicit SimDevice(const SimProfile &profile);

    QList<SimExchange> receive(const QByteArray &bytes, qint64 nowMs);

    SimUnitState &state() { return m_state; }
    SimFaultPlan &faults() { return m_faults; }
    const QList<SimRequest> &requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }

private:
    SimExchange exchange(const QByteArray &raw);
    QByteArray answer(const SimFrame &request, const SimFaultPlan::Effects &effects);

    SimRequestParser m_parser;
    SimUnitState m_state;
    SimFaultPlan m_faults;
    QList<SimRequest> m_requests;
};

#endif // SIMDEVICE_H
