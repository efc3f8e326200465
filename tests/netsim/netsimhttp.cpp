/*
 * Serves HTTP/1.1 over one socket. readRequests gathers bytes, cuts each header block at the blank
 * line, parses it, waits until the full Content-Length body is there and emits requestReady for
 * each complete request; a single read can yield several. respond writes an answer in the form its
 * delivery mode asks for, and reject answers with an error status and then closes. Once m_closing
 * is set, no further request is parsed and no further answer written.
 */
#include "netsimhttp.h"

#include <QTcpSocket>

namespace {
// Status codes not listed still get a reason phrase, the generic "Status".
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 413:
        return "Payload Too Large";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}
} // namespace

QByteArray NetSimHttpRequest::cookie(const QByteArray &name) const
{
    // Splits the header on semicolons, and the first pair with a matching name wins; for example,
    // "a=1; b=2" gives "2" for b. Pairs with no '=' or an empty name are skipped.
    const QList<QByteArray> pairs = header("cookie").split(';');
    for (const QByteArray &pair : pairs) {
        const int equals = pair.indexOf('=');
        if (equals > 0 && pair.left(equals).trimmed() == name)
            return pair.mid(equals + 1).trimmed();
    }
    return QByteArray();
}

NetSimHttpConnection::NetSimHttpConnection(QTcpSocket *socket)
    : QObject(socket)
    , m_socket(socket)
{
    connect(socket, &QTcpSocket::readyRead, this, &NetSimHttpConnection::readRequests);
    // With the socket as parent, deleting the socket on disconnect also deletes this connection.
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

void NetSimHttpConnection::readRequests()
{
    const QByteArray received = m_socket->readAll();
    // Counts raw bytes before any parsing, including those of requests that are never completed.
    emit bytesReceived(received.size());
    m_buffer += received;
    // Loops because one read may hold several requests; m_closing, set by reject or respond, ends
    // the loop.
    while (!m_closing) {
        const int headerEnd = m_buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0) {
            // A buffer past 64 KiB with no blank line yet is answered with 431; a shorter one just
            // waits for more data.
            if (m_buffer.size() > MaximumHeaderSize)
                reject(431);
            return;
        }
        NetSimHttpRequest request;
        if (!parseHeader(m_buffer.left(headerEnd), request)) {
            reject(400);
            return;
        }
        bool ok = true;
        const QByteArray lengthText = request.header("content-length");
        // A missing Content-Length means an empty body; a value that is not a number, or is
        // negative, gets 400.
        const qint64 length = lengthText.isEmpty() ? 0 : lengthText.trimmed().toLongLong(&ok);
        if (!ok || length < 0) {
            reject(400);
            return;
        }
        if (length > MaximumBodySize) {
            reject(413);
            return;
        }
        // Adding 4 skips the blank line: with headerEnd 20 and a length of 5, the body is bytes 24
        // to 28, and 29 bytes leave the buffer.
        const int bodyStart = headerEnd + 4;
        // The body is incomplete, so the buffer is kept untouched until more bytes arrive.
        if (m_buffer.size() - bodyStart < length)
            return;
        request.body = m_buffer.mid(bodyStart, int(length));
        m_buffer.remove(0, bodyStart + int(length));
        emit requestReady(request);
    }
}

bool NetSimHttpConnection::parseHeader(const QByteArray &block, NetSimHttpRequest &request) const
{
    // Splits on line feeds only; trimmed() then removes the carriage return at the end of each
    // line.
    const QList<QByteArray> lines = block.split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    // The request line needs exactly three space-separated parts, and the version must start with
    // HTTP/1.
    if (requestLine.size() != 3 || !requestLine.at(2).startsWith("HTTP/1."))
        return false;
    request.method = requestLine.at(0);
    request.target = requestLine.at(1);
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int colon = line.indexOf(':');
        // Any line without a colon, or one that starts with a colon, fails the whole block; for a
        // repeated header name, the last value wins.
        if (colon <= 0)
            return false;
        request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    return true;
}

void NetSimHttpConnection::respond(const NetSimResponse &response)
{
    if (m_closing)
        return;
    // NoAnswer writes nothing and keeps the connection open for more requests.
    switch (response.delivery) {
    case NetSimResponse::NoAnswer:
        return;
    case NetSimResponse::CloseConnection:
        m_closing = true;
        m_socket->disconnectFromHost();
        return;
    case NetSimResponse::Answer:
    case NetSimResponse::TruncatedBody:
        break;
    }

    const bool truncate = response.delivery == NetSimResponse::TruncatedBody;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' '
            + reasonPhrase(response.status) + "\r\n";
    head += "Content-Type: " + response.contentType + "\r\n";
    // Content-Length always gives the full body size, so a truncated answer delivers half the
    // announced bytes and then closes.
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    for (const QByteArray &header : response.extraHeaders)
        head += header + "\r\n";
    head += truncate ? "Connection: close\r\n\r\n" : "\r\n";
    m_socket->write(head);
    m_socket->write(truncate ? response.body.left(response.body.size() / 2) : response.body);
    if (truncate) {
        m_closing = true;
        m_socket->disconnectFromHost();
    }
}

void NetSimHttpConnection::reject(int status)
{
    // The error is sent before m_closing is set, because respond returns early once it is set.
    respond(NetSimResponse::httpStatus(status));
    m_closing = true;
    m_socket->disconnectFromHost();
}
