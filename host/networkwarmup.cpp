#include "networkwarmup.h"

#include <QNetworkAccessManager>
#include <QSslSocket>
#include <QThread>

NetworkWarmUp::NetworkWarmUp()
    : thread(QThread::create([] {
        // A first access manager loads the network back-ends once per process.
        QNetworkAccessManager manager;
        QSslSocket::supportsSsl();
    }))
{
    thread->start();
}

NetworkWarmUp::~NetworkWarmUp()
{
    thread->wait();
}
