/*
 * Tests the local service end to end over real loopback sockets. initTestCase generates one
 * certificate for the whole run and trusts it in this process. init then builds and starts a fresh
 * NetSimServer for each test and resets the network manager's connection cache and cookie jar, so
 * logs, sessions, counters and cookies never carry over between tests. HTTPS commands go through
 * post and command, version queries through a plain GET, and malformed or split requests through a
 * raw QTcpSocket. Every wait has a timeout, so a silent server fails a test instead of hanging it.
 */
#include "netsimserver.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

class tst_NetSim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void checksumIsX25();
    void samplePdfHasValidCrossReference();

    void versionQuery_data();
    void versionQuery();
    void requestInPieces();
    void malformedRequests_data();
    void malformedRequests();

    void commandBodies_data();
    void commandBodies();
    void sessionCookieGuardsAccount();
    void listFiltersByDeviceAndSession();
    void cannedReplyAndTruncatedBody();

private:
    QNetworkReply *waitFor(QNetworkReply *reply);
    QJsonObject post(const QByteArray &body, QNetworkReply::NetworkError *error = nullptr);
    QJsonObject command(const QJsonObject &request);
    QByteArray exchangeRaw(const QByteArray &request);

    QTemporaryDir m_dir;
    NetSimCertificate m_certificate;
    QScopedPointer<NetSimServer> m_server;
    QNetworkAccessManager m_manager;
};

void tst_NetSim::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // The certificate files go into the temporary directory; a SHA-256 digest is 32 bytes.
    m_certificate = NetSimCertificate::generate(m_dir.path());
    QVERIFY2(!m_certificate.isNull(), qPrintable(m_certificate.errorString()));
    QCOMPARE(m_certificate.sha256().size(), 32);
    m_certificate.trustInThisProcess();
}

void tst_NetSim::init()
{
    // Resetting destroys the previous server and its listeners, and start with default ports picks
    // free ones.
    m_server.reset(new NetSimServer);
    QVERIFY2(m_server->start(m_certificate), qPrintable(m_server->errorString()));
    m_manager.clearConnectionCache();
    // A new jar drops the previous test's session cookie.
    m_manager.setCookieJar(new QNetworkCookieJar);
}

QNetworkReply *tst_NetSim::waitFor(QNetworkReply *reply)
{
    if (!reply->isFinished()) {
        QSignalSpy finished(reply, &QNetworkReply::finished);
        // After 10 s a reply that never finished is returned as it is and reads as empty.
        finished.wait(10000);
    }
    // The deferred delete lets the caller still read the reply until control next returns to the
    // event loop.
    reply->deleteLater();
    return reply;
}

QJsonObject tst_NetSim::post(const QByteArray &body, QNetworkReply::NetworkError *error)
{
    QNetworkRequest request(
            QUrl(QStringLiteral("https://localhost:%1/1.1/").arg(m_server->httpsPort())));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    request.setHeader(QNetworkRequest::UserAgentHeader, "tst_netsim");
    QNetworkReply *reply = waitFor(m_manager.post(request, body));
    if (error)
        *error = reply->error();
    // A body that is not a JSON object, including an empty body after an error, yields an empty
    // object.
    return QJsonDocument::fromJson(reply->readAll()).object();
}

QJsonObject tst_NetSim::command(const QJsonObject &request)
{
    // Percent-encoding the compact JSON means every request sent through command arrives with
    // percentEncoded set.
    return post("jsonData="
                + QUrl::toPercentEncoding(
                        QString::fromUtf8(QJsonDocument(request).toJson(QJsonDocument::Compact))));
}

QByteArray tst_NetSim::exchangeRaw(const QByteArray &request)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, m_server->httpPort());
    // An empty result stands for "no connection", so callers checking a status line fail.
    if (!socket.waitForConnected(5000))
        return QByteArray();
    // The server runs in this thread and closes the connection after a
    // malformed request.
    QSignalSpy closed(&socket, &QTcpSocket::disconnected);
    socket.write(request);
    // Waits up to 5 s for the server to close, then returns whatever arrived.
    closed.wait(5000);
    return socket.readAll();
}

