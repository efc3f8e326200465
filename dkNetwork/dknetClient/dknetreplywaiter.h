#ifndef DKNETREPLYWAITER_H
#define DKNETREPLYWAITER_H

#include "dknetclient_global.h"

#include <QScopedPointer>

class DKNetReplyWaiterPrivate;
class QNetworkReply;

// Turns one network request into a blocking call: waits for its reply in a
// nested event loop, so the GUI keeps running meanwhile. A reply that makes
// no progress for the transfer time-out is aborted. The waiter owns the reply
// and has it deleted when the waiter goes.
class DKNETCLIENT_EXPORT DKNetReplyWaiter
{
public:
    enum Result {
        Finished, // the reply has finished, with or without an error
        TimedOut, // aborted after the transfer time-out
        Deleted,  // the reply went while waiting (its manager was deleted)
    };

    // A time-out of zero or less waits as long as the reply takes.
    DKNetReplyWaiter(QNetworkReply *reply, int transferTimeout);
    ~DKNetReplyWaiter();

    Result wait();
    // The reply, or null once it was deleted.
    QNetworkReply *reply() const;

private:
    Q_DISABLE_COPY(DKNetReplyWaiter)
    Q_DECLARE_PRIVATE(DKNetReplyWaiter)
    QScopedPointer<DKNetReplyWaiterPrivate> d_ptr;
};

#endif // DKNETREPLYWAITER_H
