/*
 * Drives DKNetMWDriver against LocalService, a local HTTPS service whose NetSimServer records
 * every request and can be given a canned reply or fault for each command. Before each test, init
 * resets the service, pins its certificate again and creates a fresh driver; cleanup destroys the
 * driver. Table-driven tests map server replies to the driver's open state, error type, number and
 * message. The others cover host name forms, certificate pinning, time-outs, closing mid-request,
 * the log-on session and device types, how data lists are requested and mapped, and downloads
 * together with the caching rules they imply.
 */
#include "dknetclient.h"
#include "dknetdata.h"
#include "dknetmwdriver.h"
#include "localservice.h"
#include "testhome.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTimer>
#include <QtTest>

// Registering the type lets NetSimResponse be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(NetSimResponse)

namespace {
using namespace NetSimSample;

// Builds a successful open reply; the version key is left out when given QJsonValue::Undefined, so
// one row can test a reply without any version.
QJsonObject openReply(const QJsonValue &version)
{
    QJsonObject reply{{"success", true}, {"descriptor", "local"}, {"message", "hello"}};
    if (!version.isUndefined())
        reply.insert("version", version);
    return reply;
}

QJsonObject version(int major, int minor, int patch)
{
    return {{"major", major}, {"minor", minor}, {"patch", patch}};
}

// Keeps the order of the items, so comparisons check both which descriptors survived and in what
// order.
QList<int> idsOf(const QList<DKNetDataDescriptor> &items)
{
    QList<int> ids;
    for (const DKNetDataDescriptor &item : items)
        ids << item.id();
    return ids;
}

// Runs one command of the driver by its wire name.
bool runCommand(DKNetMWDriver &driver, const QString &command)
{
    // Scratch buffer for getData; its content is never checked here.
    QByteArray data;
    if (command == "createAccount")
        return driver.createAccount("new@example.com", "Secret#1");
    if (command == "recoverPassword")
        return driver.recoverPassword(Login);
    if (command == "changePassword")
        return driver.changePassword(Password, "Other#2");
    if (command == "authenticate")
        return driver.authenticate(Login, Password);
    // A list command counts as a success only when it returns at least one item.
    if (command == "getDataList")
        return !driver.getDataList(dkn::AllData, dkn::TyrlinPlus, DeviceUid, dkn::AllContent)
                        .isEmpty();
    if (command == "getData")
        return driver.getData(DKNetDataDescriptor::commonData(FirmwareItem, dkn::TyrlinPlus,
                                                              dkn::Firmware, "fw", "fw.bin", 0,
                                                              QDateTime(), QDateTime()),
                              TyrlinPlus, DeviceUid, data);
    if (command == "requestChangeLogin")
        return driver.requestChangeLogin("a", "b");
    if (command == "requestDeleteLogin")
        return driver.requestDeleteLogin();
    // signOff returns nothing, so it is always reported as a success.
    if (command == "signOff") {
        driver.signOff();
        return true;
    }
    // An unknown name aborts the whole run, so a mistyped data row fails loudly instead of passing
    // quietly.
    qFatal("unknown command %s", qPrintable(command));
}
} // namespace

