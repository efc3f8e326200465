/*
 * Ties a SimDevice to a SimLine that runs on its own thread. Bytes from that thread reach the
 * device under the mutex, stamped with the elapsed clock. The test's calls that touch the device
 * take the same mutex. Calls that read the unit's state go through settled first, so changes
 * driven by time alone show up even when no bytes arrived, such as a bootloader ending its update
 * after its idle time.
 */
#include "simulatedunit.h"

#include "simline.h"
#include "simprofileloader.h"

#include <QElapsedTimer>
#include <QMutex>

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
        // setNow can leave the bootloader, so a read that skipped it could report a mode that has
        // already ended.
        device.state().setNow(clock.elapsed());
        return device;
    }

    SimProfile profile;
    QString error;
    QElapsedTimer clock;
    QMutex mutex;
    SimDevice device; // an invalid profile makes a unit that never starts
    SimLine line;
};

SimulatedUnit::SimulatedUnit(const QString &kind)
{
    QString error;
    // A load error is kept for errorString, which reports it ahead of the line's error.
    const SimProfile profile = SimProfileLoader::load(kind, &error);
    d = std::make_unique<SimulatedUnitPrivate>(profile, error);
}

SimulatedUnit::SimulatedUnit(const SimProfile &profile)
    : d(std::make_unique<SimulatedUnitPrivate>(
            profile, profile.isValid() ? QString() : QStringLiteral("invalid profile")))
{ }

SimulatedUnit::~SimulatedUnit()
{
    // The line's thread must stop before the device it calls into is destroyed.
    stop();
}

QString SimulatedUnit::kind() const
{
    return d->profile.kind;
}

QString SimulatedUnit::errorString() const
{
    return d->error.isEmpty() ? d->line.errorString() : d->error;
}

void SimulatedUnit::setBaudRate(int baudRate)
{
    d->line.setBaudRate(baudRate);
}

bool SimulatedUnit::start(const QString &linkFolder, const QString &name)
{
    if (!d->profile.isValid())
        return false;
    // For example, a gen4 unit started with no name is linked as cu.rvsim-gen4.
    const QString linkName = name.isEmpty() ? QLatin1String("rvsim-") + d->profile.kind : name;
    SimulatedUnitPrivate *p = d.get();
    return d->line.start(linkFolder, linkName, [p](const QByteArray &bytes) {
        QMutexLocker lock(&p->mutex);
        return p->device.receive(bytes, p->clock.elapsed());
    });
}

void SimulatedUnit::stop()
{
    d->line.stop();
}

QString SimulatedUnit::portPath() const
{
    return d->line.portPath();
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
    d->line.unplug();
}

bool SimulatedUnit::isPluggedIn() const
{
    return d->line.isPluggedIn();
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

QList<QByteArray> SimulatedUnit::requestData(quint8 command) const
{
    QList<QByteArray> data;
    // requests() copies the log under the lock, so the filtering here runs unlocked.
    for (const SimRequest &request : requests()) {
        if (request.frame.command == command)
            data << request.frame.data;
    }
    return data;
}

QList<quint8> SimulatedUnit::commandsFrom(quint8 command, int lead) const
{
    QList<quint8> commands;
    for (const SimRequest &request : requests())
        commands << request.frame.command;
    // Example with commands A, B, C, D and command C: first is 2. With lead 2, 2 <= 2 gives C, D.
    // With lead 1, all four come back. An absent command counts as coming after all of them, which
    // gives an empty list only when the log holds at most lead entries.
    const int first = commands.indexOf(command);
    const int before = first < 0 ? commands.size() : first;
    return before <= lead ? commands.mid(before) : commands;
}

void SimulatedUnit::clearRequests()
{
    QMutexLocker lock(&d->mutex);
    d->device.clearRequests();
}

SimUnitState::Mode SimulatedUnit::mode() const
{
    QMutexLocker lock(&d->mutex);
    // Settled first, so a finished update already shows as application mode.
    return d->settled().state().mode();
}

void SimulatedUnit::withState(const std::function<void(SimUnitState &)> &access)
{
    QMutexLocker lock(&d->mutex);
    // access runs under the mutex, which is not recursive, so calling back into this unit from
    // access would block.
    access(d->settled().state());
}
