/*
 * Checks the shared link generator, which builds addresses on the link server from a target, the
 * operating system and a redirect flag, and which tells web addresses from other ones. init clears
 * the settings and sets Linux before every test, because the generator is one instance shared by
 * all tests and each test may change its system or base address.
 */
#include "hostsettings.h"
#include "hosttest.h"
#include "linkgenerator.h"

#include <QSettings>

class tst_LinkGenerator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void platformIsLinux();
    void link_data();
    void link();
    void htmlLink();
    void baseAddressSetting();
    void webAddress_data();
    void webAddress();
};

void tst_LinkGenerator::init()
{
    // Removes any base address left by baseAddressSetting, so the other tests build on the
    // default.
    QSettings().clear();
    LinkGenerator::instance()->setOperatingSystem(LinkGenerator::Linux);
}

void tst_LinkGenerator::platformIsLinux()
{
    QCOMPARE(LinkGenerator::instance(), LinkGenerator::instance());
    // Linux is system number 3 in the rows below.
    QCOMPARE(LinkGenerator::instance()->operatingSystem(), 3);
}

void tst_LinkGenerator::link_data()
{
    QTest::addColumn<int>("os");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("redirect");
    QTest::addColumn<QString>("query");

    // Rows give the system and target as plain numbers, cast back in link(): systems 1 to 3 are
    // Windows, macOS and Linux; targets 0 to 3 are the news feed, the latest download, the driver
    // and the wiki.
    QTest::newRow("version query")
            << 3 << 1 << false << QStringLiteral("?target=LatestRotavisDownload&os=linux");
    QTest::newRow("driver on macOS")
            << 2 << 2 << true << QStringLiteral("?target=CabloDriver&os=mac&redirect");
    QTest::newRow("news on Windows")
            << 1 << 0 << true << QStringLiteral("?target=NewsFeed&os=win&redirect");
    // Systems 0 and 7 add no os parameter, and a redirect is appended last as a bare "&redirect".
    QTest::newRow("wiki, other system") << 0 << 3 << false << QStringLiteral("?target=Wiki");
    QTest::newRow("wiki, system 7") << 7 << 3 << true << QStringLiteral("?target=Wiki&redirect");
}

void tst_LinkGenerator::link()
{
    QFETCH(int, os);
    QFETCH(int, target);
    QFETCH(bool, redirect);
    QFETCH(QString, query);
    LinkGenerator::instance()->setOperatingSystem(os);
    // With the settings cleared, the query is appended to the default base address.
    QCOMPARE(LinkGenerator::instance()->link(LinkGenerator::Target(target), redirect),
             QLatin1String(LinkGenerator::DefaultBaseAddress) + query);
}

void tst_LinkGenerator::htmlLink()
{
    // Wraps the same link as link() in an anchor whose text names the target.
    QCOMPARE(LinkGenerator::instance()->htmlLink(LinkGenerator::CabloDriver, true),
             QStringLiteral("<a href=\"http://links.zorvan.example/rotavis.php"
                            "?target=CabloDriver&os=linux&redirect\">"
                            "Cablo Driver Download</a>"));
}

void tst_LinkGenerator::baseAddressSetting()
{
    QVERIFY(QLatin1String(LinkGenerator::DefaultBaseAddress).startsWith(QLatin1String("http://")));
    QVERIFY(QLatin1String(LinkGenerator::DefaultBaseAddress)
                    .endsWith(QLatin1String("/rotavis.php")));
    // The stored base address replaces the default in every link built afterwards.
    setSettingValue(QStringLiteral("linkServer/baseAddress"),
                    QStringLiteral("http://127.0.0.1:8080/rotavis.php"));
    QCOMPARE(LinkGenerator::instance()->link(LinkGenerator::LatestRotavisDownload, false),
             QStringLiteral(
                     "http://127.0.0.1:8080/rotavis.php?target=LatestRotavisDownload&os=linux"));
}

void tst_LinkGenerator::webAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("web");
    QTest::newRow("http") << QStringLiteral("http://example.org/dl/rotavis.tar") << true;
    QTest::newRow("https") << QStringLiteral("https://example.org/dl") << true;
    // Upper-case schemes are accepted.
    QTest::newRow("upper-case scheme") << QStringLiteral("HTTPS://example.org/") << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("relative") << QStringLiteral("/dl/rotavis.tar") << false;
    QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << false;
    QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)") << false;
    QTest::newRow("custom handler") << QStringLiteral("smb://host/share") << false;
    // An http scheme without a host is rejected, as are other schemes, relative paths and plain
    // text.
    QTest::newRow("no host") << QStringLiteral("http:///dl") << false;
    QTest::newRow("text") << QStringLiteral("download here") << false;
}

void tst_LinkGenerator::webAddress()
{
    QFETCH(QString, address);
    QFETCH(bool, web);
    QCOMPARE(LinkGenerator::isWebAddress(address), web);
}

HOST_TEST_MAIN(tst_LinkGenerator)
#include "tst_linkgenerator.moc"
