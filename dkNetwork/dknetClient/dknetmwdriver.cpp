/*
 * Speaks to the online service for DKNetDriver. Each operation becomes a JSON object, sent as a
 * form-encoded POST to the versioned base URL and answered with JSON or with raw bytes. open()
 * builds the network manager, warms up a TLS connection and sends "open". Later commands go
 * through exchange() or jsonExchange() to post(), which blocks in a DKNetReplyWaiter while events
 * keep running. Failures are stored through record() as the driver's last error. Steps that wait
 * check a QPointer afterwards, and stop touching members if the driver was destroyed meanwhile.
 */
#include "dknetmwdriver.h"

#include "dknetmwdriver_p.h"
#include "dknetreplywaiter.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSettings>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QUrl>

#include <initializer_list>

namespace {
// Placeholder digest of the service's certificate until the operator's real
// one is known; installations set theirs under DKNetMWDriver::pinnedDigestsKey.
const char DefaultPinnedDigest[]
        = "0000000000000000000000000000000000000000000000000000000000000000";
// Text that does not fit this pattern gives an invalid QDateTime. Text that fits is read as local
// time.
const char DateFormat[] = "yyyy-MM-dd HH:mm:ss";
// Used when open() is given a negative port.
const int DefaultHttpsPort = 443;

// Numbers stored in DKNetError::number for failures the client detects itself, without any answer
// from the service.
enum ErrorNumber {
    NotConnected = 99001,
    ChangeLoginNotImplemented = 13099,
    DeleteLoginNotImplemented = 14099,
};

QDateTime dateFrom(const QJsonValue &value)
{
    return QDateTime::fromString(value.toString(), QLatin1String(DateFormat));
}

// A missing code counts as success; one that is not a whole number does not.
int resultCode(const QJsonObject &reply)
{
    // For example, {"result": 2} gives 2, while {"result": "2"} gives -1, because a string is not
    // a JSON number.
    const QJsonValue result = reply.value(QLatin1String("result"));
    return result.isUndefined() ? 0 : result.toInt(-1);
}

bool resultFlag(const QJsonObject &reply)
{
    // A missing or non-boolean "result" counts as false.
    return reply.value(QLatin1String("result")).toBool();
}

QJsonObject command(const char *name)
{
    // Every request starts from this object. For example, command("open") is {"command":"open"},
    // and callers then add their own fields.
    return QJsonObject{{QStringLiteral("command"), QLatin1String(name)}};
}

// Runs a step that waits for the service; false when the driver was deleted
// meanwhile (the registry replaces or removes connections at any time).
template<class Step>
bool survives(QObject *driver, Step step)
{
    // QPointer becomes null when the object is destroyed. After a false result the caller must not
    // touch any member.
    const QPointer<QObject> alive(driver);
    step();
    return !alive.isNull();
}

QList<QByteArray> pinnedDigestsFromSettings()
{
    // Without the setting, the single default digest is used. A setting holding a single string
    // becomes a one-entry list.
    const QStringList texts = QSettings()
                                      .value(QLatin1String(DKNetMWDriver::pinnedDigestsKey),
                                             QLatin1String(DefaultPinnedDigest))
                                      .toStringList();
    QList<QByteArray> digests;
    for (const QString &text : texts) {
        // fromHex skips characters that are not hex digits, so both lengths are checked. 64 hex
        // digits decode to 32 bytes and pass. 62 digits give 31 bytes and are dropped with a
        // warning.
        const QByteArray digest = QByteArray::fromHex(text.trimmed().toLatin1());
        if (digest.size() == 32 && text.trimmed().size() == 64)
            digests << digest;
        else
            qWarning("DKNetMWDriver: ignoring malformed certificate digest setting");
    }
    return digests;
}
} // namespace

bool DKNetMWDriverPrivate::isPinned(const QSslCertificate &certificate) const
{
    // A null certificate never matches. Any other certificate passes only if its SHA-256 digest
    // equals one of the digests read at construction.
    return !certificate.isNull()
            && pinnedDigests.contains(certificate.digest(QCryptographicHash::Sha256));
}