class tst_Service : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain before it creates the application object, so the home folder is
    // switched before anything reads it.
    static void initMain() { useOwnHomeFolder(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openReplies_data();
    void openReplies();
    void hostNameForms_data();
    void hostNameForms();
    void preConnectPort();
    void unreachableHost();
    void closeWhenClosed();
    void closeSignsOff();
    void wireFormat();

    void certificateNotPinned();
    void otherCertificate();
    void untrustedCertificate();
    void timeOut();
    void closeDuringRequest();
    void connectionRemovedDuringRequest();

    void resultCodes_data();
    void resultCodes();
    void serviceOutcomes();
    void closedDriver_data();
    void closedDriver();

    void authenticate();
    void refusedLogOn();
    void authenticateTwice();
    void announcedDeviceTypes_data();
    void announcedDeviceTypes();
    void cookiesAfterLogOn();

    void listRequestFlags_data();
    void listRequestFlags();
    void listReplyMapping();
    void listFromStore();
    void download();
    void downloadRefusals();
    void escapingFileNameIsNotCached();

private:
    bool openDriver() { return m_service.openDriver(*m_driver); }
    NetSimServer &server() { return m_service.server(); }

    // Started once in initTestCase and shared by all tests; init resets it between them.
    LocalService m_service;
    QScopedPointer<DKNetMWDriver> m_driver;
};

void tst_Service::initTestCase()
{
    // Test mode redirects QStandardPaths to test locations, so anything the driver caches stays
    // out of the user's real folders.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(m_service.start(), qPrintable(m_service.errorString()));
}

void tst_Service::init()
{
    // Every test starts from a reset service with its own certificate pinned again, because the
    // certificate tests change the pin or the certificate the server presents.
    m_service.reset();
    m_service.pinServerCertificate();
    // A new driver per test means no session, open state or last error carries over.
    m_driver.reset(new DKNetMWDriver);
}

void tst_Service::cleanup()
{
    m_driver.reset();
}

void tst_Service::openReplies_data()
{
    QTest::addColumn<NetSimResponse>("reply");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<int>("errorType");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("serverVersion");

    // The client identifies itself as 1.1.0, so a reply whose major and minor differ gets this
    // message even though open still succeeds.
    const QString mismatch = QStringLiteral("Client/Server version mismatch.");
    const QString refused = QStringLiteral("Operation did not accomplish successfully");
    // Patch numbers are ignored: 1.1.7 opens without error, while 1.2.3 opens but sets a
    // ConnectionError carrying the mismatch message.
    QTest::newRow("same version") << NetSimResponse::json(openReply(version(1, 1, 0))) << true
                                  << int(DKNetError::NoError) << QString() << "1.1.0 (local)";
    QTest::newRow("other patch") << NetSimResponse::json(openReply(version(1, 1, 7))) << true
                                 << int(DKNetError::NoError) << QString() << "1.1.7 (local)";
    QTest::newRow("other minor") << NetSimResponse::json(openReply(version(1, 2, 3))) << true
                                 << int(DKNetError::ConnectionError) << mismatch << "1.2.3 (local)";
    // A missing version, or one that is not an object, is read as 0.0.0 and reported as a
    // mismatch, yet the driver still opens.
    QTest::newRow("no version") << NetSimResponse::json(openReply(QJsonValue::Undefined)) << true
                                << int(DKNetError::ConnectionError) << mismatch << "0.0.0 (local)";
    QTest::newRow("version not an object")
            << NetSimResponse::json(openReply("1.1.0")) << true << int(DKNetError::ConnectionError)
            << mismatch << "0.0.0 (local)";
    // Only a JSON boolean true counts as success: false, a missing key or the string "true" all
    // refuse the open with the same message.
    QTest::newRow("refused") << NetSimResponse::json({{"success", false}}) << false
                             << int(DKNetError::RequestError) << refused << "Not Connected";
    QTest::newRow("success missing") << NetSimResponse::json({{"message", "x"}}) << false
                                     << int(DKNetError::RequestError) << refused << "Not Connected";
    QTest::newRow("success not boolean")
            << NetSimResponse::json({{"success", "true"}}) << false << int(DKNetError::RequestError)
            << refused << "Not Connected";
    // A JSON array at the top level is refused like an object without success.
    QTest::newRow("array") << NetSimResponse::raw("[1,2]", "application/json") << false
                           << int(DKNetError::RequestError) << refused << "Not Connected";
    // For bodies that do not parse, the message begins with the JSON parser's own error text.
    QTest::newRow("plain text") << NetSimResponse::raw("Service closed", "text/plain") << false
                                << int(DKNetError::RequestError) << "illegal value"
                                << "Not Connected";
    QTest::newRow("cut JSON") << NetSimResponse::raw("{\"success\":tr", "application/json") << false
                              << int(DKNetError::RequestError) << "illegal value"
                              << "Not Connected";
    // About 4 MiB of x follow without a closing quote, so the parse fails with an unterminated
    // string.
    QTest::newRow("huge body") << NetSimResponse::raw(
            "{\"success\":true,\"x\":\"" + QByteArray(4 * 1024 * 1024, 'x'), "application/json")
                               << false << int(DKNetError::RequestError) << "unterminated string"
                               << "Not Connected";
    // Transport failures (HTTP 500, a cut-off body or a closed connection) give ConnectionError
    // "Communication Error" with a non-empty detail, which is checked further down.
    QTest::newRow("server error") << NetSimResponse::httpStatus(500) << false
                                  << int(DKNetError::ConnectionError) << "Communication Error"
                                  << "Not Connected";
    QTest::newRow("truncated body")
            << NetSimResponse::fault(NetSimResponse::TruncatedBody,
                                     QJsonDocument(openReply(version(1, 1, 0))).toJson())
            << false << int(DKNetError::ConnectionError) << "Communication Error"
            << "Not Connected";
    QTest::newRow("connection closed")
            << NetSimResponse::fault(NetSimResponse::CloseConnection) << false
            << int(DKNetError::ConnectionError) << "Communication Error"
            << "Not Connected";
}

void tst_Service::openReplies()
{
    QFETCH(NetSimResponse, reply);
    QFETCH(bool, opened);
    QFETCH(int, errorType);
    QFETCH(QString, message);
    QFETCH(QString, serverVersion);

    server().setReply("open", reply);
    QSignalSpy connection(m_driver.data(), &DKNetDriver::connectionStateChanged);
    // The third argument of open is empty throughout these tests.
    QCOMPARE(m_driver->open(m_service.hostName(), m_service.port(), QString()), opened);
    QCOMPARE(m_driver->isOpen(), opened);
    // connectionStateChanged fires only when open returns true, including the rows that open
    // despite a version mismatch.
    QCOMPARE(connection.count(), opened ? 1 : 0);
    const DKNetError error = m_driver->lastError();
    QCOMPARE(int(error.type()), errorType);
    // Prefix match because parse error messages carry more text after the parser's wording.
    QVERIFY2(error.message().startsWith(message), qPrintable(error.text()));
    // Open failures never carry a number; numbers are reserved for the service's result codes.
    QCOMPARE(error.number(), 0);
    // Reads "Not Connected" after a failed open and "major.minor.patch (descriptor)" otherwise,
    // with 0.0.0 when no usable version arrived.
    QCOMPARE(m_driver->serverVersionString(), serverVersion);
    if (message == QLatin1String("Communication Error"))
        QVERIFY(!error.detail().isEmpty());
    if (opened)
        QCOMPARE(m_driver->serverMessage(), QStringLiteral("hello"));
}

void tst_Service::hostNameForms_data()
{
    QTest::addColumn<QString>("hostName");
    QTest::addColumn<int>("port");
    // The trailing slash is optional and an IP address works as well as a name; -1 gives no
    // separate port.
    QTest::newRow("with slash") << QStringLiteral("localhost:%1/") << -1;
    QTest::newRow("without slash") << QStringLiteral("localhost:%1") << -1;
    QTest::newRow("address") << QStringLiteral("127.0.0.1:%1/") << -1;
    // The port given to open only warms a connection up; requests keep the
    // host name's own.
    QTest::newRow("other port given") << QStringLiteral("localhost:%1/") << 1;
}

void tst_Service::hostNameForms()
{
    QFETCH(QString, hostName);
    QFETCH(int, port);
    // The placeholder takes the service port, so "localhost:%1/" with port 8443 becomes
    // "localhost:8443/".
    const bool opened = m_driver->open(hostName.arg(m_service.port()), port, QString());
    QVERIFY2(opened, qPrintable(m_driver->lastError().text()));
    // Exactly one command, open, reaches the service whatever form the host name takes.
    QCOMPARE(server().commands(), QStringList("open"));
    QCOMPARE(m_driver->serverDescriptor(), QStringLiteral("Local online service"));
}

void tst_Service::preConnectPort()
{
    // Listens on all addresses, so the driver's extra connection is accepted whichever local
    // address localhost resolves to.
    QTcpServer warmUp;
    QVERIFY(warmUp.listen(QHostAddress::Any));
    // open still reaches the service through the port in the host name, while the given port only
    // receives a bare connection.
    QVERIFY(m_driver->open(m_service.hostName(), warmUp.serverPort(), QString()));
    QCOMPARE(server().commands(), QStringList("open"));
    // The warm-up connection is made asynchronously, so the test waits for it.
    QTRY_VERIFY(warmUp.hasPendingConnections());
}

void tst_Service::unreachableHost()
{
    QTcpServer closed;
    // Listening and then closing yields a local port on which nothing listens any more.
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const int port = closed.serverPort();
    closed.close();
    QVERIFY(!m_driver->open(QStringLiteral("localhost:%1/").arg(port), port, QString()));
    const DKNetError error = m_driver->lastError();
    // A refused connection is reported as "SSL Error" with an empty detail, the same message that
    // certificate failures give.
    QCOMPARE(error.message(), QStringLiteral("SSL Error"));
    QVERIFY(error.detail().isEmpty());
    QCOMPARE(error.type(), DKNetError::ConnectionError);
    QCOMPARE(error.number(), 0);
}

void tst_Service::closeWhenClosed()
{
    // Closing a driver that was never opened still emits connectionStateChanged(false) once and
    // sends nothing to the server.
    QSignalSpy connection(m_driver.data(), &DKNetDriver::connectionStateChanged);
    m_driver->close();
    QCOMPARE(connection.count(), 1);
    QCOMPARE(connection.first().at(0).toBool(), false);
    QVERIFY(server().requests().isEmpty());
    QCOMPARE(m_driver->serverMessage(), QStringLiteral("Not connected."));
    QCOMPARE(m_driver->serverDescriptor(), QStringLiteral("Not connected."));
    QVERIFY(!m_driver->lastError().isValid());
}

void tst_Service::closeSignsOff()
{
    QVERIFY(openDriver());
    QVERIFY(m_driver->authenticate(Login, Password));
    // The spies start after the log-on, so they count only the signals that close emits.
    QSignalSpy authentication(m_driver.data(), &DKNetDriver::authenticationChanged);
    QSignalSpy connection(m_driver.data(), &DKNetDriver::connectionStateChanged);
    m_driver->close();
    // close signs off first: the server sees signOff right after authenticate.
    QCOMPARE(server().commands(), QStringList({"authenticate", "signOff"}));
    QCOMPARE(authentication.count(), 1);
    QCOMPARE(connection.count(), 1);
    QVERIFY(!m_driver->isAuthenticated());
    QVERIFY(!m_driver->currentUser().isValid());
    QCOMPARE(m_driver->constDeviceTypes().count(), 0);
    // The outputs start at -1, so values that close failed to reset would not sum to 0.
    int major = -1, minor = -1, patch = -1;
    m_driver->serverVersion(major, minor, patch);
    QCOMPARE(major + minor + patch, 0);

    // Reopening starts without the old session.
    QVERIFY(openDriver());
    // After reopening the driver holds no session, so the service rejects the change and the reply
    // maps to changePassword's catch-all number 12099.
    QVERIFY(!m_driver->changePassword(Password, "x"));
    QCOMPARE(m_driver->lastError().number(), 12099);
}

void tst_Service::wireFormat()
{
    QVERIFY(openDriver());
    // The password holds &, =, +, %41, a space, a non-ASCII letter and a fake jsonData= field, all
    // of which must survive form encoding unchanged.
    const QString password = QStringLiteral("a&jsonData={\"x\":1}+%41 =ä");
    QVERIFY(m_driver->createAccount("form@example.com", password));
    QVERIFY(m_driver->authenticate("form@example.com", password));
    // The first recorded request is createAccount, sent before the log-on.
    const NetSimRequest request = server().requests().first();
    QVERIFY(request.percentEncoded);
    QCOMPARE(request.userAgent, QByteArray("DKNetClient 1.1.0"));
    QCOMPARE(request.contentType, QByteArray("application/x-www-form-urlencoded"));
    // QJsonObject keeps its keys sorted, so this list is in alphabetical order, not wire order.
    QCOMPARE(request.json.keys(), QStringList({"command", "login", "password"}));
    QCOMPARE(request.json.value("password").toString(), password);
}

void tst_Service::certificateNotPinned()
{
    // Pinning the other certificate's SHA-256 makes the service's real certificate unpinned; the
    // new driver is created after the pin changes.
    LocalService::pin(m_service.otherCertificate().sha256());
    m_driver.reset(new DKNetMWDriver);
    QVERIFY(!m_driver->open(m_service.hostName(), m_service.port(), QString()));
    QCOMPARE(m_driver->lastError().message(), QStringLiteral("SSL Error"));
    QCOMPARE(m_driver->lastError().type(), DKNetError::ConnectionError);
    // The handshake ended before anything of the request went out.
    QCOMPARE(server().serviceBytesReceived(), 0);
}

void tst_Service::otherCertificate()
{
    QVERIFY(openDriver());
    // The already open connection keeps working after the server swaps certificates, so
    // authenticate still succeeds.
    server().setCertificate(m_service.otherCertificate());
    QVERIFY(m_driver->authenticate(Login, Password));
    QCOMPARE(server().commands(), QStringList({"authenticate"}));

    // New connections present a certificate that is trusted but not pinned.
    server().clearRequests();
    // Earlier requests already count towards the byte total, so the check compares against this
    // snapshot instead of zero.
    const qint64 before = server().serviceBytesReceived();
    m_driver.reset(new DKNetMWDriver);
    QVERIFY(!m_driver->open(m_service.hostName(), m_service.port(), QString()));
    QCOMPARE(m_driver->lastError().message(), QStringLiteral("SSL Error"));
    QVERIFY(server().requests().isEmpty());
    QCOMPARE(server().serviceBytesReceived(), before);
}

void tst_Service::untrustedCertificate()
{
    // Pinned but not trusted: the TLS checks still refuse it.
    LocalService::pin(m_service.untrustedCertificate().sha256());
    server().setCertificate(m_service.untrustedCertificate());
    m_driver.reset(new DKNetMWDriver);
    QVERIFY(!m_driver->open(m_service.hostName(), m_service.port(), QString()));
    QCOMPARE(m_driver->lastError().type(), DKNetError::ConnectionError);
    QCOMPARE(server().serviceBytesReceived(), 0);
}

void tst_Service::timeOut()
{
    QVERIFY(openDriver());
    // The default transfer time-out is 30000 ms; 300 ms makes the silent reply fail quickly.
    QCOMPARE(m_driver->transferTimeout(), 30000);
    m_driver->setTransferTimeout(300);
    server().setReply("getDataList", NetSimResponse::fault(NetSimResponse::NoAnswer));
    QElapsedTimer timer;
    timer.start();
    QVERIFY(m_driver->getDataList(dkn::AllData, dkn::TyrlinPlus, DeviceUid, dkn::AllContent)
                    .isEmpty());
    // The generous 10 s bound only shows that the call ended well before it would without the
    // time-out.
    QVERIFY(timer.elapsed() < 10000);
    QCOMPARE(m_driver->lastError().message(), QStringLiteral("Communication Error"));
    QCOMPARE(m_driver->lastError().type(), DKNetError::ConnectionError);
    // A time-out fails only that request; the driver stays open.
    QVERIFY(m_driver->isOpen());

    // The driver stays usable; without a time-out nothing is cut off.
    server().clearReplies();
    // clearReplies restores the service's normal answers, and a time-out of 0 lets the request run
    // without any limit.
    m_driver->setTransferTimeout(0);
    QVERIFY2(!m_driver->getDataList(dkn::AllData, dkn::TyrlinPlus, DeviceUid, dkn::AllContent)
                      .isEmpty(),
             qPrintable(m_driver->lastError().text()));
}

void tst_Service::closeDuringRequest()
{
    QVERIFY(openDriver());
    server().setReply("getDataList", NetSimResponse::fault(NetSimResponse::NoAnswer));
    // The timer fires inside the event loop that getDataList runs while waiting; using the driver
    // as the timer's context keeps it from firing after the driver is gone.
    QTimer::singleShot(100, m_driver.data(), [this] { m_driver->close(); });
    QVERIFY(m_driver->getDataList(dkn::AllData, dkn::TyrlinPlus, DeviceUid, dkn::AllContent)
                    .isEmpty());
    QCOMPARE(m_driver->lastError().message(), QStringLiteral("Communication Error"));
    // Closing mid-request ends that request with Communication Error and leaves the driver closed.
    QVERIFY(!m_driver->isOpen());
}

void tst_Service::connectionRemovedDuringRequest()
{
    // Registers a named client of this driver type so it can be removed by name while its request
    // is still waiting.
    DKNetClient handle = DKNetClient::addClient("DKNMWDriver", "tst_removed");
    handle.setHostName(m_service.hostName());
    handle.setPort(m_service.port());
    QVERIFY(handle.open());
    server().setReply("getDataList", NetSimResponse::fault(NetSimResponse::NoAnswer));
    // Removing the client during the request makes the pending call return an empty list;
    // afterwards the handle is invalid and cannot be opened again.
    QTimer::singleShot(100, [] { DKNetClient::removeclient("tst_removed"); });
    QVERIFY(handle.driver()
                    ->getDataList(dkn::AllData, dkn::TyrlinPlus, DeviceUid, dkn::AllContent)
                    .isEmpty());
    QVERIFY(!handle.isValid());
    QVERIFY(!handle.open());
}

void tst_Service::resultCodes_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QJsonObject>("reply");
    QTest::addColumn<bool>("succeeded");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("message");

    const QJsonObject missing{{"other", 1}};
    // Result codes map to a base per command (10000 create, 11000 recover, 12000 change password)
    // plus the code, so create 2 gives 10002.
    QTest::newRow("create 0") << "createAccount" << QJsonObject{{"result", 0}} << true << 0
                              << QString();
    QTest::newRow("create 1") << "createAccount" << QJsonObject{{"result", 1}} << false << 10001
                              << "Sending email failed";
    QTest::newRow("create 2") << "createAccount" << QJsonObject{{"result", 2}} << false << 10002
                              << "Login already taken";
    // Codes a command does not know map to base plus 99, with the raw code in the message: create
    // 7 gives 10099 "Unknown Error (7)".
    QTest::newRow("create 7") << "createAccount" << QJsonObject{{"result", 7}} << false << 10099
                              << "Unknown Error (7)";
    // A missing result counts as success.
    QTest::newRow("create missing") << "createAccount" << missing << true << 0 << QString();
    // A non-integer result, such as the string "0" or 0.5, is read as -1 and fails as unknown.
    QTest::newRow("create text") << "createAccount" << QJsonObject{{"result", "0"}} << false
                                 << 10099 << "Unknown Error (-1)";
    QTest::newRow("recover 0") << "recoverPassword" << QJsonObject{{"result", 0}} << true << 0
                               << QString();
    QTest::newRow("recover 1") << "recoverPassword" << QJsonObject{{"result", 1}} << false << 11001
                               << "Sending email failed";
    // recoverPassword knows only code 1, so 2 already falls to 11099.
    QTest::newRow("recover 2") << "recoverPassword" << QJsonObject{{"result", 2}} << false << 11099
                               << "Unknown Error (2)";
    QTest::newRow("change 1") << "changePassword" << QJsonObject{{"result", 1}} << false << 12001
                              << "Wrong password";
    QTest::newRow("change 3") << "changePassword" << QJsonObject{{"result", 3}} << false << 12099
                              << "Unknown Error (3)";
    QTest::newRow("change missing") << "changePassword" << missing << true << 0 << QString();
    QTest::newRow("change fraction") << "changePassword" << QJsonObject{{"result", 0.5}} << false
                                     << 12099 << "Unknown Error (-1)";
    // Commands whose result is a boolean fail without any error number; a list with result true
    // but no dataList returns nothing and so counts as failed.
    QTest::newRow("list refused") << "getDataList" << QJsonObject{{"result", false}} << false << 0
                                  << QString();
    QTest::newRow("list without items")
            << "getDataList" << QJsonObject{{"result", true}} << false << 0 << QString();
    QTest::newRow("log-on refused")
            << "authenticate" << QJsonObject{{"result", false}} << false << 0 << QString();
    // A refused signOff still reports success, since runCommand treats signOff as always
    // succeeding.
    QTest::newRow("sign-off refused")
            << "signOff" << QJsonObject{{"result", false}} << true << 0 << QString();
}

