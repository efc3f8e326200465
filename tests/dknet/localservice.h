#ifndef LOCALSERVICE_H
#define LOCALSERVICE_H

#include "netsimserver.h"

#include <QScopedPointer>
#include <QTemporaryDir>

class DKNetMWDriver;

// The local online service for client tests: a trusted test certificate in a
// temporary folder, the server on a loopback port, and the client's pinned
// digest setting pointing at that certificate.
class LocalService
{
public:
    static constexpr char HostName[] = "localhost/";
    // The host name that reaches the server: requests carry the host name's
    // port, never the one given to open.
    QString hostName() const;

    bool start();
    QString errorString() const { return m_error; }

    NetSimServer &server() { return *m_server; }
    int port() const { return m_server->httpsPort(); }

    // A second certificate that the process trusts too, but nobody pins.
    const NetSimCertificate &otherCertificate() const { return m_other; }
    // A certificate the process does not trust.
    const NetSimCertificate &untrustedCertificate() const { return m_untrusted; }

    // The pinned-digest setting: the server's own certificate, or another.
    void pinServerCertificate();
    static void pin(const QByteArray &digest);

    // A fresh server with the sample store, a service driver opened on it.
    void reset();
    bool openDriver(DKNetMWDriver &driver);

private:
    QTemporaryDir m_dir;
    NetSimCertificate m_certificate;
    NetSimCertificate m_other;
    NetSimCertificate m_untrusted;
    QScopedPointer<NetSimServer> m_server;
    QString m_error;
};

#endif // LOCALSERVICE_H
