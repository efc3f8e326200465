#ifndef PLUGINORCHESTRATOR_P_H
#define PLUGINORCHESTRATOR_P_H

#include "pluginorchestrator.h"

#include <QMutex>
#include <QTimer>

class RotavisDriver;

class PluginOrchestratorPrivate
{
    Q_DECLARE_PUBLIC(PluginOrchestrator)

public:
    PluginOrchestratorPrivate(PluginOrchestrator *q, PluginManager *manager)
        : q_ptr(q)
        , manager(manager)
    { }

    PluginOrchestrator *const q_ptr;
    // Held for the whole of a driver's scan.
    QMutex mutex;
    PluginManager *const manager;
    // No parent: it stays on the thread that built the orchestrator.
    QTimer timer;
    bool running = false;
    RotavisDriver *currentDriver = nullptr;
};

#endif // PLUGINORCHESTRATOR_P_H