void DKNetMWDriverPrivate::makeManager()
{
    Q_Q(DKNetMWDriver);
    // Any manager from an earlier open() is deleted first. The new manager has no parent, so
    // close() and the destructor delete it.
    delete manager;
    manager = new QNetworkAccessManager;
    // Checked as soon as a handshake ends, before any request data goes out.
    QObject::connect(manager, &QNetworkAccessManager::encrypted, q, [this](QNetworkReply *reply) {
        if (!isPinned(reply->sslConfiguration().peerCertificate())) {
            qWarning("DKNetMWDriver: the server certificate is not pinned");
            // The aborted reply still finishes. post() checks the certificate before the network
            // error, so it records an SSL error rather than a cancel.
            reply->abort();
        }
    });
}

void DKNetMWDriverPrivate::resetServerState()
{
    // Clearing baseUrl leaves networkRequest() with an empty URL until the next open().
    serverMajor = serverMinor = serverPatch = 0;
    serverDescriptor.clear();
    serverMessage.clear();
    baseUrl.clear();
}

QNetworkRequest DKNetMWDriverPrivate::networkRequest() const
{
    QNetworkRequest request(QUrl(baseUrl, QUrl::TolerantMode));
    // With the current constants the agent reads "DKNetClient 1.1.0".
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("DKNetClient %1.%2.%3")
                              .arg(DKNetMWDriver::versionMajor)
                              .arg(DKNetMWDriver::versionMinor)
                              .arg(DKNetMWDriver::versionPatch));
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/x-www-form-urlencoded"));
    return request;
}

bool DKNetMWDriverPrivate::post(const QJsonDocument &request, QByteArray &body)
{
    Q_Q(DKNetMWDriver);
    // Without a manager, which is the case before open() or after close(), nothing is sent.
    if (!manager) {
        recordNotConnected();
        return false;
    }

    // A form body: the JSON text percent-encoded, as the content type says.
    const QByteArray payload = "jsonData="
            + QUrl::toPercentEncoding(QString::fromUtf8(request.toJson(QJsonDocument::Compact)));
    // For {"command":"open"} the payload is jsonData=%7B%22command%22%3A%22open%22%7D, because
    // toPercentEncoding leaves only unreserved characters bare.
    DKNetReplyWaiter waiter(manager->post(networkRequest(), payload), transferTimeout);

    // Events keep flowing while the caller waits; the driver, its manager or
    // the reply may go meanwhile.
    const QPointer<DKNetMWDriver> alive(q);
    const DKNetReplyWaiter::Result result = waiter.wait();
    // If the driver was destroyed during the wait, its private object went with it, so no error
    // can be recorded.
    if (!alive)
        return false;
    // Deleted means the reply object was destroyed before it finished. It is reported like a
    // canceled network operation.
    if (result == DKNetReplyWaiter::Deleted) {
        record(QStringLiteral("Communication Error"),
               QCoreApplication::translate("QNetworkReply", "Operation canceled"),
               DKNetError::ConnectionError);
        return false;
    }
    // No progress came within transferTimeout milliseconds.
    if (result == DKNetReplyWaiter::TimedOut) {
        record(QStringLiteral("Communication Error"), tr("The service did not answer in time."),
               DKNetError::ConnectionError);
        return false;
    }
    QNetworkReply *reply = waiter.reply();
    // This check runs first, so any reply without a pinned peer certificate is reported as an SSL
    // error rather than by its network error text. That includes a reply that never completed a
    // handshake.
    if (!isPinned(reply->sslConfiguration().peerCertificate())) {
        record(QStringLiteral("SSL Error"), QString(), DKNetError::ConnectionError);
        return false;
    }
    if (reply->error() != QNetworkReply::NoError) {
        record(QStringLiteral("Communication Error"), reply->errorString(),
               DKNetError::ConnectionError);
        return false;
    }
    // Only a finished, pinned, error-free reply yields a body, and that body may still be empty.
    body = reply->readAll();
    return true;
}

