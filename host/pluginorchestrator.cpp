#include "pluginorchestrator.h"
#include "pluginorchestrator_p.h"

#include "hostlogging.h"
#include "pluginmanager.h"

#include <rotavisdriver.h>

#include <QCoreApplication>

#include <mutex>

namespace {
constexpr int DefaultTick = 500;
} // namespace

PluginOrchestrator::PluginOrchestrator(PluginManager *manager)
    : QObject(nullptr)
    , d_ptr(new PluginOrchestratorPrivate(this, manager))
{
    Q_D(PluginOrchestrator);
    connect(&d->timer, &QTimer::timeout, this, &PluginOrchestrator::orchestrate);
}

PluginOrchestrator::~PluginOrchestrator()
{
    stop(false);
}

void PluginOrchestrator::start(int delay)
{
    Q_D(PluginOrchestrator);
    QMutexLocker locker(&d->mutex);
    if (d->running)
        return;
    d->timer.start(delay);
    d->running = true;
}

void PluginOrchestrator::start()
{
    start(DefaultTick);
}

void PluginOrchestrator::stop(bool wait)
{
    Q_D(PluginOrchestrator);
    // Waits for a scan that runs on the worker thread to return.
    QMutexLocker locker(&d->mutex);
    if (!d->running)
        return;
    d->timer.stop();
    d->running = false;
    QCoreApplication::processEvents();

    if (d->currentDriver && wait) {
        qCDebug(lcHost) << "Waiting for" << d->currentDriver->name();
        // The scan's last queued call clears the flag on this thread.
        while (d->currentDriver->isScanning())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    d->currentDriver = nullptr;
}

void PluginOrchestrator::stop()
{
    stop(false);
}

void PluginOrchestrator::orchestrate()
{
    Q_D(PluginOrchestrator);
    // Held by the main thread while it starts or stops us: drop this tick.
    std::unique_lock<QMutex> lock(d->mutex, std::try_to_lock);
    if (!lock.owns_lock())
        return;

    if (!d->running)
        return;
    // The last scan has not handed all its results to the main thread yet.
    if (d->currentDriver && d->currentDriver->isScanning())
        return;
    d->currentDriver = d->manager->nextDriver(d->currentDriver);
    if (d->currentDriver)
        d->currentDriver->scan();
}
