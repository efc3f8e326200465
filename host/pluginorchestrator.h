#ifndef PLUGINORCHESTRATOR_H
#define PLUGINORCHESTRATOR_H

#include <QObject>
#include <QScopedPointer>

class PluginManager;
class PluginOrchestratorPrivate;

// Asks the drivers to scan, one after another, on a repeating tick. Lives on the
// plug-in manager's worker thread, so a scan's blocking port probes never run on
// the main thread; its timer stays on the thread that built it.
class PluginOrchestrator : public QObject
{
    Q_OBJECT

public:
    explicit PluginOrchestrator(PluginManager *manager);
    ~PluginOrchestrator() override;

public slots:
    void start(int delay);
    void start();
    // With wait, processes events until the driver that scanned last has
    // delivered every result of its scan.
    void stop(bool wait);
    void stop();

protected slots:
    void orchestrate();

private:
    Q_DECLARE_PRIVATE(PluginOrchestrator)
    QScopedPointer<PluginOrchestratorPrivate> d_ptr;
};

#endif // PLUGINORCHESTRATOR_H
