#include "formcheck.h"
#include "hostsettings.h"
#include "hosttest.h"
#include "netsimserver.h"
#include "rotavis.h"
#include "startupsplash.h"

#include <QJsonObject>
#include <QMessageBox>
#include <QSplashScreen>
#include <QTcpServer>
#include <QTemporaryDir>

// Where the main window's first show of the process leads when no update is
// offered: to the online service's log-on dialog, shown once the splash screen
// is gone. The first show happens once per process, so CTest runs each row in
// a process of its own:
//   tst_rotavisfirstshow "endsInLogOnDialog:automatic check on"
class tst_RotavisFirstShow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void endsInLogOnDialog_data();
    void endsInLogOnDialog();

private:
    QTemporaryDir m_folder;
    NetSimServer m_linkServer;
    bool m_firstShowUsed = false;
};

void tst_RotavisFirstShow::initTestCase()
{
    const NetSimCertificate certificate = NetSimCertificate::generate(m_folder.path());
    QVERIFY2(m_linkServer.start(certificate), qPrintable(m_linkServer.errorString()));
    setSettingValue(QStringLiteral("linkServer/baseAddress"),
                    QStringLiteral("http://127.0.0.1:%1/rotavis.php").arg(m_linkServer.httpPort()));
    // Nothing listens there: the online service is out of reach.
    QTcpServer refused;
    refused.listen(QHostAddress::LocalHost);
    setSettingValue(QStringLiteral("onlineService/hostName"),
                    QStringLiteral("127.0.0.1:%1").arg(refused.serverPort()));
}

void tst_RotavisFirstShow::endsInLogOnDialog_data()
{
    QTest::addColumn<QVariant>("autoCheck"); // "updateManager/auto"; invalid: not stored
    QTest::addColumn<int>("queriesAtShow");
    QTest::addColumn<QString>("version"); // the newest version the link server knows

    QTest::newRow("automatic check on") << QVariant(true) << 1 << "2.2.4";
    QTest::newRow("automatic check by default") << QVariant() << 1 << "2.2.4";
    QTest::newRow("automatic check off, newer version") << QVariant(false) << 0 << "2.3.0";
}

void tst_RotavisFirstShow::endsInLogOnDialog()
{
    if (m_firstShowUsed)
        QSKIP("The first show happens once per process: run each row on its own.");
    m_firstShowUsed = true;

    QFETCH(QVariant, autoCheck);
    QFETCH(int, queriesAtShow);
    QFETCH(QString, version);
    if (autoCheck.isValid())
        setSettingValue(QStringLiteral("updateManager/auto"), autoCheck);
    const QStringList parts = version.split(QLatin1Char('.'));
    m_linkServer.setVersionReply(NetSimResponse::json(QJsonObject{
            {QStringLiteral("version2"),
             QJsonObject{{QStringLiteral("major"), parts.at(0).toInt()},
                         {QStringLiteral("minor"), parts.at(1).toInt()},
                         {QStringLiteral("patch"), parts.at(2).toInt()}}},
            {QStringLiteral("link"), QStringLiteral("https://127.0.0.1/dl/rotavis.tar")}}));

    QPixmap picture(320, 200);
    picture.fill(Qt::white);
    QSplashScreen splash(picture);
    splash.show();
    Rotavis window;
    // The log-on dialog reports the unreachable service in a box of its own.
    QStringList shown;
    QStringList underSplash;
    std::function<void(QWidget *)> closeEach = [&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        shown << (box ? box->windowTitle() : QString::fromLatin1(modal->metaObject()->className()));
        if (splash.isVisible())
            underSplash << shown.constLast();
        if (shown.size() < 2)
            whenModalShown(closeEach);
        modal->close();
    };
    whenModalShown(closeEach);
    const int queries = m_linkServer.versionQueryCount();
    showMainWindowAfterSplash(splash, window);
    QCOMPARE(m_linkServer.versionQueryCount(), queries + queriesAtShow);
    QTRY_COMPARE(shown.size(), 2);
    QVERIFY2(underSplash.isEmpty(), qPrintable(underSplash.join(QLatin1Char('|'))));
    QVERIFY2(shown.contains(QStringLiteral("LogonDialog")),
             qPrintable(shown.join(QLatin1Char('|'))));
    QVERIFY(!shown.contains(QStringLiteral("Rotavis Update Available")));
}

HOST_TEST_MAIN(tst_RotavisFirstShow)
#include "tst_rotavisfirstshow.moc"
