/*
 * Bridges the terminal's far end and a simulated unit inside the unit's thread: start makes the
 * pacer, read notifier and optional quiet timer; each read hands every waiting byte to the
 * receiver, and the exchanges it returns go to the pacer as echo then reply.
 */
#include "simlineworker.h"

#include "pseudoterminal.h"
#include "simpacer.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <unistd.h>

SimLineWorker::SimLineWorker(PseudoTerminal *pty, int baudRate, Receiver receiver)
    : m_pty(pty)
    , m_baudRate(baudRate)
    , m_receiver(std::move(receiver))
{ }

SimLineWorker::~SimLineWorker() = default;

void SimLineWorker::setQuietHandler(int quietMs, QuietHandler handler)
{
    m_quietMs = quietMs;
    m_quietHandler = std::move(handler);
}

void SimLineWorker::start()
{
    // The pacer writes through write(), which reports a full line as 0 and a gone line as -1.
    m_pacer = new SimPacer([this](const QByteArray &bytes) { return write(bytes); }, m_baudRate,
                           this);
    m_notifier = new QSocketNotifier(m_pty->peerFd(), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SimLineWorker::read);
    if (m_quietHandler) {
        m_quietTimer = new QTimer(this);
        m_quietTimer->setSingleShot(true);
        m_quietTimer->setTimerType(Qt::PreciseTimer);
        m_quietTimer->setInterval(m_quietMs);
        connect(m_quietTimer, &QTimer::timeout, this, &SimLineWorker::quiet);
    }
}

// Also called from the notifier's own signal, hence the deferred deletes.
void SimLineWorker::stop()
{
    if (m_notifier) {
        m_notifier->setEnabled(false);
        m_notifier->deleteLater();
        m_notifier = nullptr;
    }
    if (m_quietTimer) {
        m_quietTimer->stop();
        m_quietTimer->deleteLater();
        m_quietTimer = nullptr;
    }
    if (m_pacer) {
        m_pacer->clear();
        m_pacer->deleteLater();
        m_pacer = nullptr;
    }
}

void SimLineWorker::unplug()
{
    m_pluggedIn = false;
    stop();
    m_pty->close();
}

void SimLineWorker::read()
{
    QByteArray bytes;
    char buffer[4096];
    for (;;) {
        // Reading on until the descriptor has nothing more passes everything waiting to the
        // receiver in one call.
        const ssize_t count = ::read(m_pty->peerFd(), buffer, sizeof buffer);
        if (count > 0) {
            bytes.append(buffer, int(count));
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        // End of file, or any error other than EAGAIN, disables the notifier so it stops firing on
        // the dead descriptor.
        if (count == 0 || errno != EAGAIN)
            m_notifier->setEnabled(false); // the line is gone
        break;
    }
    if (bytes.isEmpty())
        return;
    // Each read restarts the single-shot timer, so the quiet handler runs quietMs after the last
    // bytes arrived.
    if (m_quietTimer)
        m_quietTimer->start();
    deliver(m_receiver(bytes));
}

void SimLineWorker::quiet()
{
    deliver(m_quietHandler());
}

void SimLineWorker::deliver(const QList<SimExchange> &exchanges)
{
    for (const SimExchange &exchange : exchanges) {
        // An unplug ends the list: exchanges after it are dropped, and the pacer is already gone
        // by then.
        if (exchange.unplug) {
            unplug();
            return;
        }
        m_pacer->send(exchange.echo);
        // The reply delay counts from now; the echo, due at once, stays ahead of it in the pacer.
        m_pacer->send(exchange.reply, exchange.replyDelayMs);
    }
}

qint64 SimLineWorker::write(const QByteArray &bytes)
{
    for (;;) {
        const ssize_t count = ::write(m_pty->peerFd(), bytes.constData(), size_t(bytes.size()));
        // EINTR retries the write; EAGAIN becomes 0 and any other error -1, as the pacer's Writer
        // expects.
        if (count >= 0)
            return count;
        if (errno == EAGAIN)
            return 0;
        if (errno != EINTR)
            return -1;
    }
}