void DKNetMWDriverPrivate::record(const QString &message, const QString &detail,
                                  DKNetError::ErrorType type, int number)
{
    Q_Q(DKNetMWDriver);
    // Stored on the public driver, where lastError() reads it.
    q->setLastError(DKNetError(message, detail, type, number));
}

void DKNetMWDriverPrivate::recordNotConnected()
{
    record(tr("Not Connected"), QString(), DKNetError::RequestError, NotConnected);
}

bool DKNetMWDriverPrivate::exchange(const QJsonObject &request, QJsonObject &reply)
{
    Q_Q(DKNetMWDriver);
    // Cleared first, so a successful exchange leaves no stale error behind.
    q->clearLastError();
    if (!isConnected()) {
        recordNotConnected();
        return false;
    }
    QJsonDocument document;
    // On failure, post() or jsonExchange has already recorded the error.
    if (!q->jsonExchange(QJsonDocument(request), document))
        return false;
    // A reply that is a JSON array becomes an empty object. resultCode reads that as 0 and
    // resultFlag reads it as false.
    reply = document.object();
    return true;
}

bool DKNetMWDriverPrivate::codedCommand(const QJsonObject &request, int unknownNumber,
                                        std::initializer_list<ResultError> errors)
{
    QJsonObject reply;
    if (!exchange(request, reply))
        return false;
    // Codes map through the caller's table. In createAccount, a result of 2 records "Login already
    // taken" with number 10002, while a result of 7 records "Unknown Error (7)" with number 10099.
    const int result = resultCode(reply);
    if (result == 0)
        return true;
    for (const ResultError &error : errors) {
        if (error.result == result) {
            // The table holds untranslated QT_TR_NOOP texts, which tr() translates here into the
            // current language.
            record(tr(error.message), QString(), DKNetError::RequestError, error.number);
            return false;
        }
    }
    record(tr("Unknown Error (%1)").arg(result), QString(), DKNetError::RequestError,
           unknownNumber);
    return false;
}

DKNetMWDriverPrivate::DKNetMWDriverPrivate()
    : pinnedDigests(pinnedDigestsFromSettings())
{ }

DKNetMWDriver::DKNetMWDriver(QObject *parent)
    : DKNetDriver(*new DKNetMWDriverPrivate, parent)
{ }

DKNetMWDriver::~DKNetMWDriver()
{
    Q_D(DKNetMWDriver);
    // The driver may go from inside a slot of one of the manager's replies.
    if (d->manager && QCoreApplication::instance())
        d->manager->deleteLater();
    else
        delete d->manager;
}

void DKNetMWDriver::version(int &major, int &minor, int &patch) const
{
    major = versionMajor;
    minor = versionMinor;
    patch = versionPatch;
}

QString DKNetMWDriver::descriptor() const
{
    return QString::fromLatin1(description);
}

