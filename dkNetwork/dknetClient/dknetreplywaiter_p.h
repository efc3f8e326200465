/*
 * Holds the waiter's reply and its idle time-out in milliseconds; the QPointer reads null once the
 * reply is destroyed elsewhere.
 */
#ifndef DKNETREPLYWAITER_P_H
#define DKNETREPLYWAITER_P_H

#include "dknetreplywaiter.h"

#include <QNetworkReply>
#include <QPointer>

class DKNetReplyWaiterPrivate
{
public:
    QPointer<QNetworkReply> reply;
    int transferTimeout = 0;
};

#endif // DKNETREPLYWAITER_P_H
