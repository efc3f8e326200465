/*
 * Tests of the client registry, which maps connection names to shared client records, each holding
 * one driver made by a named driver creator. Handles are looked up, replaced, removed and cloned.
 * Meanwhile the tests watch the warnings logged, the drivers deleted and the commands received by
 * a local simulated service started once for the whole run. After each test, cleanup() removes
 * every connection and clears the service's recorded requests and replies, so every test starts
 * from an empty registry. The settings file and the logs are also searched to check that a
 * password never reaches them.
 */
#include "dknetclient.h"
#include "dknetdriverplugin.h"
#include "dknetmwdriver.h"
#include "dknetnulldriver.h"
#include "localservice.h"
#include "messagecapture.h"
#include "testhome.h"

#include <QFile>
#include <QPointer>
#include <QSettings>
#include <QtTest>

namespace {
// Connection name used by most tests; cleanup() removes it again.
const char Connection[] = "tst_connection";

// Gives an empty array when the file cannot be opened, so a missing settings file reads as
// containing nothing.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A service driver made through a registered creator; counts its creators.
class CountedCreator : public DKNetDriverCreator<DKNetMWDriver>
{
public:
    // Counts live instances through the shared counter, so a test can see when the registry
    // deletes a creator it was handed.
    explicit CountedCreator(int *alive)
        : m_alive(alive)
    {
        ++*m_alive;
    }
    ~CountedCreator() override { --*m_alive; }

private:
    int *m_alive;
};
} // namespace

class tst_Registry : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain() before the application object exists, so the own home folder is
    // set up before anything reads settings or paths.
    static void initMain() { useOwnHomeFolder(); }

private slots:
    void initTestCase();
    void cleanup();

    void handlesShareOneRecord();
    void duplicateNameWithKeptCopy();
    void duplicateNameWithoutCopy();
    void unknownDriverType();
    void emptyRecordIgnoresSetters();
    void lookUpUnknownName();
    void lookUpAuthenticates();
    void lookUpLeavesLoggedOnConnection();
    void removeInvalidatesHandles();
    void connectionGoesWhileSigningOff_data();
    void connectionGoesWhileSigningOff();
    void cloneMakesFreshDriver();
    void registeredCreators();
    void lastDriverType();
    void versionText();
    void passwordIsNeverStored();

private:
    LocalService m_service;
};

void tst_Registry::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // The service must run before any test opens a connection; its error string explains a failed
    // start.
    QVERIFY2(m_service.start(), qPrintable(m_service.errorString()));
}

void tst_Registry::cleanup()
{
    // Every connection a test added is removed, and the recorded requests and canned replies are
    // dropped, so tests do not see each other's state.
    for (const QString &name : DKNetClient::connectionNames())
        DKNetClient::removeclient(name);
    m_service.server().clearRequests();
    m_service.server().clearReplies();
}

void tst_Registry::handlesShareOneRecord()
{
    DKNetClient first = DKNetClient::addClient("DKNMWDriver", Connection);
    // Looking up a name yields a second handle on the same record. Setters called through one
    // handle show through the other, and both name the same driver.
    const DKNetClient second = DKNetClient::client(Connection);
    first.setHostName("example.invalid/");
    first.setPort(8443);
    QCOMPARE(second.hostName(), QStringLiteral("example.invalid/"));
    QCOMPARE(second.port(), 8443);
    QCOMPARE(second.driver(), first.driver());
    QVERIFY(qobject_cast<DKNetMWDriver *>(second.driver()));
    QCOMPARE(second.connectionName(), QString(Connection));
    QCOMPARE(second.driverName(), QStringLiteral("DKNMWDriver"));
    QVERIFY(DKNetClient::contains(Connection));
    QCOMPARE(DKNetClient::connectionNames(), QStringList(Connection));
}

void tst_Registry::duplicateNameWithKeptCopy()
{
    MessageCapture messages;
    const DKNetClient kept = DKNetClient::addClient("DKNMWDriver", Connection);
    // Reusing the name while a handle is kept logs two warnings: first that the old client is
    // still in use, then that it was replaced.
    DKNetClient::addClient("DKNMWDriver", Connection);
    QCOMPARE(messages.warnings(),
             QStringList({"DKNConnectorPrivate::invalidateClient: client 'tst_connection' is "
                          "still in use, all actions will cease to work.",
                          "DKNConnectorPrivate::addClient: duplicate connection name "
                          "'tst_connection', old client removed."}));
    // The kept handle is now invalid with an empty name, and its copies fall back to the null
    // driver's failing calls and error text.
    QVERIFY(!kept.isValid());
    QVERIFY(kept.connectionName().isEmpty());
    DKNetClient stale = kept;
    QVERIFY(!stale.open());
    QCOMPARE(stale.lastError().text(), QStringLiteral("Driver not loaded - Driver not loaded"));
    // The name itself now maps to the new, valid client.
    QVERIFY(DKNetClient::client(Connection).isValid());
}