void tst_Service::resultCodes()
{
    QFETCH(QString, command);
    QFETCH(QJsonObject, reply);
    QFETCH(bool, succeeded);
    QFETCH(int, number);
    QFETCH(QString, message);

    QVERIFY(openDriver());
    server().setReply(command, NetSimResponse::json(reply));
    QCOMPARE(runCommand(*m_driver, command), succeeded);
    // Each command sends exactly one request.
    QCOMPARE(server().commands(), QStringList(command));
    const DKNetError error = m_driver->lastError();
    // An error is set exactly when a number is expected.
    QCOMPARE(error.isValid(), number != 0);
    QCOMPARE(error.number(), number);
    QCOMPARE(error.message(), message);
    // Service result codes never carry a detail, unlike transport failures.
    QVERIFY(error.detail().isEmpty());
    if (number)
        QCOMPARE(error.type(), DKNetError::RequestError);
}

void tst_Service::serviceOutcomes()
{
    QVERIFY(openDriver());
    // Login already has an account in the service, so a second sign-up yields 10002 "Login already
    // taken".
    QVERIFY(!m_driver->createAccount(Login, "whatever"));
    QCOMPARE(m_driver->lastError().number(), 10002);

    // Mail failure is switched on in the service itself, so both sign-up and recovery fail with
    // their "Sending email failed" numbers.
    server().service().setMailFails(true);
    QVERIFY(!m_driver->createAccount("late@example.com", "Secret#1"));
    QCOMPARE(m_driver->lastError().number(), 10001);
    QVERIFY(!m_driver->recoverPassword(Login));
    QCOMPARE(m_driver->lastError().number(), 11001);
    server().service().setMailFails(false);
    QVERIFY(m_driver->recoverPassword(Login));

    QVERIFY(m_driver->authenticate(Login, Password));
    QVERIFY(!m_driver->changePassword("wrong", "New#Password1"));
    QCOMPARE(m_driver->lastError().number(), 12001);
    QVERIFY(m_driver->changePassword(Password, "New#Password1"));
    QVERIFY(!m_driver->lastError().isValid());
    // The new password takes effect for the next log-on.
    QVERIFY(m_driver->authenticate(Login, "New#Password1"));
}

