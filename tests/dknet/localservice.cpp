/*
 * Sets up and restarts the local service. start makes three certificates in the temporary folder,
 * trusts two of them, starts a server and pins the server certificate's digest. reset, port and
 * openDriver use the certificate and server that start creates, so start must succeed first.
 */
#include "localservice.h"

#include "dknetmwdriver.h"

#include <QSettings>

bool LocalService::start()
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    m_certificate = NetSimCertificate::generate(m_dir.path(), QStringLiteral("service"));
    m_other = NetSimCertificate::generate(m_dir.path(), QStringLiteral("other"));
    m_untrusted = NetSimCertificate::generate(m_dir.path(), QStringLiteral("untrusted"));
    // The first certificate that failed to generate ends start, with that certificate's error
    // text.
    for (const NetSimCertificate *certificate : {&m_certificate, &m_other, &m_untrusted}) {
        if (certificate->isNull()) {
            m_error = certificate->errorString();
            return false;
        }
    }
    // The untrusted certificate is generated but never trusted.
    m_certificate.trustInThisProcess();
    m_other.trustInThisProcess();
    reset();
    pinServerCertificate();
    return true;
}

void LocalService::reset()
{
    m_server.reset(new NetSimServer);
    // Nothing here reports an error back to the caller, so a server that fails to start aborts the
    // run.
    if (!m_server->start(m_certificate))
        qFatal("local service: %s", qPrintable(m_server->errorString()));
}

void LocalService::pinServerCertificate()
{
    pin(m_certificate.sha256());
}

void LocalService::pin(const QByteArray &digest)
{
    // Replaces any digest pinned before with this one, hex-encoded.
    QSettings().setValue(QLatin1String(DKNetMWDriver::pinnedDigestsKey),
                         QString::fromLatin1(digest.toHex()));
}

QString LocalService::hostName() const
{
    return QStringLiteral("localhost:%1/").arg(port());
}

bool LocalService::openDriver(DKNetMWDriver &driver)
{
    const bool opened = driver.open(hostName(), port(), QString());
    // Drops the requests made while opening, so the server's log starts with the test's own
    // requests.
    m_server->clearRequests();
    return opened;
}
