#ifndef NETWORKWARMUP_H
#define NETWORKWARMUP_H

#include <QScopedPointer>

class QThread;

// Loads the network and TLS back-ends on a worker thread while the splash
// screen is up, so that the main window's synchronous version request and
// service connection do not pay for that loading on the main thread.
class NetworkWarmUp
{
public:
    NetworkWarmUp();
    ~NetworkWarmUp();

private:
    Q_DISABLE_COPY(NetworkWarmUp)
    QScopedPointer<QThread> thread;
};

#endif // NETWORKWARMUP_H
