/*
 * Builds the answers the local service sends. Each factory starts from the defaults (status 200,
 * JSON content type, a normal answer) and changes only what its case needs.
 */
#include "netsimresponse.h"

#include <QJsonDocument>

NetSimResponse NetSimResponse::json(const QJsonObject &object)
{
    NetSimResponse response;
    response.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return response;
}

NetSimResponse NetSimResponse::raw(const QByteArray &body, const QByteArray &contentType)
{
    NetSimResponse response;
    response.body = body;
    response.contentType = contentType;
    return response;
}

NetSimResponse NetSimResponse::httpStatus(int status)
{
    NetSimResponse response;
    response.status = status;
    response.contentType = "text/plain";
    // For example, httpStatus(404) gives the plain-text body "status 404", so even a rejected
    // request gets a readable body.
    response.body = "status " + QByteArray::number(status);
    return response;
}

NetSimResponse NetSimResponse::fault(Delivery delivery, const QByteArray &body)
{
    NetSimResponse response;
    response.delivery = delivery;
    response.body = body;
    return response;
}
