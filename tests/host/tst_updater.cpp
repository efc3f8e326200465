/*
 * Tests Updater against a local NetSimServer that plays a scripted reply to each version query,
 * with the server address taken from settings. Helper builders produce the JSON body under test: a
 * version2 object with major, minor and patch parts, a link, and an optional errorMessage. The
 * tests check the request's form, the signals refresh emits for good, malformed and failed
 * replies, isUpdateAvailable, the offline state on a refused port, the transfer timeout, and a
 * full round trip through the dialog. The server starts once per run, init resets settings and the
 * address before each test, and cleanup restores the shared static timeout.
 */
#include "hostsettings.h"
#include "hosttest.h"
#include "netsimserver.h"
#include "updatedialog.h"
#include "updater.h"
#include "urlrecorder.h"

#include "formcheck.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>

namespace {
// The Undefined default leaves the errorMessage key out entirely; any other value, even an empty
// string or a number, is sent as given.
NetSimResponse versionReply(const QJsonValue &version, const QJsonValue &link,
                            const QJsonValue &errorMessage = QJsonValue::Undefined)
{
    QJsonObject answer{{QStringLiteral("version2"), version}, {QStringLiteral("link"), link}};
    if (!errorMessage.isUndefined())
        answer.insert(QStringLiteral("errorMessage"), errorMessage);
    return NetSimResponse::json(answer);
}

// Builds the version2 object whose parts the updater reads by key.
QJsonObject version(int major, int minor, int patch)
{
    return {{QStringLiteral("major"), major},
            {QStringLiteral("minor"), minor},
            {QStringLiteral("patch"), patch}};
}

const QString DownloadLink = QStringLiteral("http://127.0.0.1/dl/rotavis.tar");
} // namespace

// Needed so NetSimResponse can serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(NetSimResponse)

class tst_Updater : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void versionQuery();
    void constructorQueriesOnce();
    void refresh_data();
    void refresh();
    void updateAvailable_data();
    void updateAvailable();
    void refusedPortIsOffline();
    void stalledServerTimesOut();
    void defaultTimeout();
    void dialogShowsResultAndChecksAgain();

private:
    void pointAtPort(quint16 port);

    // Holds the generated certificate files; QTemporaryDir removes the directory when the test
    // object is destroyed.
    QTemporaryDir m_folder;
    NetSimServer m_server;
};

void tst_Updater::initTestCase()
{
    // The server needs a certificate to start, so a failure here stops the whole test case and
    // prints the server's error text.
    const NetSimCertificate certificate = NetSimCertificate::generate(m_folder.path());
    QVERIFY2(m_server.start(certificate), qPrintable(m_server.errorString()));
}

void tst_Updater::init()
{
    // Wipes settings written by the previous test, so each test starts from defaults plus the
    // address set below.
    QSettings().clear();
    pointAtPort(m_server.httpPort());
}

void tst_Updater::cleanup()
{
    // The timeout is static and shared, so the short value from stalledServerTimesOut would
    // otherwise slow or break later tests; 10000 is the default that defaultTimeout expects.
    Updater::setTransferTimeout(10000);
}

void tst_Updater::pointAtPort(quint16 port)
{
    // Tests always point at the plain HTTP port, or at a closed port to simulate refusal.
    setSettingValue(QStringLiteral("linkServer/baseAddress"),
                    QStringLiteral("http://127.0.0.1:%1/rotavis.php").arg(port));
}

