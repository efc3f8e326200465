/*
 * Answers the service commands in memory. handle dispatches on the command field to one private
 * method per command, and each builds a NetSimResponse from the store. A log-on creates a random
 * session token mapped to the account's login and returns it in a Set-Cookie header.
 * changePassword, getDataList and getData look that token up in the map, and signOff removes it.
 * Sessions hold a login, not an account, so the account is looked up again on each use.
 */
#include "netsimservice.h"

#include <QJsonArray>
#include <QRandomGenerator>

namespace {
const char DateFormat[] = "yyyy-MM-dd HH:mm:ss";

QString dateText(const QDateTime &dateTime)
{
    // Timestamps go out without zone or milliseconds; the store's noon times end in "12:00:00".
    return dateTime.toString(QLatin1String(DateFormat));
}

NetSimResponse result(const QJsonValue &value)
{
    return NetSimResponse::json({{QStringLiteral("result"), value}});
}

QByteArray newSession()
{
    // Four 32-bit words from the system generator give 16 bytes, hex-encoded to a 32-character
    // token.
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char *>(words), sizeof words).toHex();
}

QStringList stringsOf(const QJsonValue &value)
{
    QStringList strings;
    const QJsonArray array = value.toArray();
    for (const QJsonValue &element : array)
        strings << element.toString();
    return strings;
}

QString typeName(int type)
{
    // Any type other than 1, not only 2, is named custom.
    return type == 1 ? QStringLiteral("common") : QStringLiteral("custom");
}
} // namespace

NetSimService::NetSimService(const NetSimStore &store)
    : m_store(store)
{ }

NetSimResponse NetSimService::handle(const QJsonObject &request, const QByteArray &session)
{
    const QString command = request.value(QLatin1String("command")).toString();
    if (command == QLatin1String("open"))
        return open();
    if (command == QLatin1String("createAccount"))
        return createAccount(request);
    if (command == QLatin1String("recoverPassword"))
        return recoverPassword();
    if (command == QLatin1String("authenticate"))
        return authenticate(request);
    if (command == QLatin1String("signOff"))
        return signOff(session);
    if (command == QLatin1String("changePassword"))
        return changePassword(request, session);
    if (command == QLatin1String("getDataList"))
        return getDataList(request, session);
    if (command == QLatin1String("getData"))
        return getData(request, session);
    // Unknown and missing commands all fall through to a plain result false.
    return result(false);
}

NetSimResponse NetSimService::open() const
{
    return NetSimResponse::json(
            {{QStringLiteral("success"), true},
             {QStringLiteral("descriptor"), QStringLiteral("Local online service")},
             {QStringLiteral("message"), QStringLiteral("Welcome to the local online service.")},
             {QStringLiteral("version"),
              QJsonObject{{QStringLiteral("major"), 1},
                          {QStringLiteral("minor"), 1},
                          {QStringLiteral("patch"), 0}}}});
}

NetSimResponse NetSimService::createAccount(const QJsonObject &request)
{
    const QString login = request.value(QLatin1String("login")).toString();
    // A login that is already present answers 2 and adds nothing; an empty login is treated like
    // any other.
    if (m_store.account(login))
        return result(2);
    NetSimAccount account;
    // With the sample store (ids 17 and 18) the new account gets id 19.
    account.id = m_store.nextAccountId();
    account.login = login;
    account.password = request.value(QLatin1String("password")).toString();
    account.status = QStringLiteral("active");
    account.created = account.modified = QDateTime::currentDateTime();
    m_store.accounts << account;
    // The account is stored even when the answer reports a mail failure with 1.
    return result(m_mailFails ? 1 : 0);
}

NetSimResponse NetSimService::recoverPassword() const
{
    return result(m_mailFails ? 1 : 0);
}

NetSimResponse NetSimService::authenticate(const QJsonObject &request)
{
    const NetSimAccount *account
            = m_store.account(request.value(QLatin1String("login")).toString());
    // An unknown login, a cleared active flag or a wrong password all answer a bare false, with no
    // user data and no session. The active flag decides, not the status text.
    if (!account || !account->active
        || account->password != request.value(QLatin1String("password")).toString())
        return result(false);

    QJsonArray types;
    // Every device type is listed, in store order; with the sample store that makes six.
    for (const NetSimDeviceType &type : qAsConst(m_store.deviceTypes)) {
        types << QJsonObject{{QStringLiteral("id"), type.id},
                             {QStringLiteral("name"), type.name},
                             {QStringLiteral("uidDescriptor"), type.uidDescriptor},
                             {QStringLiteral("created"), dateText(type.created)}};
    }
    NetSimResponse response = NetSimResponse::json(
            {{QStringLiteral("result"), true},
             {QStringLiteral("user"),
              QJsonObject{{QStringLiteral("id"), account->id},
                          {QStringLiteral("status"), account->status},
                          {QStringLiteral("realName"), account->realName},
                          {QStringLiteral("created"), dateText(account->created)},
                          {QStringLiteral("modified"), dateText(account->modified)}}},
             {QStringLiteral("deviceTypes"), types}});

    // Each log-on issues a fresh token, and earlier tokens for the same login stay valid until
    // they are signed off.
    const QByteArray session = newSession();
    m_sessions.insert(session, account->login);
    // The Secure attribute limits the client to sending the cookie back over HTTPS.
    response.extraHeaders << "Set-Cookie: " + QByteArray(SessionCookie) + '=' + session
                    + "; Path=/; Secure; HttpOnly";
    return response;
}

