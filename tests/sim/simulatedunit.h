#ifndef SIMULATEDUNIT_H
#define SIMULATEDUNIT_H

#include "simdevice.h"

#include <functional>
#include <memory>

class SimulatedUnitPrivate;

// A simulated unit on a pseudo-terminal, answering in a thread of its own so
// that a test can run blocking transactions against it:
//
//   SimulatedUnit unit("gen4");
//   QVERIFY(unit.start(folder.path()));
//   SYSPort port(unit.portPath(), 0);
//   unit.addFault(SimFault(SimFault::NoAnswer).times(1));
//
// Every call is safe from any thread but the unit's own.
class SimulatedUnit
{
public:
    explicit SimulatedUnit(const QString &kind);
    explicit SimulatedUnit(const SimProfile &profile);
    ~SimulatedUnit();
    SimulatedUnit(const SimulatedUnit &) = delete;
    SimulatedUnit &operator=(const SimulatedUnit &) = delete;

    QString kind() const;
    QString errorString() const;

    // Paces echo and replies at the wire rate; set before start.
    void setBaudRate(int baudRate);
    // Opens the line; with a folder, links it there as "cu."name (by default
    // "cu.rvsim-"kind).
    bool start(const QString &linkFolder = QString(), const QString &name = QString());
    void stop();
    QString portPath() const;

    void addFault(const SimFault &fault);
    void clearFaults();
    // Pulls the plug now.
    void unplug();
    bool isPluggedIn() const;

    QList<SimRequest> requests() const;
    int requestCount() const;
    // The data of the requests with this command, in the order they came.
    QList<QByteArray> requestData(quint8 command) const;
    // The commands of the requests from the first one with this command on, in the order they
    // came, when at most lead requests came before it; else all of them, so that a check of what
    // follows sees the ones too many. A test that clears the log and then acts reads what its
    // action started here: a poll that went out as the action began, or the repeat of a request
    // sent before the clear, can still be logged after it, but an action that takes effect late
    // cannot hide behind more of them.
    QList<quint8> commandsFrom(quint8 command, int lead) const;
    void clearRequests();

    SimUnitState::Mode mode() const;
    // Runs access on the unit's state, with the unit held still meanwhile.
    void withState(const std::function<void(SimUnitState &)> &access);

private:
    std::unique_ptr<SimulatedUnitPrivate> d;
};

#endif // SIMULATEDUNIT_H
