#ifndef STARTUPWARMUP_H
#define STARTUPWARMUP_H

#include <QScopedPointer>

class QThread;

// Loads the network, TLS and image-format back-ends on a worker thread while
// the splash screen is up, so that the main window's synchronous version
// request, service connection and pictures do not pay for that loading on the
// main thread.
class StartupWarmUp
{
public:
    StartupWarmUp();
    ~StartupWarmUp();

private:
    Q_DISABLE_COPY(StartupWarmUp)
    QScopedPointer<QThread> thread;
};

#endif // STARTUPWARMUP_H