bool DKNetMWDriver::open(const QString &hostName, int port, const QString &)
{
    Q_D(DKNetMWDriver);
    // A driver that is already open is closed first, which signs off. If that destroys the driver,
    // nothing further may run here.
    if (isOpen() && !survives(this, [this] { close(); }))
        return false;
    clearLastError();

    d->makeManager();
    const QUrl hostUrl(QLatin1String("https://") + hostName, QUrl::TolerantMode);
    // Connects ahead to the bare host: "svc/api" gives host "svc", and a negative port gives 443.
    d->manager->connectToHostEncrypted(hostUrl.host(), quint16(port < 0 ? DefaultHttpsPort : port));

    QString url = QLatin1String("https://") + hostName;
    if (!hostName.endsWith(QLatin1Char('/')))
        url += QLatin1Char('/');
    // The port only warms the connection up; requests keep the host name's.
    d->baseUrl = url + QStringLiteral("%1.%2/").arg(versionMajor).arg(versionMinor);

    QJsonDocument document;
    // Uses jsonExchange directly, skipping the connection check that exchange() makes before each
    // command.
    if (!jsonExchange(QJsonDocument(command("open")), document))
        return false;
    const QJsonObject reply = document.object();
    // The service must answer "success": true. A missing field counts as failure.
    if (!reply.value(QLatin1String("success")).toBool()) {
        d->record(tr("Operation did not accomplish successfully"), QString(),
                  DKNetError::RequestError);
        return false;
    }
    d->serverDescriptor = reply.value(QLatin1String("descriptor")).toString();
    d->serverMessage = reply.value(QLatin1String("message")).toString();
    // Missing version fields read as 0.
    const QJsonObject serverVersion = reply.value(QLatin1String("version")).toObject();
    // A different version is recorded, but the connection is still made.
    verifyServerVersion(serverVersion.value(QLatin1String("major")).toInt(),
                        serverVersion.value(QLatin1String("minor")).toInt(),
                        serverVersion.value(QLatin1String("patch")).toInt());
    // Only a successful "open" reply marks the driver open. Earlier failures return with the
    // driver still not open.
    setOpen(true);
    return true;
}

void DKNetMWDriver::close()
{
    Q_D(DKNetMWDriver);
    clearLastError();
    // Signing off waits on the service, so other code runs meanwhile. If the driver is gone
    // afterwards, its state must not be touched.
    if (!survives(this, [this] { signOff(); }))
        return;
    setOpen(false);
    delete d->manager;
    d->manager = nullptr;
    // Server version and texts are reset, so later queries show no stale server data.
    d->resetServerState();
}

void DKNetMWDriver::serverVersion(int &major, int &minor, int &patch) const
{
    Q_D(const DKNetMWDriver);
    major = d->serverMajor;
    minor = d->serverMinor;
    patch = d->serverPatch;
}

QString DKNetMWDriver::serverDescriptor() const
{
    Q_D(const DKNetMWDriver);
    return isOpen() ? d->serverDescriptor : tr("Not connected.");
}

QString DKNetMWDriver::serverMessage() const
{
    Q_D(const DKNetMWDriver);
    return isOpen() ? d->serverMessage : tr("Not connected.");
}

bool DKNetMWDriver::verifyServerVersion(int major, int minor, int patch)
{
    Q_D(DKNetMWDriver);
    d->serverMajor = major;
    d->serverMinor = minor;
    d->serverPatch = patch;
    // Only major and minor must match: server 1.1.5 passes, while 1.2.0 records a mismatch. The
    // numbers are stored either way.
    if (major == versionMajor && minor == versionMinor)
        return true;
    d->record(tr("Client/Server version mismatch."), QString(), DKNetError::ConnectionError);
    return false;
}

bool DKNetMWDriver::jsonExchange(const QJsonDocument &request, QJsonDocument &reply)
{
    Q_D(DKNetMWDriver);
    QByteArray body;
    if (!d->post(request, body))
        return false;
    QJsonParseError parseError;
    // Any body that is not valid JSON records the parser's message as a RequestError.
    reply = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        d->record(parseError.errorString(), QString(), DKNetError::RequestError);
        return false;
    }
    return true;
}

bool DKNetMWDriver::jsonDataRequest(const QJsonDocument &request, QByteArray &data)
{
    Q_D(DKNetMWDriver);
    QByteArray body;
    if (!d->post(request, body))
        return false;
    data = body;
    // An empty body fails without recording an error.
    return !data.isEmpty();
}

bool DKNetMWDriver::createAccount(const QString &login, const QString &password)
{
    Q_D(DKNetMWDriver);
    QJsonObject request = command("createAccount");
    request.insert(QStringLiteral("login"), login);
    request.insert(QStringLiteral("password"), password);
    return d->codedCommand(request, 10099,
                           {{1, 10001, QT_TR_NOOP("Sending email failed")},
                            {2, 10002, QT_TR_NOOP("Login already taken")}});
}

