#ifndef NETSIMSERVICE_H
#define NETSIMSERVICE_H

#include "netsimresponse.h"
#include "netsimstore.h"

#include <QHash>
#include <QJsonObject>

// Answers the service's commands from the store. Knows nothing of HTTP
// beyond the session cookie that a log-on sets.
class NetSimService
{
public:
    static constexpr char SessionCookie[] = "NETSIMSESSION";

    explicit NetSimService(const NetSimStore &store = NetSimStore::sample());

    NetSimStore &store() { return m_store; }

    // The session value of the request's cookie; empty when it has none.
    NetSimResponse handle(const QJsonObject &request, const QByteArray &session);

    // A sent e-mail fails: createAccount and recoverPassword answer 1.
    void setMailFails(bool fails) { m_mailFails = fails; }
    bool hasSession(const QByteArray &session) const { return m_sessions.contains(session); }

private:
    NetSimResponse open() const;
    NetSimResponse createAccount(const QJsonObject &request);
    NetSimResponse recoverPassword() const;
    NetSimResponse authenticate(const QJsonObject &request);
    NetSimResponse signOff(const QByteArray &session);
    NetSimResponse changePassword(const QJsonObject &request, const QByteArray &session);
    NetSimResponse getDataList(const QJsonObject &request, const QByteArray &session) const;
    NetSimResponse getData(const QJsonObject &request, const QByteArray &session) const;

    // Whether the item is offered to a request of that device and session.
    bool offers(const NetSimItem &item, int deviceTypeId, const QString &uid,
                const QByteArray &session) const;

    NetSimStore m_store;
    QHash<QByteArray, QString> m_sessions; // session -> login
    bool m_mailFails = false;
};

#endif // NETSIMSERVICE_H
