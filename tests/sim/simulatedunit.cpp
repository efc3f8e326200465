#include "simulatedunit.h"

#include "pseudoterminal.h"
#include "simlineworker.h"
#include "simprofileloader.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QThread>

class SimulatedUnitPrivate
{
public:
    SimulatedUnitPrivate(const SimProfile &profile, const QString &error)
        : profile(profile)
        , error(error)
        , device(profile)
    {
        clock.start();
    }

    // The device with its clock brought up to now; hold the mutex.
    SimDevice &settled()
    {
        device.state().setNow(clock.elapsed());
        return device;
    }

    void invoke(const char *method)
    {
        QMetaObject::invokeMethod(worker.get(), method, Qt::BlockingQueuedConnection);
    }

    SimProfile profile;
    QString error;
    int baudRate = 0;
    QElapsedTimer clock;
    QMutex mutex;
    SimDevice device; // an invalid profile makes a unit that never starts
    PseudoTerminal pty;
    QString portPath;
    QThread thread;
    std::unique_ptr<SimLineWorker> worker;
};

SimulatedUnit::SimulatedUnit(const QString &kind)
{
    QString error;
    const SimProfile profile = SimProfileLoader::load(kind, &error);
    d = std::make_unique<SimulatedUnitPrivate>(profile, error);
}

SimulatedUnit::SimulatedUnit(const SimProfile &profile)
    : d(std::make_unique<SimulatedUnitPrivate>(
            profile, profile.isValid() ? QString() : QStringLiteral("invalid profile")))
{ }

SimulatedUnit::~SimulatedUnit()
{
    stop();
}

QString SimulatedUnit::kind() const
{
    return d->profile.kind;
}

QString SimulatedUnit::errorString() const
{
    return d->error;
}

void SimulatedUnit::setBaudRate(int baudRate)
{
    d->baudRate = baudRate;
}

bool SimulatedUnit::start(const QString &linkFolder, const QString &name)
{
    if (!d->profile.isValid() || d->worker)
        return false;
    if (!d->pty.open(&d->error))
        return false;
    const QString linkName = name.isEmpty() ? QLatin1String("rvsim-") + d->profile.kind : name;
    if (!linkFolder.isEmpty() && !d->pty.link(linkFolder, linkName, &d->error)) {
        d->pty.close();
        return false;
    }
    d->portPath = d->pty.portPath();

    SimulatedUnitPrivate *p = d.get();
    d->worker = std::make_unique<SimLineWorker>(&d->pty, d->baudRate, [p](const QByteArray &bytes) {
        QMutexLocker lock(&p->mutex);
        return p->device.receive(bytes, p->clock.elapsed());
    });
    d->worker->moveToThread(&d->thread);
    d->thread.start();
    d->invoke("start");
    return true;
}

void SimulatedUnit::stop()
{
    if (!d->worker)
        return;
    d->invoke("stop");
    d->thread.quit();
    d->thread.wait();
    d->worker.reset();
    d->pty.close();
}

QString SimulatedUnit::portPath() const
{
    return d->portPath;
}

void SimulatedUnit::addFault(const SimFault &fault)
{
    QMutexLocker lock(&d->mutex);
    d->device.faults().add(fault);
}

void SimulatedUnit::clearFaults()
{
    QMutexLocker lock(&d->mutex);
    d->device.faults().clear();
}

void SimulatedUnit::unplug()
{
    if (d->worker)
        d->invoke("unplug");
}

bool SimulatedUnit::isPluggedIn() const
{
    return d->worker && d->worker->isPluggedIn();
}

QList<SimRequest> SimulatedUnit::requests() const
{
    QMutexLocker lock(&d->mutex);
    return d->device.requests();
}

int SimulatedUnit::requestCount() const
{
    QMutexLocker lock(&d->mutex);
    return d->device.requests().size();
}

void SimulatedUnit::clearRequests()
{
    QMutexLocker lock(&d->mutex);
    d->device.clearRequests();
}

SimUnitState::Mode SimulatedUnit::mode() const
{
    QMutexLocker lock(&d->mutex);
    return d->settled().state().mode();
}

void SimulatedUnit::withState(const std::function<void(SimUnitState &)> &access)
{
    QMutexLocker lock(&d->mutex);
    access(d->settled().state());
}
