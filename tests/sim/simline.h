#ifndef SIMLINE_H
#define SIMLINE_H

#include "simlineworker.h"

#include <QString>

#include <memory>

class SimLinePrivate;

// A simulated peer's line: a pseudo-terminal, optionally linked into a folder
// as "cu."name, whose far end a worker runs in a thread of its own.
class SimLine
{
public:
    SimLine();
    ~SimLine();
    SimLine(const SimLine &) = delete;
    SimLine &operator=(const SimLine &) = delete;

    // Paces what the peer sends at the wire rate; set before start.
    void setBaudRate(int baudRate);
    // Ends requests by a quiet line (see SimLineWorker); set before start.
    void setQuietHandler(int quietMs, SimLineWorker::QuietHandler handler);

    bool start(const QString &linkFolder, const QString &linkName,
               SimLineWorker::Receiver receiver);
    void stop();
    bool isStarted() const;
    QString errorString() const;
    QString portPath() const;

    void unplug();
    bool isPluggedIn() const;

private:
    std::unique_ptr<SimLinePrivate> d;
};

#endif // SIMLINE_H
