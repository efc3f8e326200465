#ifndef SIMLINEWORKER_H
#define SIMLINEWORKER_H

#include "simdevice.h"

#include <QObject>

#include <atomic>
#include <functional>

class QSocketNotifier;
class SimPacer;
class PseudoTerminal;

// Runs the unit's end of the line in the unit's thread: reads what the
// computer sends, hands it to the unit and puts echo and replies on the line.
class SimLineWorker : public QObject
{
    Q_OBJECT

public:
    using Receiver = std::function<QList<SimExchange>(const QByteArray &)>;

    SimLineWorker(PseudoTerminal *pty, int baudRate, Receiver receiver);
    ~SimLineWorker() override;

    // Called in the unit's thread.
    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();
    Q_INVOKABLE void unplug();
    bool isPluggedIn() const { return m_pluggedIn; }

private:
    void read();
    qint64 write(const QByteArray &bytes);

    PseudoTerminal *m_pty;
    int m_baudRate;
    Receiver m_receiver;
    QSocketNotifier *m_notifier = nullptr;
    SimPacer *m_pacer = nullptr;
    std::atomic_bool m_pluggedIn{true};
};

#endif // SIMLINEWORKER_H