bool DKNetMWDriver::recoverPassword(const QString &login)
{
    Q_D(DKNetMWDriver);
    QJsonObject request = command("recoverPassword");
    request.insert(QStringLiteral("login"), login);
    return d->codedCommand(request, 11099, {{1, 11001, QT_TR_NOOP("Sending email failed")}});
}

bool DKNetMWDriver::changePassword(const QString &currentPassword, const QString &newPassword)
{
    Q_D(DKNetMWDriver);
    QJsonObject request = command("changePassword");
    request.insert(QStringLiteral("currentPassword"), currentPassword);
    request.insert(QStringLiteral("newPassword"), newPassword);
    return d->codedCommand(request, 12099, {{1, 12001, QT_TR_NOOP("Wrong password")}});
}

void DKNetMWDriver::signOff()
{
    Q_D(DKNetMWDriver);
    clearLastError();
    // Without a connection there is nothing to sign off, and no error is recorded.
    if (!d->isConnected())
        return;
    QJsonDocument reply;
    if (!jsonExchange(QJsonDocument(command("signOff")), reply))
        return;
    // Local session state is dropped only after the service has answered. A failed exchange leaves
    // the user, device types and flag as they were.
    clearUser();
    deviceTypes().clear();
    setAuthenticated(false);
}

bool DKNetMWDriver::authenticate(const QString &login, const QString &password)
{
    Q_D(DKNetMWDriver);
    // A signed-in driver signs off first, and the user, device types and flag are rebuilt below.
    if (isAuthenticated() && !survives(this, [this] { signOff(); }))
        return false;

    QJsonObject request = command("authenticate");
    request.insert(QStringLiteral("login"), login);
    request.insert(QStringLiteral("password"), password);
    QJsonObject reply;
    // A reply whose "result" is not true fails without an error of its own, because exchange() has
    // already cleared the last error.
    if (!d->exchange(request, reply) || !resultFlag(reply))
        return false;

    const QJsonObject user = reply.value(QLatin1String("user")).toObject();
    const DKNetUser account(user.value(QLatin1String("id")).toInt(), login,
                            user.value(QLatin1String("status")).toString(),
                            user.value(QLatin1String("realName")).toString(),
                            dateFrom(user.value(QLatin1String("created"))),
                            dateFrom(user.value(QLatin1String("modified"))));

    // The device type list is rebuilt from scratch. Entries that are not objects are skipped, and
    // missing fields read as 0, empty text or an invalid date.
    DKNetDeviceTypeDict &types = deviceTypes();
    types.clear();
    const QJsonArray announced = reply.value(QLatin1String("deviceTypes")).toArray();
    for (const QJsonValue &value : announced) {
        if (!value.isObject())
            continue;
        const QJsonObject type = value.toObject();
        types.addEntry(type.value(QLatin1String("id")).toInt(),
                       type.value(QLatin1String("name")).toString(),
                       type.value(QLatin1String("uidDescriptor")).toString(),
                       dateFrom(type.value(QLatin1String("created"))));
    }

    // The user and device types are set before the authenticated flag changes, so code reacting to
    // that change finds them in place.
    setUser(account);
    setAuthenticated(true);
    return true;
}

bool DKNetMWDriver::requestChangeLogin(const QString &, const QString &)
{
    Q_D(DKNetMWDriver);
    d->record(tr("Not Implemented"), QString(), DKNetError::RequestError,
              ChangeLoginNotImplemented);
    return false;
}

bool DKNetMWDriver::requestDeleteLogin()
{
    Q_D(DKNetMWDriver);
    d->record(tr("Not Implemented"), QString(), DKNetError::RequestError,
              DeleteLoginNotImplemented);
    return false;
}

