#ifndef NETSIMRESPONSE_H
#define NETSIMRESPONSE_H

#include <QByteArray>
#include <QJsonObject>
#include <QList>

// What the local service sends back for one request, including the faults
// it can play on request.
struct NetSimResponse
{
    enum Delivery {
        Answer,          // status line, headers and body
        NoAnswer,        // keeps the connection open and says nothing
        CloseConnection, // closes the connection without an answer
        TruncatedBody,   // announces the body, sends half of it and closes
    };

    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
    QList<QByteArray> extraHeaders;
    Delivery delivery = Answer;

    static NetSimResponse json(const QJsonObject &object);
    static NetSimResponse raw(const QByteArray &body,
                              const QByteArray &contentType = "application/octet-stream");
    static NetSimResponse httpStatus(int status);
    static NetSimResponse fault(Delivery delivery, const QByteArray &body = QByteArray());
};

#endif // NETSIMRESPONSE_H