void tst_Service::closedDriver_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("message");
    const QString notConnected = QStringLiteral("Not Connected");
    // On a driver that is not open, each network command fails locally with 99001 "Not Connected".
    QTest::newRow("createAccount") << "createAccount" << 99001 << notConnected;
    QTest::newRow("recoverPassword") << "recoverPassword" << 99001 << notConnected;
    QTest::newRow("changePassword") << "changePassword" << 99001 << notConnected;
    QTest::newRow("authenticate") << "authenticate" << 99001 << notConnected;
    QTest::newRow("getDataList") << "getDataList" << 99001 << notConnected;
    QTest::newRow("getData") << "getData" << 99001 << notConnected;
    // signOff on a closed driver is silent and sets no error.
    QTest::newRow("signOff") << "signOff" << 0 << QString();
    // The login change and deletion requests are not implemented and fail with their command's 99
    // number whether or not the driver is open.
    QTest::newRow("requestChangeLogin") << "requestChangeLogin" << 13099 << "Not Implemented";
    QTest::newRow("requestDeleteLogin") << "requestDeleteLogin" << 14099 << "Not Implemented";
}

void tst_Service::closedDriver()
{
    QFETCH(QString, command);
    QFETCH(int, number);
    QFETCH(QString, message);

    // Only signOff reports success on the closed driver.
    QCOMPARE(runCommand(*m_driver, command), command == "signOff");
    QCOMPARE(m_driver->lastError().number(), number);
    QCOMPARE(m_driver->lastError().message(), message);
    QCOMPARE(m_driver->lastError().type(), number ? DKNetError::RequestError : DKNetError::NoError);

    // A failed open leaves the driver closed as well.
    server().setReply("open", NetSimResponse::json({{"success", false}}));
    QVERIFY(!openDriver());
    // The command is still refused locally with the same number, and the server records no request
    // from it.
    QCOMPARE(runCommand(*m_driver, command), command == "signOff");
    QCOMPARE(m_driver->lastError().number(), number);
    QVERIFY(server().requests().isEmpty());

    QJsonDocument reply;
    // A driver that was never opened refuses even a raw JSON exchange.
    QVERIFY(!DKNetMWDriver().jsonExchange(QJsonDocument(QJsonObject{{"command", "open"}}), reply));
}