QList<DKNetDataDescriptor> DKNetMWDriver::getDataList(dkn::DataTypes dataTypes,
                                                      dkn::DeviceType deviceType,
                                                      const QString &deviceUid,
                                                      dkn::ContentTypes contentTypes)
{
    Q_D(DKNetMWDriver);
    // Flags become string arrays. For example, Firmware|PDFDocument gives
    // ["firmware","pdfDocument"] and CommonData alone gives ["common"]. With no flags set, the
    // arrays are empty.
    QJsonArray filterTypes;
    if (contentTypes.testFlag(dkn::Firmware))
        filterTypes << QStringLiteral("firmware");
    if (contentTypes.testFlag(dkn::PDFDocument))
        filterTypes << QStringLiteral("pdfDocument");
    QJsonArray requestTypes;
    if (dataTypes.testFlag(dkn::CommonData))
        requestTypes << QStringLiteral("common");
    if (dataTypes.testFlag(dkn::CustomData))
        requestTypes << QStringLiteral("custom");

    QJsonObject request = command("getDataList");
    request.insert(QStringLiteral("deviceTypeId"), int(deviceType));
    request.insert(QStringLiteral("filterTypes"), filterTypes);
    request.insert(QStringLiteral("requestTypes"), requestTypes);
    request.insert(QStringLiteral("uid"), deviceUid);

    QList<DKNetDataDescriptor> items;
    QJsonObject reply;
    // On failure the list is empty. lastError tells this apart from a reply that simply has no
    // items.
    if (!d->exchange(request, reply) || !resultFlag(reply))
        return items;

    const QJsonArray list = reply.value(QLatin1String("dataList")).toArray();
    for (const QJsonValue &value : list) {
        const QJsonObject item = value.toObject();
        const int type = item.value(QLatin1String("type")).toInt();
        const QString kind = item.value(QLatin1String("dataType")).toString();
        // Only items with a known data type number and a known content kind are kept. A "dataType"
        // holding any other text drops the item.
        if (type != dkn::CommonData && type != dkn::CustomData)
            continue;
        dkn::ContentType contentType;
        if (kind == QLatin1String("firmware"))
            contentType = dkn::Firmware;
        else if (kind == QLatin1String("pdfDocument"))
            contentType = dkn::PDFDocument;
        else
            continue;
        // Each descriptor carries the requested device type, not one read from the item.
        items << DKNetDataDescriptor(dkn::DataType(type), item.value(QLatin1String("id")).toInt(),
                                     deviceType, contentType,
                                     item.value(QLatin1String("description")).toString(),
                                     item.value(QLatin1String("filename")).toString(),
                                     item.value(QLatin1String("checksum")).toInt(),
                                     item.value(QLatin1String("status")).toString(),
                                     item.value(QLatin1String("error")).toString(),
                                     dateFrom(item.value(QLatin1String("created"))),
                                     dateFrom(item.value(QLatin1String("modified"))));
    }
    return items;
}

bool DKNetMWDriver::getData(const DKNetDataDescriptor &descriptor, int deviceType,
                            const QString &deviceUid, QByteArray &data)
{
    Q_D(DKNetMWDriver);
    clearLastError();
    // Checked here because jsonDataRequest, unlike exchange(), makes no connection check.
    if (!d->isConnected()) {
        d->recordNotConnected();
        return false;
    }
    QString type;
    // A descriptor of any other data type fails with no error recorded.
    if (descriptor.dataType() == dkn::CommonData)
        type = QStringLiteral("common");
    else if (descriptor.dataType() == dkn::CustomData)
        type = QStringLiteral("custom");
    else
        return false;

    QJsonObject request = command("getData");
    request.insert(QStringLiteral("dataId"), descriptor.id());
    request.insert(QStringLiteral("deviceTypeId"), deviceType);
    request.insert(QStringLiteral("type"), type);
    request.insert(QStringLiteral("uid"), deviceUid);
    return jsonDataRequest(QJsonDocument(request), data);
}

int DKNetMWDriver::transferTimeout() const
{
    Q_D(const DKNetMWDriver);
    return d->transferTimeout;
}

void DKNetMWDriver::setTransferTimeout(int milliseconds)
{
    Q_D(DKNetMWDriver);
    // Used by every later post(). A request that is already waiting keeps the timeout it started
    // with.
    d->transferTimeout = milliseconds;
}
