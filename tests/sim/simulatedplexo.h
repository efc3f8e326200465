#ifndef SIMULATEDPLEXO_H
#define SIMULATEDPLEXO_H

#include "simplexoadapter.h"

#include <functional>
#include <memory>

class SimulatedPlexoPrivate;

// A simulated Plexo adapter on a pseudo-terminal, answering in a thread of its
// own (see SimPlexoAdapter for what it answers and the faults it shows):
//
//   SimulatedPlexo adapter;
//   QVERIFY(adapter.start(folder.path()));
//   adapter.addFault(SimFault::replyData(hex("0A0001")).onCommand(0xCA));
//
// Every call is safe from any thread but the adapter's own.
class SimulatedPlexo
{
public:
    SimulatedPlexo();
    explicit SimulatedPlexo(const SimPlexoProfile &profile);
    ~SimulatedPlexo();
    SimulatedPlexo(const SimulatedPlexo &) = delete;
    SimulatedPlexo &operator=(const SimulatedPlexo &) = delete;

    static QString kind() { return QStringLiteral("plexo"); }
    SimPlexoProfile profile() const;
    QString errorString() const;

    // Paces the replies at the wire rate; set before start.
    void setBaudRate(int baudRate);
    // Opens the line; with a folder, links it there as "cu."name (by default
    // "cu.rvsim-plexo").
    bool start(const QString &linkFolder = QString(), const QString &name = QString());
    void stop();
    QString portPath() const;

    void addFault(const SimFault &fault);
    void clearFaults();
    void swapSerialAfter(int identityReplies, const QByteArray &serial);
    // Pulls the plug now.
    void unplug();
    bool isPluggedIn() const;

    QList<SimPlexoRequest> requests() const;
    // What arrived of the request still open.
    QByteArray pendingBytes() const;
    // The clock of the log's times: milliseconds since the adapter was made.
    qint64 elapsedMs() const;
    // The recognised requests of the command.
    QList<SimPlexoRequest> requests(quint8 command) const;
    void clearRequests();

private:
    std::unique_ptr<SimulatedPlexoPrivate> d;
};

#endif // SIMULATEDPLEXO_H
