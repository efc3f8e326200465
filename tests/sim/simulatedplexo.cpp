/*
 * Wraps a SimPlexoAdapter in a SimLine that runs on its own thread. The line hands each batch of
 * received bytes, and each quiet gap after them, to the adapter under the mutex. Both are stamped
 * with the clock started at construction. The test's calls that read or change the adapter take
 * that same mutex. Starting, stopping and unplugging go to the line directly, without the mutex.
 */
#include "simulatedplexo.h"

#include "simline.h"

#include <QElapsedTimer>
#include <QMutex>

class SimulatedPlexoPrivate
{
public:
    SimulatedPlexoPrivate(const SimPlexoProfile &profile, const QString &error)
        : profile(profile)
        , error(error)
        , adapter(profile)
    {
        clock.start();
    }

    SimPlexoProfile profile;
    QString error;
    QElapsedTimer clock;
    // Mutable so that const readers such as pendingBytes and requests can lock it.
    mutable QMutex mutex;
    SimPlexoAdapter adapter;
    SimLine line;
};

SimulatedPlexo::SimulatedPlexo()
{
    QString error;
    const SimPlexoProfile profile = SimPlexoProfile::load(&error);
    // A load error is kept here, and errorString reports it ahead of the line's own error.
    d = std::make_unique<SimulatedPlexoPrivate>(profile, error);
}

SimulatedPlexo::SimulatedPlexo(const SimPlexoProfile &profile)
    : d(std::make_unique<SimulatedPlexoPrivate>(
            profile, profile.isValid() ? QString() : QStringLiteral("invalid profile")))
{ }

SimulatedPlexo::~SimulatedPlexo()
{
    // Stopping the line first keeps its thread from calling into the adapter while the private
    // object is destroyed.
    stop();
}

SimPlexoProfile SimulatedPlexo::profile() const
{
    return d->profile;
}

QString SimulatedPlexo::errorString() const
{
    return d->error.isEmpty() ? d->line.errorString() : d->error;
}

void SimulatedPlexo::setBaudRate(int baudRate)
{
    d->line.setBaudRate(baudRate);
}

bool SimulatedPlexo::start(const QString &linkFolder, const QString &name)
{
    if (!d->profile.isValid())
        return false;
    // The callbacks capture the private object rather than this, and run on the line's thread.
    SimulatedPlexoPrivate *p = d.get();
    // After requestGapMs of silence, the adapter is asked to end the open request at the current
    // clock time, and what it returns goes back to the line.
    d->line.setQuietHandler(d->profile.requestGapMs, [p] {
        QMutexLocker lock(&p->mutex);
        return p->adapter.endOfRequest(p->clock.elapsed());
    });
    // With no name given, the link becomes cu.rvsim-plexo.
    const QString linkName = name.isEmpty() ? QLatin1String("rvsim-") + kind() : name;
    return d->line.start(linkFolder, linkName, [p](const QByteArray &bytes) {
        QMutexLocker lock(&p->mutex);
        return p->adapter.receive(bytes, p->clock.elapsed());
    });
}

QByteArray SimulatedPlexo::pendingBytes() const
{
    QMutexLocker lock(&d->mutex);
    return d->adapter.pendingBytes();
}

qint64 SimulatedPlexo::elapsedMs() const
{
    return d->clock.elapsed();
}

void SimulatedPlexo::stop()
{
    d->line.stop();
}

QString SimulatedPlexo::portPath() const
{
    return d->line.portPath();
}

void SimulatedPlexo::addFault(const SimFault &fault)
{
    QMutexLocker lock(&d->mutex);
    d->adapter.faults().add(fault);
}

void SimulatedPlexo::clearFaults()
{
    QMutexLocker lock(&d->mutex);
    d->adapter.faults().clear();
}

void SimulatedPlexo::swapSerialAfter(int identityReplies, const QByteArray &serial)
{
    QMutexLocker lock(&d->mutex);
    d->adapter.swapSerialAfter(identityReplies, serial);
}

void SimulatedPlexo::unplug()
{
    d->line.unplug();
}

bool SimulatedPlexo::isPluggedIn() const
{
    return d->line.isPluggedIn();
}

QList<SimPlexoRequest> SimulatedPlexo::requests() const
{
    QMutexLocker lock(&d->mutex);
    return d->adapter.requests();
}

QList<SimPlexoRequest> SimulatedPlexo::requests(quint8 command) const
{
    QList<SimPlexoRequest> matching;
    // The log is copied under the lock by requests(), then filtered without it. Only recognised
    // requests are matched against the command.
    for (const SimPlexoRequest &request : requests()) {
        if (request.recognised && request.command() == command)
            matching.append(request);
    }
    return matching;
}

void SimulatedPlexo::clearRequests()
{
    QMutexLocker lock(&d->mutex);
    d->adapter.clearRequests();
}