void tst_Updater::versionQuery()
{
    m_server.setVersionReply(versionReply(version(2, 2, 4), DownloadLink));
    // The count is taken relative to its current value because earlier tests and constructors have
    // already queried.
    const int before = m_server.versionQueryCount();
    int major = 0, minor = 0, patch = 0;
    QString link, errorMessage;
    QVERIFY(Updater::fetchLatestVersion(major, minor, patch, link, errorMessage));
    QCOMPARE(m_server.versionQueryCount(), before + 1);

    const NetSimHttpRequest request = m_server.lastVersionQuery();
    QCOMPARE(request.method, QByteArray("GET"));
    // The query travels entirely in the target's parameters, and the request body stays empty.
    QCOMPARE(request.target, QByteArray("/rotavis.php?target=LatestRotavisDownload&os=linux"));
    QCOMPARE(request.header("User-Agent"), QByteArray("Rotavis Updater"));
    QCOMPARE(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    QVERIFY(request.body.isEmpty());
    QCOMPARE(QList<int>({major, minor, patch}), QList<int>({2, 2, 4}));
    QCOMPARE(link, DownloadLink);
    QVERIFY(errorMessage.isEmpty());
}

void tst_Updater::constructorQueriesOnce()
{
    const int before = m_server.versionQueryCount();
    // Construction alone sends exactly one query.
    Updater updater;
    QCOMPARE(m_server.versionQueryCount(), before + 1);
}

// An error text that is a non-empty string gives state 2 and suppresses version and link. An empty
// or non-string error text counts as none, giving state 3. A refused or non-string link arrives as
// an empty link, but the version is still emitted. Missing keys, a body that is not a JSON object,
// or a failed transfer give state 1 and emit nothing else.
void tst_Updater::refresh_data()
{
    QTest::addColumn<NetSimResponse>("reply");
    QTest::addColumn<int>("state");
    QTest::addColumn<QList<int>>("version");   // empty: not emitted
    QTest::addColumn<QString>("link");         // emitted with the version
    QTest::addColumn<QString>("errorMessage"); // null: not emitted

    const QList<int> none;
    QTest::newRow("online") << versionReply(version(2, 3, 1), DownloadLink) << 3
                            << QList<int>{2, 3, 1} << DownloadLink << QString();
    QTest::newRow("empty error text") << versionReply(version(2, 2, 5), DownloadLink, QString())
                                      << 3 << QList<int>{2, 2, 5} << DownloadLink << QString();
    QTest::newRow("server error text")
            << versionReply(version(2, 2, 5), DownloadLink, QStringLiteral("maintenance")) << 2
            << none << QString() << QStringLiteral("maintenance");
    QTest::newRow("error text not a string")
            << versionReply(version(2, 2, 5), DownloadLink, 17) << 3 << QList<int>{2, 2, 5}
            << DownloadLink << QString();
    QTest::newRow("empty link") << versionReply(version(2, 2, 5), QString()) << 3
                                << QList<int>{2, 2, 5} << QString() << QString();
    QTest::newRow("file link") << versionReply(version(2, 2, 5), QStringLiteral("file:///bin/sh"))
                               << 3 << QList<int>{2, 2, 5} << QString() << QString();
    QTest::newRow("javascript link")
            << versionReply(version(2, 2, 5), QStringLiteral("javascript:alert(1)")) << 3
            << QList<int>{2, 2, 5} << QString() << QString();
    QTest::newRow("link not a string") << versionReply(version(2, 2, 5), 5) << 3
                                       << QList<int>{2, 2, 5} << QString() << QString();
    // Parts that are missing or not integers read as 0. For example, "2a" and "x" become 0 and 0,
    // while patch 7 is kept.
    QTest::newRow("empty version") << versionReply(QJsonObject(), DownloadLink) << 3
                                   << QList<int>{0, 0, 0} << DownloadLink << QString();
    QTest::newRow("version with letters")
            << versionReply(QJsonObject{{QStringLiteral("major"), QStringLiteral("2a")},
                                        {QStringLiteral("minor"), QStringLiteral("x")},
                                        {QStringLiteral("patch"), 7}},
                            DownloadLink)
            << 3 << QList<int>{0, 0, 7} << DownloadLink << QString();
    QTest::newRow("version as text") << versionReply(QStringLiteral("2.2.5b"), DownloadLink) << 3
                                     << QList<int>{0, 0, 0} << DownloadLink << QString();
    // The fraction 2.5 and the too-large 1e20 become 0, while -3 is kept as -3.
    QTest::newRow("fractions and huge numbers")
            << versionReply(QJsonObject{{QStringLiteral("major"), 2.5},
                                        {QStringLiteral("minor"), 1e20},
                                        {QStringLiteral("patch"), -3}},
                            DownloadLink)
            << 3 << QList<int>{0, 0, -3} << DownloadLink << QString();
    QTest::newRow("no link key") << NetSimResponse::json(
            {{QStringLiteral("version2"), version(3, 0, 0)}})
                                 << 1 << none << QString() << QString();
    QTest::newRow("no version key")
            << NetSimResponse::json({{QStringLiteral("link"), DownloadLink}}) << 1 << none
            << QString() << QString();
    // Key lookup is case-sensitive, so "Version2" counts as a missing version key.
    QTest::newRow("key case matters")
            << NetSimResponse::json({{QStringLiteral("Version2"), version(3, 0, 0)},
                                     {QStringLiteral("link"), DownloadLink}})
            << 1 << none << QString() << QString();
    QTest::newRow("garbage body") << NetSimResponse::raw("\x01\xff{\"version2\":", "text/html") << 1
                                  << none << QString() << QString();
    QTest::newRow("empty body") << NetSimResponse::raw(QByteArray()) << 1 << none << QString()
                                << QString();
    QTest::newRow("array body") << NetSimResponse::raw("[1,2,3]", "application/json") << 1 << none
                                << QString() << QString();
    QTest::newRow("server error") << NetSimResponse::httpStatus(500) << 1 << none << QString()
                                  << QString();
    QTest::newRow("not found") << NetSimResponse::httpStatus(404) << 1 << none << QString()
                               << QString();
    QTest::newRow("connection closed") << NetSimResponse::fault(NetSimResponse::CloseConnection)
                                       << 1 << none << QString() << QString();
    QTest::newRow("truncated body") << NetSimResponse::fault(
            NetSimResponse::TruncatedBody,
            QJsonDocument(QJsonObject{{QStringLiteral("version2"), version(3, 0, 0)},
                                      {QStringLiteral("link"), DownloadLink}})
                    .toJson()) << 1 << none
                                    << QString() << QString();
}

void tst_Updater::refresh()
{
    QFETCH(NetSimResponse, reply);
    QFETCH(int, state);
    QFETCH(QList<int>, version);
    QFETCH(QString, link);
    QFETCH(QString, errorMessage);

    // The constructor's own query gets a default reply, then the row's reply is installed so only
    // the refresh below sees it. The spies are connected after construction, so emissions from the
    // constructor are not counted.
    m_server.setVersionReply(NetSimResponse());
    Updater updater;
    m_server.setVersionReply(reply);
    QSignalSpy states(&updater, &Updater::connectionStateChanged);
    QSignalSpy versions(&updater, &Updater::versionChanged);
    QSignalSpy links(&updater, &Updater::linkChanged);
    QSignalSpy errors(&updater, &Updater::errorMessageChanged);
    updater.refresh();

    // Every refresh emits exactly one state, whatever the reply.
    QCOMPARE(states.count(), 1);
    QCOMPARE(states.at(0).at(0).toInt(), state);
    QCOMPARE(versions.count(), version.isEmpty() ? 0 : 1);
    QCOMPARE(links.count(), version.isEmpty() ? 0 : 1);
    if (!version.isEmpty()) {
        QCOMPARE(QList<int>({versions.at(0).at(0).toInt(), versions.at(0).at(1).toInt(),
                             versions.at(0).at(2).toInt()}),
                 version);
        QCOMPARE(links.at(0).at(0).toString(), link);
    }
    // A null expected message means no emission, while an empty one would require an emitted empty
    // string.
    QCOMPARE(errors.count(), errorMessage.isNull() ? 0 : 1);
    if (!errorMessage.isNull())
        QCOMPARE(errors.at(0).at(0).toString(), errorMessage);
}

// The same 2.2.4 threshold as the dialog applies. 3.-1.0 is not available because a negative part
// makes the version unknown, and a missing link makes even 3.0.0 unavailable. A server error text
// does not block the comparison.
void tst_Updater::updateAvailable_data()
{
    QTest::addColumn<NetSimResponse>("reply");
    QTest::addColumn<bool>("available");
    QTest::newRow("2.2.5") << versionReply(version(2, 2, 5), DownloadLink) << true;
    QTest::newRow("2.3.0") << versionReply(version(2, 3, 0), DownloadLink) << true;
    QTest::newRow("3.0.0") << versionReply(version(3, 0, 0), DownloadLink) << true;
    QTest::newRow("2.2.4") << versionReply(version(2, 2, 4), DownloadLink) << false;
    QTest::newRow("2.1.9") << versionReply(version(2, 1, 9), DownloadLink) << false;
    QTest::newRow("1.9.9") << versionReply(version(1, 9, 9), DownloadLink) << false;
    QTest::newRow("3.-1.0") << versionReply(version(3, -1, 0), DownloadLink) << false;
    QTest::newRow("error text still compares")
            << versionReply(version(2, 2, 5), DownloadLink, QStringLiteral("busy")) << true;
    QTest::newRow("empty version") << versionReply(QJsonObject(), DownloadLink) << false;
    QTest::newRow("no link") << NetSimResponse::json(
            {{QStringLiteral("version2"), version(3, 0, 0)}})
                             << false;
    QTest::newRow("garbage") << NetSimResponse::raw("not json") << false;
}

void tst_Updater::updateAvailable()
{
    QFETCH(NetSimResponse, reply);
    QFETCH(bool, available);
    m_server.setVersionReply(reply);
    // isUpdateAvailable is static and sends its own query, so the row's reply is the only one it
    // sees.
    QCOMPARE(Updater::isUpdateAvailable(), available);
}

void tst_Updater::refusedPortIsOffline()
{
    // Binding and then closing yields a local port with no listener, so the connection is refused.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    pointAtPort(port);

    Updater updater;
    QSignalSpy states(&updater, &Updater::connectionStateChanged);
    updater.refresh();
    QCOMPARE(states.count(), 1);
    // The emitted state uses the dialog's enum numbering.
    QCOMPARE(states.at(0).at(0).toInt(), int(UpdateDialog::Offline));
    QVERIFY(!Updater::isUpdateAvailable());
}

void tst_Updater::stalledServerTimesOut()
{
    // NoAnswer accepts the connection but never replies, so only the transfer timeout ends the
    // request.
    m_server.setVersionReply(NetSimResponse::fault(NetSimResponse::NoAnswer));
    Updater::setTransferTimeout(300);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!Updater::isUpdateAvailable());
    // The lower bound leaves slack for timer precision below 300 ms. The upper bound lies far
    // below the 10000 ms default, proving the shortened value is used.
    QVERIFY(clock.elapsed() >= 250);
    QVERIFY(clock.elapsed() < 5000);
}