void tst_Service::authenticate()
{
    QVERIFY(openDriver());
    QSignalSpy authentication(m_driver.data(), &DKNetDriver::authenticationChanged);
    // authenticationChanged fires once, with true, and the user and device types come from the
    // service's fixture account.
    QVERIFY(m_driver->authenticate(Login, Password));
    QCOMPARE(authentication.count(), 1);
    QCOMPARE(authentication.first().at(0).toBool(), true);
    const DKNetUser user = m_driver->currentUser();
    QCOMPARE(user.userId(), UserId);
    QCOMPARE(user.userName(), QString(Login));
    QCOMPARE(user.realName(), QString(RealName));
    QCOMPARE(user.status(), QStringLiteral("active"));
    QCOMPARE(user.created(), QDateTime(QDate(2023, 5, 2), QTime(12, 0)));
    // Six device types arrive; name(5) is KM5x1, matching deviceTypeId 5 sent for KM5x1 in
    // listRequestFlags.
    QCOMPARE(m_driver->constDeviceTypes().count(), 6);
    QCOMPARE(m_driver->constDeviceTypes().name(5), QStringLiteral("KM5x1"));
    QVERIFY(!m_driver->lastError().isValid());
}

void tst_Service::refusedLogOn()
{
    QVERIFY(openDriver());
    // A wrong password is a plain refusal and sets no error.
    QVERIFY(!m_driver->authenticate(Login, "wrong"));
    QVERIFY(!m_driver->lastError().isValid());
    // An inactive account is refused as well.
    QVERIFY(!m_driver->authenticate(InactiveLogin, Password));
    QVERIFY(!m_driver->isAuthenticated());
}