NetSimResponse NetSimService::signOff(const QByteArray &session)
{
    // Removing an unknown or empty session changes nothing and still answers true.
    m_sessions.remove(session);
    return result(true);
}

NetSimResponse NetSimService::changePassword(const QJsonObject &request, const QByteArray &session)
{
    // No session, or a session whose login no longer names an account, answers 99 before the
    // password is looked at.
    NetSimAccount *account
            = m_sessions.contains(session) ? m_store.account(m_sessions.value(session)) : nullptr;
    if (!account)
        return result(99);
    // A wrong current password answers 1 and changes nothing. For example, repeating a successful
    // change answers 1 because the stored password is already the new one.
    if (account->password != request.value(QLatin1String("currentPassword")).toString())
        return result(1);
    account->password = request.value(QLatin1String("newPassword")).toString();
    account->modified = QDateTime::currentDateTime();
    return result(0);
}

// Any live session is enough for a custom item. The session's account is not compared with the
// item; only the uid in the request is.
bool NetSimService::offers(const NetSimItem &item, int deviceTypeId, const QString &uid,
                           const QByteArray &session) const
{
    if (item.deviceTypeId != deviceTypeId)
        return false;
    // Custom items belong to one unit and need a log-on.
    return item.type == 1 || (m_sessions.contains(session) && item.uid == uid);
}

NetSimResponse NetSimService::getDataList(const QJsonObject &request,
                                          const QByteArray &session) const
{
    const int deviceTypeId = request.value(QLatin1String("deviceTypeId")).toInt();
    const QString uid = request.value(QLatin1String("uid")).toString();
    // Both filters must list the item, so a missing or empty array lists nothing.
    const QStringList contentTypes = stringsOf(request.value(QLatin1String("filterTypes")));
    const QStringList dataTypes = stringsOf(request.value(QLatin1String("requestTypes")));

    QJsonArray list;
    for (const NetSimItem &item : m_store.items) {
        // Take deviceTypeId 4, filterTypes ["firmware"], requestTypes ["common","custom"] and no
        // session. Item 101 passes and 105 fails offers for lack of a session. The PDFs fail the
        // content filter, and 108 fails on its device type.
        if (!offers(item, deviceTypeId, uid, session) || !contentTypes.contains(item.dataType)
            || !dataTypes.contains(typeName(item.type)))
            continue;
        list << QJsonObject{{QStringLiteral("type"), item.type},
                            {QStringLiteral("dataType"), item.dataType},
                            {QStringLiteral("id"), item.id},
                            {QStringLiteral("description"), item.description},
                            {QStringLiteral("filename"), item.filename},
                            {QStringLiteral("checksum"), item.checksum},
                            {QStringLiteral("status"), item.status},
                            {QStringLiteral("error"), item.error},
                            {QStringLiteral("created"), dateText(item.created)},
                            {QStringLiteral("modified"), dateText(item.modified)}};
    }
    return NetSimResponse::json(
            {{QStringLiteral("result"), true}, {QStringLiteral("dataList"), list}});
}

// A request that matches nothing, including a custom item asked for without a session, still gets
// status 200 and the default octet-stream content type.
NetSimResponse NetSimService::getData(const QJsonObject &request, const QByteArray &session) const
{
    const int id = request.value(QLatin1String("dataId")).toInt();
    const int deviceTypeId = request.value(QLatin1String("deviceTypeId")).toInt();
    const QString uid = request.value(QLatin1String("uid")).toString();
    // The type is compared by name, so a request must say "common" or "custom", not 1 or 2.
    const QString type = request.value(QLatin1String("type")).toString();
    for (const NetSimItem &item : m_store.items) {
        if (item.id == id && typeName(item.type) == type
            && offers(item, deviceTypeId, uid, session))
            return NetSimResponse::raw(item.bytes);
    }
    // Nothing to send: an empty body.
    return NetSimResponse::raw(QByteArray());
}
