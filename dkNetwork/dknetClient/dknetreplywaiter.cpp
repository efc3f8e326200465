/*
 * Blocks on one network reply by running a local event loop until the reply finishes, is
 * destroyed, or is aborted after a stretch without progress. The constructor only stores the reply
 * and the time-out. wait() does the work and reports which of the three endings happened. The
 * destructor schedules the reply's deletion.
 */
#include "dknetreplywaiter.h"

#include "dknetreplywaiter_p.h"

#include <QEventLoop>
#include <QTimer>

DKNetReplyWaiter::DKNetReplyWaiter(QNetworkReply *reply, int transferTimeout)
    : d_ptr(new DKNetReplyWaiterPrivate)
{
    Q_D(DKNetReplyWaiter);
    d->reply = reply;
    d->transferTimeout = transferTimeout;
}

DKNetReplyWaiter::~DKNetReplyWaiter()
{
    // Later, as the reply may be the sender of the signal that runs the caller.
    Q_D(DKNetReplyWaiter);
    if (d->reply)
        d->reply->deleteLater();
}

DKNetReplyWaiter::Result DKNetReplyWaiter::wait()
{
    Q_D(DKNetReplyWaiter);
    // A local guard: if the reply is destroyed inside the loop, this turns null and the final
    // check reports Deleted.
    const QPointer<QNetworkReply> reply = d->reply;
    if (!reply)
        return Deleted;
    // No loop is needed here, and entering one would wait for a finished signal that was already
    // emitted.
    if (reply->isFinished())
        return Finished;

    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QObject::destroyed, &loop, &QEventLoop::quit);
    bool timedOut = false;
    QTimer idle;
    // The timer measures idle time, not total time. Each upload or download progress signal
    // restarts it, so a long transfer that keeps moving is never cut off.
    if (d->transferTimeout > 0) {
        idle.setSingleShot(true);
        // start() without an argument reuses the interval set by the first start below.
        const auto restartIdle = [&idle] {
            idle.start();
        };
        // The reply is the context object, so the abort lambda cannot run once the reply is gone.
        // abort() emits finished, which ends the loop.
        QObject::connect(&idle, &QTimer::timeout, reply, [&timedOut, reply] {
            timedOut = true;
            reply->abort();
        });
        QObject::connect(reply, &QNetworkReply::uploadProgress, &idle, restartIdle);
        QObject::connect(reply, &QNetworkReply::downloadProgress, &idle, restartIdle);
        idle.start(d->transferTimeout);
    }
    loop.exec();

    if (!reply)
        return Deleted;
    // Qt also reports an aborted reply as finished, so only this flag tells a time-out from a
    // normal end.
    return timedOut ? TimedOut : Finished;
}

QNetworkReply *DKNetReplyWaiter::reply() const
{
    Q_D(const DKNetReplyWaiter);
    return d->reply;
}