void tst_Service::authenticateTwice()
{
    QVERIFY(openDriver());
    QVERIFY(m_driver->authenticate(Login, Password));
    QSignalSpy authentication(m_driver.data(), &DKNetDriver::authenticationChanged);
    server().clearRequests();
    QVERIFY(m_driver->authenticate(Login, Password));
    // A second log-on signs off the first session, so the spy sees false and then true.
    QCOMPARE(server().commands(), QStringList({"signOff", "authenticate"}));
    QCOMPARE(authentication.count(), 2);
    QCOMPARE(authentication.at(0).at(0).toBool(), false);
    QCOMPARE(authentication.at(1).at(0).toBool(), true);
}

void tst_Service::announcedDeviceTypes_data()
{
    QTest::addColumn<QJsonValue>("deviceTypes");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("nameOfTwo");
    // A missing deviceTypes value, or one that is not an array, leaves no types, and name(2) falls
    // back to "Unkown (2)" exactly as the driver spells it.
    QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << 0 << "Unkown (2)";
    QTest::newRow("not an array") << QJsonValue("KM5x0") << 0 << "Unkown (2)";
    // Entries that are not objects are skipped and a repeated id keeps its first entry, so only id
    // 2 named "First" remains.
    QTest::newRow("repeated id and a number")
            << QJsonValue(QJsonArray{7, QJsonObject{{"id", 2}, {"name", "First"}},
                                     QJsonObject{{"id", 2}, {"name", "Second"}}})
            << 1 << "First";
}

void tst_Service::announcedDeviceTypes()
{
    QFETCH(QJsonValue, deviceTypes);
    QFETCH(int, count);
    QFETCH(QString, nameOfTwo);
    QVERIFY(openDriver());
    QVERIFY(m_driver->authenticate(Login, Password));
    // The reply carries only a user id, so the user name has to come from the login argument and
    // the creation date stays invalid.
    QJsonObject reply{{"result", true}, {"user", QJsonObject{{"id", 5}}}};
    if (!deviceTypes.isUndefined())
        reply.insert("deviceTypes", deviceTypes);
    server().setReply("authenticate", NetSimResponse::json(reply));
    QVERIFY(m_driver->authenticate("someone@example.com", "x"));
    QCOMPARE(m_driver->constDeviceTypes().count(), count);
    QCOMPARE(m_driver->constDeviceTypes().name(2), nameOfTwo);
    QCOMPARE(m_driver->currentUser().userName(), QStringLiteral("someone@example.com"));
    QVERIFY(!m_driver->currentUser().created().isValid());
}

