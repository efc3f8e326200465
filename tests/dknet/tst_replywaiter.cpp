/*
 * Tests a waiter that blocks on one QNetworkReply with a time limit in milliseconds and reports
 * whether the reply finished, timed out or was deleted. A NetSimServer, started once in
 * initTestCase, answers plain HTTP with 404 for unknown paths. Bare QTcpServers that accept
 * connections but never reply drive the time-out and deletion cases. All requests go through one
 * shared QNetworkAccessManager, except the deletion case, which needs a manager of its own that it
 * can destroy.
 */
#include "dknetreplywaiter.h"
#include "netsimserver.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTcpServer>
#include <QTimer>
#include <QtTest>

class tst_ReplyWaiter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void finishedReplyStaysReadable();
    void silentServerTimesOut();
    void replyDeletedWhileWaiting();
    void waiterDeletesTheReply();

private:
    QUrl serverUrl(const char *path) const;

    // Holds the generated certificate files and is removed with the test object, so the files
    // outlive every test.
    QTemporaryDir m_folder;
    QScopedPointer<NetSimServer> m_server;
    QNetworkAccessManager m_manager;
};

void tst_ReplyWaiter::initTestCase()
{
    // The server must exist before the certificate is generated and it is started, because start()
    // takes that certificate.
    m_server.reset(new NetSimServer);
    // Only the plain-HTTP port is used; it needs no trusted certificate.
    const NetSimCertificate certificate
            = NetSimCertificate::generate(m_folder.path(), QStringLiteral("service"));
    QVERIFY2(!certificate.isNull(), qPrintable(certificate.errorString()));
    QVERIFY2(m_server->start(certificate), qPrintable(m_server->errorString()));
}

QUrl tst_ReplyWaiter::serverUrl(const char *path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2")
                        .arg(m_server->httpPort())
                        .arg(QLatin1String(path)));
}

void tst_ReplyWaiter::finishedReplyStaysReadable()
{
    // A 404 still counts as Finished, because the waiter reports completion rather than HTTP
    // success; the reply stays alive and readable afterwards.
    DKNetReplyWaiter waiter(m_manager.get(QNetworkRequest(serverUrl("/nothing-here"))), 10000);
    QCOMPARE(waiter.wait(), DKNetReplyWaiter::Finished);
    QVERIFY(waiter.reply());
    QVERIFY(waiter.reply()->isFinished());
    QCOMPARE(waiter.reply()->error(), QNetworkReply::ContentNotFoundError);
    QCOMPARE(waiter.reply()->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
}

void tst_ReplyWaiter::silentServerTimesOut()
{
    // Accepts the connection and never answers.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort()));
    // With a 200 ms limit the silent server forces a time-out, and the reply is left aborted,
    // which Qt reports as OperationCanceledError.
    DKNetReplyWaiter waiter(m_manager.get(QNetworkRequest(url)), 200);
    QCOMPARE(waiter.wait(), DKNetReplyWaiter::TimedOut);
    QVERIFY(waiter.reply());
    QCOMPARE(waiter.reply()->error(), QNetworkReply::OperationCanceledError);
}

void tst_ReplyWaiter::replyDeletedWhileWaiting()
{
    // A separate manager is needed because deleting it also deletes its replies, which would break
    // the shared manager for later tests.
    auto *manager = new QNetworkAccessManager;
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort()));
    DKNetReplyWaiter waiter(manager->get(QNetworkRequest(url)), 10000);
    // The manager takes its replies with it.
    QTimer::singleShot(0, manager, [manager] { delete manager; });
    QCOMPARE(waiter.wait(), DKNetReplyWaiter::Deleted);
    QVERIFY(!waiter.reply());
}

void tst_ReplyWaiter::waiterDeletesTheReply()
{
    // QPointer lets the test observe when the waiter's deletion of the reply actually happens.
    QPointer<QNetworkReply> reply = m_manager.get(QNetworkRequest(serverUrl("/nothing-here")));
    {
        DKNetReplyWaiter waiter(reply, 10000);
        QCOMPARE(waiter.wait(), DKNetReplyWaiter::Finished);
    }
    // The reply still exists right after the waiter is destroyed and is gone only once QTRY_VERIFY
    // processes events, so its deletion is deferred rather than immediate.
    QVERIFY(reply);
    QTRY_VERIFY(!reply);
}

QTEST_MAIN(tst_ReplyWaiter)
#include "tst_replywaiter.moc"
