#ifndef NETSIMSERVER_H
#define NETSIMSERVER_H

#include "netsimcertificate.h"
#include "netsimhttp.h"
#include "netsimservice.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QScopedPointer>

class NetSimTlsListener;
class QTcpServer;

// One decoded request to the online service, as the log keeps it.
struct NetSimRequest
{
    QString command;
    QJsonObject json;
    bool percentEncoded = false;
    QByteArray userAgent;
    QByteArray contentType;
    QByteArray session; // the session cookie it carried, if any
};

// The local online service on loopback: HTTPS with JSON commands at "/1.1/"
// and, on a second plain-HTTP port, the link server's version query. Runs in
// the thread that owns it; every answer comes from the event loop.
class NetSimServer : public QObject
{
    Q_OBJECT

public:
    explicit NetSimServer(QObject *parent = nullptr);
    ~NetSimServer() override;

    // Listens on 127.0.0.1; port 0 picks a free one.
    bool start(const NetSimCertificate &certificate, quint16 httpsPort = 0, quint16 httpPort = 0);
    quint16 httpsPort() const;
    quint16 httpPort() const;
    QString errorString() const { return m_error; }

    // Certificate for the connections that follow (a wrong one on request).
    void setCertificate(const NetSimCertificate &certificate);

    NetSimService &service() { return m_service; }
    NetSimStore &store() { return m_service.store(); }

    // A fixed answer for a command until cleared.
    void setReply(const QString &command, const NetSimResponse &response);
    void clearReplies();
    // The answer of the version query; a default answer until set.
    void setVersionReply(const NetSimResponse &response);

    QList<NetSimRequest> requests() const { return m_requests; }
    QStringList commands() const;
    void clearRequests() { m_requests.clear(); }
    int versionQueryCount() const { return m_versionQueries; }
    // The last version query as it arrived, headers included.
    NetSimHttpRequest lastVersionQuery() const { return m_lastVersionQuery; }
    // Request bytes that arrived at the service, whole requests or not.
    qint64 serviceBytesReceived() const { return m_serviceBytes; }

    static NetSimResponse defaultVersionReply(quint16 httpPort);

signals:
    void requestReceived(const NetSimRequest &request);

private:
    void serveService(NetSimHttpConnection *connection, const NetSimHttpRequest &request);
    void serveLinks(NetSimHttpConnection *connection, const NetSimHttpRequest &request);
    void accept(QTcpServer *server, bool encrypted);

    QScopedPointer<NetSimTlsListener> m_tls;
    QScopedPointer<QTcpServer> m_http;
    NetSimService m_service;
    QHash<QString, NetSimResponse> m_replies;
    NetSimResponse m_versionReply;
    bool m_versionReplySet = false;
    QList<NetSimRequest> m_requests;
    int m_versionQueries = 0;
    NetSimHttpRequest m_lastVersionQuery;
    qint64 m_serviceBytes = 0;
    QString m_error;
};

#endif // NETSIMSERVER_H