void tst_Service::cookiesAfterLogOn()
{
    QVERIFY(openDriver());
    QVERIFY(!m_driver->getDataList(dkn::AllData, dkn::TyrlinPlus, DeviceUid, dkn::AllContent)
                     .isEmpty());
    QVERIFY(m_driver->authenticate(Login, Password));
    QVERIFY(!m_driver->getDataList(dkn::AllData, dkn::TyrlinPlus, DeviceUid, dkn::AllContent)
                     .isEmpty());
    m_driver->signOff();
    const QList<NetSimRequest> requests = server().requests();
    QCOMPARE(requests.size(), 4);
    // The list sent before the log-on and the authenticate request itself carry no session; only
    // the list sent after the log-on does.
    QVERIFY(requests.at(0).session.isEmpty());
    QVERIFY(requests.at(1).session.isEmpty());
    QVERIFY(!requests.at(2).session.isEmpty());
    QCOMPARE(requests.at(3).command, QStringLiteral("signOff"));
    // signOff sends the session of the log-on, and afterwards the service no longer knows it.
    QCOMPARE(requests.at(3).session, requests.at(2).session);
    QVERIFY(!server().service().hasSession(requests.at(3).session));
}

void tst_Service::listRequestFlags_data()
{
    QTest::addColumn<int>("dataTypes");
    QTest::addColumn<int>("contentTypes");
    QTest::addColumn<QStringList>("requestTypes");
    QTest::addColumn<QStringList>("filterTypes");
    // Each flag becomes a string in its array: CommonData gives "common", PDFDocument gives
    // "pdfDocument".
    QTest::newRow("common documents") << int(dkn::CommonData) << int(dkn::PDFDocument)
                                      << QStringList{"common"} << QStringList{"pdfDocument"};
    QTest::newRow("all") << int(dkn::AllData) << int(dkn::AllContent)
                         << QStringList{"common", "custom"}
                         << QStringList{"firmware", "pdfDocument"};
    // With no flags both arrays are sent empty; the keys are still present.
    QTest::newRow("nothing") << 0 << 0 << QStringList() << QStringList();
}

void tst_Service::listRequestFlags()
{
    QFETCH(int, dataTypes);
    QFETCH(int, contentTypes);
    QFETCH(QStringList, requestTypes);
    QFETCH(QStringList, filterTypes);
    QVERIFY(openDriver());
    m_driver->getDataList(dkn::DataTypes(dataTypes), dkn::KM5x1, DeviceUid,
                          dkn::ContentTypes(contentTypes));
    const QJsonObject request = server().requests().first().json;
    // The same five keys appear for every flag combination.
    QCOMPARE(request.keys(),
             QStringList({"command", "deviceTypeId", "filterTypes", "requestTypes", "uid"}));
    QCOMPARE(request.value("deviceTypeId").toInt(), 5);
    QCOMPARE(request.value("uid").toString(), QString(DeviceUid));
    QCOMPARE(request.value("requestTypes").toArray().toVariantList(),
             QVariant(requestTypes).toList());
    QCOMPARE(request.value("filterTypes").toArray().toVariantList(),
             QVariant(filterTypes).toList());
}

void tst_Service::listReplyMapping()
{
    QVERIFY(openDriver());
    const QJsonArray list{
            QJsonObject{{"type", 3}, {"dataType", "firmware"}, {"id", 1}},
            QJsonObject{{"type", 1}, {"dataType", "video"}, {"id", 2}},
            QJsonObject{{"type", "1"}, {"dataType", "firmware"}, {"id", 3}},
            "not an object",
            QJsonObject{{"type", 2},
                        {"dataType", "firmware"},
                        {"id", 4},
                        {"description", "Custom"},
                        {"checksum", 77},
                        {"status", "done"},
                        {"created", "2024-02-03 04:05:06"},
                        {"modified", "03.02.2024"}},
            QJsonObject{{"type", 1}, {"dataType", "pdfDocument"}, {"id", 5}},
    };
    // The list is returned even though the request filtered on Firmware, and entry 5, a PDF, is
    // kept, so the driver does not filter by content type.
    server().setReply("getDataList", NetSimResponse::json({{"result", true}, {"dataList", list}}));
    const QList<DKNetDataDescriptor> items
            = m_driver->getDataList(dkn::AllData, dkn::Plexo, DeviceUid, dkn::Firmware);
    QCOMPARE(idsOf(items), QList<int>({4, 5}));
    const DKNetDataDescriptor custom = items.first();
    QCOMPARE(custom.dataType(), dkn::CustomData);
    QCOMPARE(custom.contentType(), dkn::Firmware);
    // The device type is taken from the request (Plexo), not from the reply.
    QCOMPARE(custom.deviceType(), dkn::Plexo);
    QCOMPARE(custom.checksum(), 77);
    // created uses the form "yyyy-MM-dd hh:mm:ss"; the dotted modified date does not parse and
    // stays invalid.
    QCOMPARE(custom.created(), QDateTime(QDate(2024, 2, 3), QTime(4, 5, 6)));
    QVERIFY(!custom.modified().isValid());
    QCOMPARE(items.last().contentType(), dkn::PDFDocument);
    QVERIFY(items.last().description().isEmpty());
    // Missing description and checksum default to empty and 0.
    QCOMPARE(items.last().checksum(), 0);
    // Dropped entries do not set an error.
    QVERIFY(!m_driver->lastError().isValid());
}

