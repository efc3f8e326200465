#ifndef SIMFAULT_H
#define SIMFAULT_H

#include <QByteArray>
#include <QList>

#include <optional>

// A fault the unit shows on request. It hits the requests that match it, from
// a given position of the request log on, as many times as it is told:
//   SimFault(SimFault::NoAnswer).onCommand(1).times(2)
//   SimFault::slowAnswer(400).atRequest(3)
// Faults on the reply act on requests to the running firmware's subscriber.
class SimFault
{
public:
    enum Kind {
        NoAnswer,         // echo, then silence
        WrongCrc,         // the reply's CRC does not match its data
        GarbledEcho,      // one echo byte changed; the unit saw a broken frame and stays silent
        WrongSubscriber,  // the reply comes from subscriber 2
        SlowAnswer,       // the reply starts delayMs after the request
        BytesBeforeReply, // these bytes come between echo and reply
        Unplug,           // the unit's end of the line is closed; no echo
        WrongCommand,     // the reply carries the request's command XOR 1
        ReplyData,        // the reply carries these data instead of the firmware's
        SplitReply,       // (Plexo adapter) the reply in pieces of pieceBytes, gapMs apart
    };

    explicit SimFault(Kind kind);
    // For test tables; a fault that hits nothing.
    SimFault()
        : m_remaining(0)
    { }
    static SimFault slowAnswer(int delayMs);
    static SimFault bytesBeforeReply(const QByteArray &bytes);
    // Also for requests the firmware would leave unanswered; empty data make
    // the empty frame.
    static SimFault replyData(const QByteArray &data);
    static SimFault splitReply(int pieceBytes, int gapMs);

    // Request numbers count every frame of the request log, from 1.
    SimFault &fromRequest(int number);
    SimFault &atRequest(int number); // fromRequest(number).times(1)
    SimFault &onCommand(int command);
    SimFault &times(int count); // -1: no limit

    Kind kind() const { return m_kind; }
    int delayMs() const { return m_delayMs; }
    int pieceBytes() const { return m_pieceBytes; }
    QByteArray bytes() const { return m_bytes; }

    bool matches(int requestNumber, int command) const;
    void consume();

private:
    Kind m_kind = NoAnswer;
    int m_fromRequest = 1;
    int m_command = -1;
    int m_remaining = -1;
    int m_delayMs = 0;
    int m_pieceBytes = 0;
    QByteArray m_bytes;
};

// The faults waiting for requests, and what they do to one request.
class SimFaultPlan
{
public:
    struct Effects
    {
        bool has(SimFault::Kind kind) const { return kinds & (1u << kind); }

        quint32 kinds = 0; // a bit for every kind of fault that hit
        int delayMs = 0;   // of all slow answers together
        QByteArray bytesBeforeReply;
        std::optional<QByteArray> replyData;
        int splitBytes = 0; // of a split reply
        int splitGapMs = 0;
    };

    void add(const SimFault &fault) { m_faults.append(fault); }
    void clear() { m_faults.clear(); }
    // The effects of every fault that hits this request; their counts go down.
    Effects take(int requestNumber, int command);

private:
    QList<SimFault> m_faults;
};

#endif // SIMFAULT_H