void tst_Updater::defaultTimeout()
{
    // This runs after cleanup has restored the value, so it checks what a fresh run sees.
    QCOMPARE(Updater::transferTimeout(), 10000);
}

void tst_Updater::dialogShowsResultAndChecksAgain()
{
    UrlRecorder browser;
    m_server.setVersionReply(versionReply(version(2, 2, 5), DownloadLink));
    Updater updater;
    const int before = m_server.versionQueryCount();
    QStringList seen;
    // The callback runs while the dialog is shown modally. It records the labels from the first
    // result, makes the server fail, presses Check, records again, presses Download and accepts,
    // which lets showDialog return.
    whenModalShown([&](QWidget *dialog) {
        auto text = [dialog](const char *name) {
            return dialog->findChild<QLabel *>(QLatin1String(name))->text();
        };
        seen << text("lblUpdateConnection") << text("lblUpdateVersion") << text("lblMessage");
        // The dialog must not show a context help button in its title bar.
        QCOMPARE(dialog->windowFlags() & Qt::WindowContextHelpButtonHint, Qt::WindowFlags());
        m_server.setVersionReply(NetSimResponse::httpStatus(500));
        dialog->findChild<QPushButton *>(QStringLiteral("btnCheckUpdate"))->click();
        seen << text("lblUpdateConnection") << text("lblUpdateVersion");
        dialog->findChild<QPushButton *>(QStringLiteral("btnDownload"))->click();
        qobject_cast<QDialog *>(dialog)->accept();
    });
    updater.showDialog(nullptr);

    QCOMPARE(seen,
             QStringList(
                     {QStringLiteral("Updater-Server Status: Online"), QStringLiteral("2.2.5"),
                      QStringLiteral("Please download and install the latest Rotavis installer."),
                      QStringLiteral("Update-Server Status: Offline"), QString()}));
    // Two queries follow construction: one comes from the Check button and the other from showing
    // the dialog.
    QCOMPARE(m_server.versionQueryCount(), before + 2);
    // The download still offers the link of the last successful query.
    QCOMPARE(browser.opened, QList<QUrl>({QUrl(DownloadLink)}));
}

// The moc include below is needed because the Q_OBJECT class is declared in this .cpp file.
HOST_TEST_MAIN(tst_Updater)
#include "tst_updater.moc"