void tst_Service::listFromStore()
{
    QVERIFY(openDriver());
    const QList<DKNetDataDescriptor> items
            = m_driver->getDataList(dkn::AllData, dkn::TyrlinPlus, DeviceUid, dkn::AllContent);
    // The store's items come back in the store's order, with draft and withdrawn items included.
    QCOMPARE(idsOf(items),
             QList<int>({FirmwareItem, ManualItem, DraftItem, WithdrawnItem, EscapingItem,
                         WrongChecksumItem}));
    QCOMPARE(items.at(3).error(), QStringLiteral("Document withdrawn"));
    QCOMPARE(items.at(2).status(), QStringLiteral("processing"));
}

void tst_Service::download()
{
    QVERIFY(openDriver());
    const QList<DKNetDataDescriptor> items
            = m_driver->getDataList(dkn::AllData, dkn::TyrlinPlus, DeviceUid, dkn::AllContent);
    QByteArray bytes;
    QVERIFY(m_driver->getData(items.at(0), TyrlinPlus, DeviceUid, bytes));
    QCOMPARE(bytes, server().store().item(FirmwareItem)->bytes);
    const QJsonObject request = server().requests().last().json;
    // A download sends these five keys, with type "common" for a common item.
    QCOMPARE(request.keys(), QStringList({"command", "dataId", "deviceTypeId", "type", "uid"}));
    QCOMPARE(request.value("type").toString(), QStringLiteral("common"));

    QVERIFY(m_driver->getData(items.at(1), TyrlinPlus, DeviceUid, bytes));
    // The PDF bytes pass DKNetData's validity check.
    QVERIFY(DKNetData(items.at(1), bytes).isValid());
    QVERIFY(bytes.startsWith("%PDF"));

    QVERIFY(m_driver->getData(items.at(5), TyrlinPlus, DeviceUid, bytes));
    DKNetData damaged(items.at(5));
    // WrongChecksumItem's bytes are downloaded, yet setData rejects them.
    QVERIFY(!damaged.setData(bytes));
    QCOMPARE(damaged.cacheState(), DKNetData::CanCache | DKNetData::IsCached);

    // Custom content needs the log-on.
    const DKNetDataDescriptor custom
            = DKNetDataDescriptor::customData(CustomFirmwareItem, dkn::TyrlinPlus, dkn::Firmware,
                                              "fw", "done", QString(), QDateTime(), QDateTime());
    // Downloading the custom item fails before the log-on and succeeds after it.
    QVERIFY(!m_driver->getData(custom, TyrlinPlus, DeviceUid, bytes));
    QVERIFY(m_driver->authenticate(Login, Password));
    QVERIFY(m_driver->getData(custom, TyrlinPlus, DeviceUid, bytes));
    QCOMPARE(bytes, server().store().item(CustomFirmwareItem)->bytes);
}

void tst_Service::downloadRefusals()
{
    QVERIFY(openDriver());
    QByteArray bytes("old");
    // An invalid descriptor is refused before any request is sent and sets no error.
    QVERIFY(!m_driver->getData(DKNetDataDescriptor(), TyrlinPlus, DeviceUid, bytes));
    QVERIFY(server().requests().isEmpty());
    QVERIFY(!m_driver->lastError().isValid());

    const DKNetDataDescriptor unknown = DKNetDataDescriptor::commonData(
            999, dkn::TyrlinPlus, dkn::Firmware, "x", "x", 0, QDateTime(), QDateTime());
    QVERIFY(!m_driver->getData(unknown, TyrlinPlus, DeviceUid, bytes));
    // An id the service does not know empties the buffer without setting an error.
    QVERIFY(bytes.isEmpty());
    QVERIFY(!m_driver->lastError().isValid());

    bytes = "old";
    server().setReply("getData", NetSimResponse::httpStatus(404));
    QVERIFY(!m_driver->getData(unknown, TyrlinPlus, DeviceUid, bytes));
    // An HTTP 404 leaves the old bytes untouched and reports Communication Error.
    QCOMPARE(bytes, QByteArray("old"));
    QCOMPARE(m_driver->lastError().message(), QStringLiteral("Communication Error"));
}

void tst_Service::escapingFileNameIsNotCached()
{
    QVERIFY(openDriver());
    const QList<DKNetDataDescriptor> items
            = m_driver->getDataList(dkn::CommonData, dkn::TyrlinPlus, DeviceUid, dkn::PDFDocument);
    const auto escaping = std::find_if(items.begin(), items.end(),
                                       [](const auto &item) { return item.id() == EscapingItem; });
    QVERIFY(escaping != items.end());
    // The store offers a file name that climbs out of the target folder.
    QCOMPARE(escaping->filename(), QStringLiteral("../escape.pdf"));
    QByteArray bytes;
    QVERIFY(m_driver->getData(*escaping, TyrlinPlus, DeviceUid, bytes));
    const DKNetData item(*escaping, bytes);
    // An escaping file name gives a cache state of 0, and writeToFile refuses it.
    QCOMPARE(int(item.cacheState()), 0);
    QVERIFY(!item.writeToFile(QDir::tempPath() + "/never/"));
    // The file that "../escape.pdf" would produce one level above "never/" must not exist.
    QVERIFY(!QFile::exists(QDir::tempPath() + "/escape.pdf"));
}

QTEST_MAIN(tst_Service)

#include "tst_service.moc"