void tst_Registry::duplicateNameWithoutCopy()
{
    // Only the driver pointer is kept, not a handle, so replacing the client logs the duplicate
    // warning alone and deletes the old driver.
    QPointer<DKNetDriver> first = DKNetClient::addClient("DKNMWDriver", Connection).driver();
    MessageCapture messages;
    DKNetClient::addClient("DKNMWDriver", Connection);
    QCOMPARE(messages.warnings().size(), 1);
    QVERIFY(messages.warnings().first().startsWith("DKNConnectorPrivate::addClient: duplicate"));
    QVERIFY(first.isNull());
}

void tst_Registry::unknownDriverType()
{
    MessageCapture messages;
    // An unknown driver type logs the failure and the available drivers. The name is still
    // registered, but with an invalid handle on the null driver.
    const DKNetClient handle = DKNetClient::addClient("NoSuchDriver", Connection);
    QCOMPARE(messages.warnings().size(), 2);
    QCOMPARE(messages.warnings().at(0),
             QStringLiteral("DKNConnector: NoSuchDriver driver not loaded"));
    QVERIFY(messages.warnings().at(1).startsWith("DKNConnector: available drivers: DKNMWDriver"));
    QVERIFY(DKNetClient::contains(Connection));
    QVERIFY(!handle.isValid());
    QCOMPARE(handle.driver(), static_cast<DKNetDriver *>(DKNetNullDriver::instance()));
    QCOMPARE(DKNetClient::drivers().first(), QStringLiteral("DKNMWDriver"));
    DKNetClient copy = handle;
    QVERIFY(!copy.open());
    QCOMPARE(copy.lastError().message(), QStringLiteral("Driver not loaded"));
}

void tst_Registry::emptyRecordIgnoresSetters()
{
    // A default handle has no record, so setters are dropped, the port reads -1 and authentication
    // fails.
    DKNetClient empty;
    empty.setHostName("example.invalid/");
    empty.setUserName("someone");
    empty.setPort(1);
    QVERIFY(empty.hostName().isEmpty());
    QVERIFY(empty.userName().isEmpty());
    QCOMPARE(empty.port(), -1);
    QVERIFY(!empty.isValid());
    QVERIFY(!empty.authenticate("someone", "secret"));
    QVERIFY(DKNetClient().userName().isEmpty());
}

void tst_Registry::lookUpUnknownName()
{
    // Looking up an unknown name returns an invalid handle without contacting the service, even
    // when asked to authenticate.
    const DKNetClient handle = DKNetClient::client("nobody", true);
    QVERIFY(!handle.isValid());
    QVERIFY(m_service.server().requests().isEmpty());
}

void tst_Registry::lookUpAuthenticates()
{
    DKNetClient handle = DKNetClient::addClient("DKNMWDriver", Connection);
    handle.setHostName(m_service.hostName());
    handle.setPort(m_service.port());
    QVERIFY(handle.open());

    // Empty credentials are tried too, and the failure only logged.
    MessageCapture messages;
    // Lookup with the authenticate flag on an open, logged-off connection tries the stored
    // credentials even when they are empty. The failure sends an authenticate request with an
    // empty login and logs one warning, instead of failing the lookup.
    QVERIFY(!DKNetClient::client(Connection, true).isAuthenticated());
    QCOMPARE(m_service.server().commands(), QStringList({"open", "authenticate"}));
    QCOMPARE(m_service.server().requests().last().json.value("login").toString(), QString());
    QCOMPARE(messages.warnings().size(), 1);
    QVERIFY(messages.warnings().first().startsWith(
            "DKNetClientPrivate::client: unable to authenticate at server:"));

    // Once a user name and password are stored, the same lookup logs on.
    handle.setUserName(NetSimSample::Login);
    handle.setPassword(NetSimSample::Password);
    QVERIFY(DKNetClient::client(Connection, true).isAuthenticated());
    QCOMPARE(handle.driver()->currentUser().userName(), QString(NetSimSample::Login));
}