void tst_NetSim::checksumIsX25()
{
    // 0x906E is the CRC-16/X.25 check value for the nine digits.
    QCOMPARE(NetSimStore::checksumOf("123456789"), 0x906E);
}

void tst_NetSim::samplePdfHasValidCrossReference()
{
    const QByteArray pdf = NetSimStore::samplePdf(QStringLiteral("Manual"));
    QVERIFY(pdf.startsWith("%PDF-1.4\n"));
    QVERIFY(pdf.endsWith("%%EOF\n"));
    const int startxref = pdf.lastIndexOf("startxref\n");
    // Skips the 10 bytes of "startxref\n" to read the offset line.
    const int xref = pdf.mid(startxref + 10).split('\n').first().toInt();
    QVERIFY(pdf.mid(xref).startsWith("xref\n"));
    // After "xref", "0 6" and the free entry come the five in-use entries, one per object.
    const QList<QByteArray> entries = pdf.mid(xref).split('\n').mid(3, 5);
    for (int i = 0; i < entries.size(); ++i)
        QVERIFY(pdf.mid(entries.at(i).left(10).toInt())
                        .startsWith(QByteArray::number(i + 1) + " 0 obj"));
}

void tst_NetSim::versionQuery_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("status");
    QTest::newRow("latest download")
            << QStringLiteral("/rotavis.php?target=LatestRotavisDownload&os=linux") << 200;
    QTest::newRow("other target") << QStringLiteral("/rotavis.php?target=Wiki&os=linux") << 404;
    QTest::newRow("other path") << QStringLiteral("/index.html") << 404;
}

void tst_NetSim::versionQuery()
{
    QFETCH(QString, target);
    QFETCH(int, status);
    QNetworkRequest request(
            QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server->httpPort()).arg(target)));
    QNetworkReply *reply = waitFor(m_manager.get(request));
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
    if (status != 200)
        return;
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    QCOMPARE(answer.value("version2").toObject().value("major").toInt(), 2);
    QVERIFY(answer.value("link").toString().startsWith("http://127.0.0.1:"));
    // Exactly 1 because each test has its own server and only matching queries count.
    QCOMPARE(m_server->versionQueryCount(), 1);
}

void tst_NetSim::requestInPieces()
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, m_server->httpPort());
    QVERIFY(socket.waitForConnected(5000));
    const QByteArray request = "GET /rotavis.php?target=LatestRotavisDownload HTTP/1.1\r\n"
                               "Host: x\r\n\r\n";
    // Writes one byte at a time and waits for each to be written, so the request reaches the
    // server in many small pieces.
    for (char byte : request) {
        socket.write(&byte, 1);
        QVERIFY(socket.waitForBytesWritten(1000));
    }
    // QTRY_VERIFY spins the event loop, which the server in this thread needs in order to answer.
    QTRY_VERIFY(socket.bytesAvailable() > 0);
    // The answer may arrive over several reads, so the test waits for the body before checking the
    // status line.
    QTRY_VERIFY(socket.peek(socket.bytesAvailable()).contains("\"version2\""));
    QVERIFY(socket.readAll().startsWith("HTTP/1.1 200 OK\r\n"));
}

void tst_NetSim::malformedRequests_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("statusLine");
    // Each row expects an error status line followed by a closed connection, which exchangeRaw
    // waits for.
    QTest::newRow("no version") << QByteArray("GET /\r\n\r\n") << QByteArray("HTTP/1.1 400");
    QTest::newRow("bad header") << QByteArray("GET / HTTP/1.1\r\nnocolon\r\n\r\n")
                                << QByteArray("HTTP/1.1 400");
    QTest::newRow("negative length") << QByteArray("POST / HTTP/1.1\r\nContent-Length: -4\r\n\r\n")
                                     << QByteArray("HTTP/1.1 400");
    // A length beyond 32 bits expects 413, while a negative one expects 400.
    QTest::newRow("huge length") << QByteArray(
            "POST / HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n")
                                 << QByteArray("HTTP/1.1 413");
    // 70 KiB with no line end expects 431.
    QTest::newRow("endless header") << QByteArray(70 * 1024, 'a') << QByteArray("HTTP/1.1 431");
}

