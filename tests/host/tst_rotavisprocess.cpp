#include "hosttest.h"
#include "netsimserver.h"

#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>

// The program itself, started as a process beside the test drivers: the link
// server answers from loopback, the online service is out of reach. A test
// driver finds a unit on its first scan and ends the program once the window
// shows the unit's page, so the program tears down the ordinary way.
class tst_RotavisProcess : public QObject
{
    Q_OBJECT

private slots:
    void startsShowsDeviceAndTearsDown();
};

void tst_RotavisProcess::startsShowsDeviceAndTearsDown()
{
    QTemporaryDir home;
    const NetSimCertificate certificate = NetSimCertificate::generate(home.path());
    NetSimServer linkServer;
    QVERIFY2(linkServer.start(certificate), qPrintable(linkServer.errorString()));

    QTcpServer refused;
    refused.listen(QHostAddress::LocalHost);
    const quint16 unreachable = refused.serverPort();
    refused.close();
    {
        QSettings settings(home.path() + QLatin1String("/config/quenlor/Rotavis.conf"),
                           QSettings::IniFormat);
        settings.setValue(
                QStringLiteral("linkServer/baseAddress"),
                QStringLiteral("http://127.0.0.1:%1/rotavis.php").arg(linkServer.httpPort()));
        settings.setValue(QStringLiteral("onlineService/hostName"),
                          QStringLiteral("127.0.0.1:%1").arg(unreachable));
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QLatin1String("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QLatin1String("/data"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("rotavis.host.debug=true"));
    env.insert(QStringLiteral("HOST_DRIVER_DEVICE"), QStringLiteral("B:u1:Unit 1"));
    env.insert(QStringLiteral("HOST_DRIVER_QUIT_WHEN_SHOWN"), QStringLiteral("1"));

    QProcess rotavis;
    rotavis.setProcessEnvironment(env);
    rotavis.setProcessChannelMode(QProcess::MergedChannels);
    const int queries = linkServer.versionQueryCount();
    rotavis.start(QCoreApplication::applicationDirPath() + QLatin1String("/Rotavis"),
                  QStringList());
    QVERIFY(rotavis.waitForStarted());
    // The network answers inside the event loop of this process: wait there.
    QTRY_VERIFY_WITH_TIMEOUT(rotavis.state() == QProcess::NotRunning, 25000);
    const QString output = QString::fromLocal8Bit(rotavis.readAll());
    QCOMPARE(rotavis.exitStatus(), QProcess::NormalExit);
    QVERIFY2(rotavis.exitCode() == 0, qPrintable(output));
    QVERIFY2(output.contains(QLatin1String("Main window shown")), qPrintable(output));
    QVERIFY2(output.contains(QLatin1String("device page shown")), qPrintable(output));
    // The broken and foreign files in the driver folder were skipped, A and B loaded.
    QCOMPARE(output.count(QLatin1String("Skipping")), 3);
    // Once at construction, once at the first show.
    QCOMPARE(linkServer.versionQueryCount(), queries + 2);
}

HOST_TEST_MAIN(tst_RotavisProcess)
#include "tst_rotavisprocess.moc"
