#ifndef SIMLINEWORKER_H
#define SIMLINEWORKER_H

#include "simdevice.h"

#include <QObject>

#include <atomic>
#include <functional>

class QSocketNotifier;
class QTimer;
class SimPacer;
class PseudoTerminal;

// Runs the unit's end of the line in the unit's thread: reads what the
// computer sends, hands it to the unit and puts echo and replies on the line.
// A unit that ends its requests by a quiet line is asked again once the line
// has been quiet for its time.
class SimLineWorker : public QObject
{
    Q_OBJECT

public:
    using Receiver = std::function<QList<SimExchange>(const QByteArray &)>;
    using QuietHandler = std::function<QList<SimExchange>()>;

    SimLineWorker(PseudoTerminal *pty, int baudRate, Receiver receiver);
    // Set before start.
    void setQuietHandler(int quietMs, QuietHandler handler);
    ~SimLineWorker() override;

    // Called in the unit's thread.
    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();
    Q_INVOKABLE void unplug();
    bool isPluggedIn() const { return m_pluggedIn; }

private:
    void read();
    void quiet();
    void deliver(const QList<SimExchange> &exchanges);
    qint64 write(const QByteArray &bytes);

    PseudoTerminal *m_pty;
    int m_baudRate;
    Receiver m_receiver;
    int m_quietMs = 0;
    QuietHandler m_quietHandler;
    QTimer *m_quietTimer = nullptr;
    QSocketNotifier *m_notifier = nullptr;
    SimPacer *m_pacer = nullptr;
    std::atomic_bool m_pluggedIn{true};
};

#endif // SIMLINEWORKER_H