void tst_Registry::lookUpLeavesLoggedOnConnection()
{
    DKNetClient handle = DKNetClient::addClient("DKNMWDriver", Connection);
    handle.setHostName(m_service.hostName());
    handle.setPort(m_service.port());
    QVERIFY(handle.open());
    QVERIFY(handle.authenticate(NetSimSample::Login, NetSimSample::Password));
    QCOMPARE(handle.userName(), QString(NetSimSample::Login));
    // Authenticating keeps the user name on the handle but not the password.
    QVERIFY(handle.password().isEmpty());
    m_service.server().clearRequests();
    // A connection that is already logged on is returned as is, without any request to the
    // service.
    QVERIFY(DKNetClient::client(Connection, true).isAuthenticated());
    QVERIFY(m_service.server().requests().isEmpty());
}

void tst_Registry::removeInvalidatesHandles()
{
    const DKNetClient kept = DKNetClient::addClient("DKNMWDriver", Connection);
    MessageCapture messages;
    // Removing while a handle is kept logs one warning and invalidates the handle; removing the
    // missing name again is silent.
    DKNetClient::removeclient(Connection);
    QVERIFY(!DKNetClient::contains(Connection));
    QVERIFY(!kept.isValid());
    QCOMPARE(messages.warnings().size(), 1);
    DKNetClient::removeclient(Connection);
    QCOMPARE(messages.warnings().size(), 1);
}

void tst_Registry::connectionGoesWhileSigningOff_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("addedAgain");
    // Each action that makes an authenticated driver sign off is run twice: once with the
    // connection replaced and once with it removed while the sign-off is pending.
    for (const char *action : {"authenticate", "close", "open"}) {
        QTest::addRow("%s, added again", action) << QString(action) << true;
        QTest::addRow("%s, removed", action) << QString(action) << false;
    }
}

void tst_Registry::connectionGoesWhileSigningOff()
{
    QFETCH(QString, action);
    QFETCH(bool, addedAgain);
    DKNetClient handle = DKNetClient::addClient("DKNMWDriver", Connection);
    handle.setHostName(m_service.hostName());
    handle.setPort(m_service.port());
    QVERIFY(handle.open());
    QVERIFY(handle.authenticate(NetSimSample::Login, NetSimSample::Password));
    const QPointer<DKNetDriver> driver = handle.driver();

    // The service holds its answer to the sign-off; meanwhile the registry
    // deletes the driver that waits for it.
    m_service.server().clearRequests();
    // The service holds back its answer to signOff, leaving the driver waiting inside the action.
    m_service.server().setReply("signOff", NetSimResponse::fault(NetSimResponse::NoAnswer));
    // Context object for the connection, so the handler is disconnected when the test returns and
    // cannot touch later tests.
    QObject registry;
    connect(&m_service.server(), &NetSimServer::requestReceived, &registry,
            [addedAgain](const NetSimRequest &request) {
                if (request.command != QLatin1String("signOff"))
                    return;
                if (addedAgain)
                    DKNetClient::addClient("DKNMWDriver", Connection);
                else
                    DKNetClient::removeclient(Connection);
            });
    MessageCapture messages;
    // On this authenticated handle, each action sends only signOff, as the recorded commands show.
    // Authenticate and open must both return false once the driver is gone.
    if (action == "authenticate")
        QVERIFY(!handle.authenticate(NetSimSample::Login, NetSimSample::Password));
    else if (action == "close")
        handle.close();
    else
        QVERIFY(!handle.open());

    // Afterwards the driver is deleted and the handle is invalid and closed. The name exists only
    // if it was added again.
    QVERIFY(driver.isNull());
    QVERIFY(!handle.isValid());
    QVERIFY(!handle.isOpen());
    QCOMPARE(DKNetClient::contains(Connection), addedAgain);
    QCOMPARE(m_service.server().commands(), QStringList("signOff"));
}

