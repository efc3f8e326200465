#include "startupwarmup.h"

#include <QImageReader>
#include <QNetworkAccessManager>
#include <QSslSocket>
#include <QThread>

StartupWarmUp::StartupWarmUp()
    : thread(QThread::create([] {
        // Asking for the formats loads every image plug-in, which the first
        // picture of a form would otherwise do.
        QImageReader::supportedImageFormats();
        // A first access manager loads the network back-ends once per process.
        QNetworkAccessManager manager;
        QSslSocket::supportsSsl();
    }))
{
    thread->start();
}

StartupWarmUp::~StartupWarmUp()
{
    thread->wait();
}
