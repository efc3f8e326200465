/*
 * Runs a loopback test server with two listeners: a TLS one for the JSON command service and a
 * plain-HTTP one for the version query. Each accepted socket is wrapped in a NetSimHttpConnection,
 * and its requestReady signal goes to serveService or serveLinks depending on which listener
 * accepted it. The service path decodes the form body into a NetSimRequest, logs it and emits
 * requestReceived. It then answers with the canned reply set for that command or, if there is
 * none, with NetSimService. The link path counts matching version queries and answers with the set
 * reply or a default whose link points back at the HTTP port.
 */
#include "netsimserver.h"

#include <QJsonDocument>
#include <QSslSocket>
#include <QTcpServer>
#include <QUrl>
#include <QUrlQuery>

// Hands every incoming connection over encrypted with the current certificate.
class NetSimTlsListener : public QTcpServer
{
public:
    // Read when a connection is accepted, so a change affects only connections accepted
    // afterwards.
    NetSimCertificate certificate;

protected:
    // Wraps the descriptor in a QSslSocket parented to the listener, loads the current certificate
    // and key, and starts the server-side handshake before queueing it. As a result,
    // nextPendingConnection hands out a socket that is already negotiating TLS; VerifyNone means
    // the client is not asked for a certificate.
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QSslSocket(this);
        // A descriptor the socket cannot take is dropped and nothing is queued.
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setLocalCertificate(certificate.certificate());
        socket->setPrivateKey(certificate.privateKey());
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        socket->startServerEncryption();
        addPendingConnection(socket);
    }
};

namespace {
const char ServicePath[] = "/1.1/";
const char LinkPath[] = "/rotavis.php";

// The body is "jsonData=" and the JSON text, raw or form-encoded.
bool decodeCommand(const QByteArray &body, NetSimRequest &request)
{
    const QByteArray prefix = "jsonData=";
    if (!body.startsWith(prefix))
        return false;
    QByteArray text = body.mid(prefix.size());
    // A body starting with '{' is taken as raw JSON; anything else counts as form-encoded. '+'
    // becomes a space before percent-decoding, so an encoded literal plus (%2B) survives as '+'
    // instead of turning into a space.
    request.percentEncoded = !text.startsWith('{');
    if (request.percentEncoded)
        text = QByteArray::fromPercentEncoding(text.replace('+', ' '));
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (!document.isObject())
        return false;
    request.json = document.object();
    // A missing or non-string command yields an empty name, and the body still counts as decoded.
    request.command = request.json.value(QLatin1String("command")).toString();
    return true;
}
} // namespace

NetSimServer::NetSimServer(QObject *parent)
    : QObject(parent)
    , m_tls(new NetSimTlsListener)
    , m_http(new QTcpServer)
{
    // Both listeners feed one accept routine; the flag chooses the service routing and byte
    // counting for the TLS side.
    connect(m_tls.data(), &QTcpServer::newConnection, this, [this] { accept(m_tls.data(), true); });
    connect(m_http.data(), &QTcpServer::newConnection, this,
            [this] { accept(m_http.data(), false); });
}

NetSimServer::~NetSimServer() = default;

bool NetSimServer::start(const NetSimCertificate &certificate, quint16 httpsPort, quint16 httpPort)
{
    // Fails before anything listens and appends the certificate's own error text.
    if (certificate.isNull()) {
        m_error = QStringLiteral("no certificate: ") + certificate.errorString();
        return false;
    }
    m_tls->certificate = certificate;
    if (!m_tls->listen(QHostAddress::LocalHost, httpsPort)) {
        m_error = m_tls->errorString();
        return false;
    }
    // If the second listen fails, the TLS listener is closed again, so a failed start leaves
    // neither port open.
    if (!m_http->listen(QHostAddress::LocalHost, httpPort)) {
        m_error = m_http->errorString();
        m_tls->close();
        return false;
    }
    return true;
}

quint16 NetSimServer::httpsPort() const
{
    // Returns the bound port, which differs from the argument when start was given 0.
    return m_tls->serverPort();
}

quint16 NetSimServer::httpPort() const
{
    return m_http->serverPort();
}

