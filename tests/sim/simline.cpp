/*
 * Owns one simulated line's pseudo-terminal and worker thread: start opens and optionally links
 * the terminal, moves a new worker to the thread and starts it there, and stop undoes this in
 * reverse order.
 */
#include "simline.h"

#include "pseudoterminal.h"

#include <QThread>

class SimLinePrivate
{
public:
    void invoke(const char *method)
    {
        // Blocks the caller until the worker's thread has run the method, so the worker makes and
        // tears down its objects in that thread.
        QMetaObject::invokeMethod(worker.get(), method, Qt::BlockingQueuedConnection);
    }

    int baudRate = 0;
    int quietMs = 0;
    SimLineWorker::QuietHandler quietHandler;
    QString error;
    PseudoTerminal pty;
    QString portPath;
    QThread thread;
    std::unique_ptr<SimLineWorker> worker;
};

SimLine::SimLine()
    : d(std::make_unique<SimLinePrivate>())
{ }

SimLine::~SimLine()
{
    stop();
}

void SimLine::setBaudRate(int baudRate)
{
    d->baudRate = baudRate;
}

void SimLine::setQuietHandler(int quietMs, SimLineWorker::QuietHandler handler)
{
    d->quietMs = quietMs;
    d->quietHandler = std::move(handler);
}

bool SimLine::start(const QString &linkFolder, const QString &linkName,
                    SimLineWorker::Receiver receiver)
{
    // A second start while running is refused without touching the open terminal.
    if (d->worker)
        return false;
    if (!d->pty.open(&d->error))
        return false;
    // An empty folder skips the link; a failed link closes the terminal again and leaves its
    // message in errorString.
    if (!linkFolder.isEmpty() && !d->pty.link(linkFolder, linkName, &d->error)) {
        d->pty.close();
        return false;
    }
    d->portPath = d->pty.portPath();

    d->worker = std::make_unique<SimLineWorker>(&d->pty, d->baudRate, std::move(receiver));
    if (d->quietHandler)
        d->worker->setQuietHandler(d->quietMs, d->quietHandler);
    d->worker->moveToThread(&d->thread);
    d->thread.start();
    d->invoke("start");
    return true;
}

void SimLine::stop()
{
    if (!d->worker)
        return;
    // The worker drops its notifier, timer and pacer before the thread ends, and the terminal
    // closes only once the worker is gone.
    d->invoke("stop");
    d->thread.quit();
    d->thread.wait();
    d->worker.reset();
    d->pty.close();
}

bool SimLine::isStarted() const
{
    return bool(d->worker);
}

QString SimLine::errorString() const
{
    return d->error;
}

QString SimLine::portPath() const
{
    return d->portPath;
}

void SimLine::unplug()
{
    if (d->worker)
        d->invoke("unplug");
}

bool SimLine::isPluggedIn() const
{
    // After unplug the worker still exists, so the line counts as started but not plugged in.
    return d->worker && d->worker->isPluggedIn();
}