void tst_Registry::cloneMakesFreshDriver()
{
    DKNetClient original = DKNetClient::addClient("DKNMWDriver", Connection);
    original.setHostName("example.invalid/");
    original.setUserName("user");
    original.setPassword("secret");
    original.setPort(7);
    original.setConnectOptions("a=1");
    // A clone gets its own new driver but copies host, user, password, port and connect options
    // under the new name.
    const DKNetClient clone = DKNetClient::cloneClient(original, "tst_clone");
    QVERIFY(clone.isValid());
    QVERIFY(clone.driver() != original.driver());
    QCOMPARE(clone.connectionName(), QStringLiteral("tst_clone"));
    QCOMPARE(clone.hostName(), original.hostName());
    QCOMPARE(clone.userName(), original.userName());
    QCOMPARE(clone.password(), original.password());
    QCOMPARE(clone.port(), 7);
    QCOMPARE(clone.connectOptions(), QStringLiteral("a=1"));
    // Cloning an invalid handle gives an invalid handle and registers nothing.
    QVERIFY(!DKNetClient::cloneClient(DKNetClient(), "tst_none").isValid());
    QVERIFY(!DKNetClient::contains("tst_none"));
}

void tst_Registry::registeredCreators()
{
    int alive = 0;
    // The registry takes the creator, and a handle made through it carries the creator's
    // DKNMWDriver type.
    DKNetClient::registerClientDriver("CountedDriver", new CountedCreator(&alive));
    QVERIFY(DKNetClient::isDriverAvailable("CountedDriver"));
    const DKNetClient handle = DKNetClient::addClient("CountedDriver", Connection);
    QVERIFY(handle.isValid());
    QVERIFY(qobject_cast<DKNetMWDriver *>(handle.driver()));

    // Registering under the same name deletes the previous creator, so the count stays 1.
    // Registering nullptr deletes it and makes the name unavailable.
    DKNetClient::registerClientDriver("CountedDriver", new CountedCreator(&alive));
    QCOMPARE(alive, 1);
    DKNetClient::registerClientDriver("CountedDriver", nullptr);
    QCOMPARE(alive, 0);
    QVERIFY(!DKNetClient::isDriverAvailable("CountedDriver"));
    // The built-in DKNMWDriver stays available even after nullptr is registered under its name.
    DKNetClient::registerClientDriver("DKNMWDriver", nullptr);
    QVERIFY(DKNetClient::isDriverAvailable("DKNMWDriver"));
}

void tst_Registry::lastDriverType()
{
    // With no stored entry, the given default type is returned; otherwise the driverType value
    // under dkNetClient/<connection name> wins. The entry is removed at the end so later runs
    // start clean.
    QSettings().remove("dkNetClient/dkn_default_connection");
    QCOMPARE(DKNetClient::lastDriverType("DKNMWDriver", DKNetClient::defaultConnection),
             QStringLiteral("DKNMWDriver"));
    QSettings().setValue("dkNetClient/dkn_default_connection/driverType", "Other");
    QCOMPARE(DKNetClient::lastDriverType("DKNMWDriver", DKNetClient::defaultConnection),
             QStringLiteral("Other"));
    QSettings().remove("dkNetClient/dkn_default_connection");
}

void tst_Registry::versionText()
{
    const DKNetClient handle
            = DKNetClient::addClient("DKNMWDriver", DKNetClient::defaultConnection);
    // The version text joins the client version with the driver name and the connection name.
    QCOMPARE(handle.version(), QStringLiteral("1.0.7 using DKNMWDriver(dkn_default_connection)"));
}

void tst_Registry::passwordIsNeverStored()
{
    // A distinctive password, so that searching the settings file and the captured log lines
    // cannot match by chance.
    const QString password = QStringLiteral("Unique#Password-4711");
    MessageCapture messages;
    DKNetClient handle = DKNetClient::addClient("DKNMWDriver", Connection);
    handle.setHostName(m_service.hostName());
    handle.setPort(m_service.port());
    QVERIFY(handle.open());
    QVERIFY(handle.createAccount("stored@example.com", password));
    handle.setUserName("stored@example.com");
    handle.setPassword(password);
    // The lookup logs on with the stored password. After signing off, a wrong password makes the
    // next lookup fail, which produces the single warning counted below.
    QVERIFY(DKNetClient::client(Connection, true).isAuthenticated());
    handle.signOff();
    handle.setPassword(password + "-wrong");
    QVERIFY(!DKNetClient::client(Connection, true).isAuthenticated());
    QCOMPARE(messages.warnings().size(), 1);

    QSettings settings;
    // sync() writes pending settings to disk, so the file read below holds everything stored so
    // far.
    settings.sync();
    QVERIFY(!readAll(settings.fileName()).contains(password.toUtf8()));
    QVERIFY(!messages.lines().join('\n').contains(password));
}

QTEST_MAIN(tst_Registry)

#include "tst_registry.moc"