void NetSimServer::setCertificate(const NetSimCertificate &certificate)
{
    m_tls->certificate = certificate;
}

void NetSimServer::setReply(const QString &command, const NetSimResponse &response)
{
    m_replies.insert(command, response);
}

void NetSimServer::clearReplies()
{
    m_replies.clear();
}

void NetSimServer::setVersionReply(const NetSimResponse &response)
{
    m_versionReply = response;
    // The flag, not the content, decides, so even a default-constructed response replaces the
    // default reply.
    m_versionReplySet = true;
}

QStringList NetSimServer::commands() const
{
    QStringList names;
    // Commands come out in arrival order, duplicates kept.
    for (const NetSimRequest &request : m_requests)
        names << request.command;
    return names;
}

NetSimResponse NetSimServer::defaultVersionReply(quint16 httpPort)
{
    const QString link = QStringLiteral("http://127.0.0.1:%1/dl/rotavis.tar").arg(httpPort);
    return NetSimResponse::json({{QStringLiteral("version2"),
                                  QJsonObject{{QStringLiteral("major"), 2},
                                              {QStringLiteral("minor"), 2},
                                              {QStringLiteral("patch"), 4}}},
                                 {QStringLiteral("link"), link},
                                 {QStringLiteral("errorMessage"), QString()}});
}

void NetSimServer::accept(QTcpServer *server, bool encrypted)
{
    // Drains the whole queue, since one newConnection signal can stand for several connections.
    while (QTcpSocket *socket = server->nextPendingConnection()) {
        auto *connection = new NetSimHttpConnection(socket);
        if (encrypted) {
            // Only the TLS side counts received bytes, so serviceBytesReceived never includes
            // version queries.
            connect(connection, &NetSimHttpConnection::bytesReceived, this,
                    [this](int count) { m_serviceBytes += count; });
        }
        connect(connection, &NetSimHttpConnection::requestReady, this,
                [this, connection, encrypted](const NetSimHttpRequest &request) {
                    if (encrypted)
                        serveService(connection, request);
                    else
                        serveLinks(connection, request);
                });
    }
}

void NetSimServer::serveService(NetSimHttpConnection *connection,
                                const NetSimHttpRequest &httpRequest)
{
    NetSimRequest request;
    // The service path with the wrong method or an undecodable body gets 400, and any other path
    // gets 404. For example, GET /1.1/ gives 400 and POST /2.0/ gives 404.
    if (httpRequest.method != "POST" || httpRequest.target != ServicePath
        || !decodeCommand(httpRequest.body, request)) {
        connection->respond(
                NetSimResponse::httpStatus(httpRequest.target == ServicePath ? 400 : 404));
        return;
    }
    request.userAgent = httpRequest.header("user-agent");
    request.contentType = httpRequest.header("content-type");
    request.session = httpRequest.cookie(NetSimService::SessionCookie);
    // The request is logged and announced before the answer, so requests answered by a canned
    // reply still show in requests() and commands().
    m_requests << request;
    emit requestReceived(request);

    // A canned reply wins over the service, and the service then sees nothing: no session is
    // created or ended.
    const auto canned = m_replies.constFind(request.command);
    connection->respond(canned != m_replies.constEnd()
                                ? *canned
                                : m_service.handle(request.json, request.session));
}

void NetSimServer::serveLinks(NetSimHttpConnection *connection,
                              const NetSimHttpRequest &httpRequest)
{
    // Only the method, the path and the target parameter are checked; other query items such as os
    // are ignored.
    const QUrl url(QString::fromLatin1(httpRequest.target));
    const QUrlQuery query(url);
    if (httpRequest.method != "GET" || url.path() != QLatin1String(LinkPath)
        || query.queryItemValue(QStringLiteral("target"))
                != QLatin1String("LatestRotavisDownload")) {
        connection->respond(NetSimResponse::httpStatus(404));
        return;
    }
    // Only matching queries are counted and kept.
    ++m_versionQueries;
    m_lastVersionQuery = httpRequest;
    // The default is rebuilt per query from the bound HTTP port, so its link points back at this
    // server even when start picked the port.
    connection->respond(m_versionReplySet ? m_versionReply : defaultVersionReply(httpPort()));
}