void tst_NetSim::malformedRequests()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, statusLine);
    QVERIFY(exchangeRaw(request).startsWith(statusLine));
}

void tst_NetSim::commandBodies_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("encoded");
    // Both forms must decode to the same open command; only the percentEncoded flag may differ.
    QTest::newRow("raw JSON") << QByteArray("jsonData={\"command\":\"open\"}") << false;
    QTest::newRow("form-encoded") << QByteArray("jsonData=%7B%22command%22%3A%22open%22%7D")
                                  << true;
}

void tst_NetSim::commandBodies()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, encoded);
    const QJsonObject answer = post(body);
    QCOMPARE(answer.value("success").toBool(), true);
    QCOMPARE(answer.value("version").toObject().value("minor").toInt(), 1);
    QCOMPARE(m_server->requests().size(), 1);
    QCOMPARE(m_server->requests().first().command, QStringLiteral("open"));
    QCOMPARE(m_server->requests().first().percentEncoded, encoded);
    // The user agent is the one post sets.
    QCOMPARE(m_server->requests().first().userAgent, QByteArray("tst_netsim"));
}

void tst_NetSim::sessionCookieGuardsAccount()
{
    const QJsonObject change{{"command", "changePassword"},
                             {"currentPassword", NetSimSample::Password},
                             {"newPassword", "Another#1"}};
    // Before a log-on the jar holds no cookie, so the change answers 99.
    QCOMPARE(command(change).value("result").toInt(), 99);

    const QJsonObject logOn = command({{"command", "authenticate"},
                                       {"login", NetSimSample::Login},
                                       {"password", NetSimSample::Password}});
    QCOMPARE(logOn.value("result").toBool(), true);
    QCOMPARE(logOn.value("user").toObject().value("id").toInt(), NetSimSample::UserId);
    QCOMPARE(logOn.value("deviceTypes").toArray().size(), 6);

    // The jar now sends the session cookie, and the log confirms it arrived.
    QCOMPARE(command(change).value("result").toInt(), 0);
    QVERIFY(!m_server->requests().last().session.isEmpty());
    // The same change again answers 1, since the current password is already the new one.
    QCOMPARE(command(change).value("result").toInt(), 1);

    command({{"command", "signOff"}});
    // After signOff the jar still sends the old cookie, but the service has dropped it, so the
    // answer is 99 again.
    QCOMPARE(command(change).value("result").toInt(), 99);
}

void tst_NetSim::listFiltersByDeviceAndSession()
{
    const QJsonObject list{{"command", "getDataList"},
                           {"deviceTypeId", NetSimSample::TyrlinPlus},
                           {"filterTypes", QJsonArray{"firmware"}},
                           {"requestTypes", QJsonArray{"common", "custom"}},
                           {"uid", NetSimSample::DeviceUid}};
    auto ids = [](const QJsonObject &answer) {
        QList<int> found;
        for (const QJsonValue &item : answer.value("dataList").toArray())
            found << item.toObject().value("id").toInt();
        return found;
    };
    // Without a session only the common firmware 101 is listed; 105 is custom.
    QCOMPARE(ids(command(list)), QList<int>{NetSimSample::FirmwareItem});

    command({{"command", "authenticate"},
             {"login", NetSimSample::Login},
             {"password", NetSimSample::Password}});
    // After the log-on both are listed, in store order.
    QCOMPARE(ids(command(list)),
             (QList<int>{NetSimSample::FirmwareItem, NetSimSample::CustomFirmwareItem}));
}

void tst_NetSim::cannedReplyAndTruncatedBody()
{
    m_server->setReply("open", NetSimResponse::json({{"success", false}}));
    // The canned reply replaces the service's successful open answer.
    QCOMPARE(post("jsonData={\"command\":\"open\"}").value("success").toBool(false), false);

    // Setting a reply for the same command replaces the previous canned one.
    m_server->setReply("open",
                       NetSimResponse::fault(NetSimResponse::TruncatedBody, QByteArray(4000, 'x')));
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    post("jsonData={\"command\":\"open\"}", &error);
    // A body cut short of its announced length must surface as a network error.
    QVERIFY(error != QNetworkReply::NoError);
}

QTEST_MAIN(tst_NetSim)
#include "tst_netsim.moc"
