#ifndef NETSIMHTTP_H
#define NETSIMHTTP_H

#include "netsimresponse.h"

#include <QByteArray>
#include <QHash>
#include <QObject>

class QTcpSocket;

struct NetSimHttpRequest
{
    QByteArray method;
    QByteArray target;
    QHash<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;

    QByteArray header(const QByteArray &name) const { return headers.value(name.toLower()); }
    // The value of one cookie of the Cookie header.
    QByteArray cookie(const QByteArray &name) const;
};

// Reads HTTP/1.1 requests with Content-Length bodies from one socket (plain or
// encrypted) and writes the answers; keeps the connection for more requests.
class NetSimHttpConnection : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaximumHeaderSize = 64 * 1024;
    static constexpr int MaximumBodySize = 32 * 1024 * 1024;

    // Takes the socket; both go when the peer closes the connection.
    explicit NetSimHttpConnection(QTcpSocket *socket);

    void respond(const NetSimResponse &response);

signals:
    void requestReady(const NetSimHttpRequest &request);
    // Any bytes of a request, complete or not.
    void bytesReceived(int count);

private:
    void readRequests();
    // False when the header block is malformed; the connection is then answered and closed.
    bool parseHeader(const QByteArray &block, NetSimHttpRequest &request) const;
    void reject(int status);

    QTcpSocket *m_socket;
    QByteArray m_buffer;
    bool m_closing = false;
};

#endif // NETSIMHTTP_H
