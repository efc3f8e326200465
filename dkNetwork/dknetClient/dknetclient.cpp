/*
 * Manages named connections to the online service: each client is an explicitly shared handle to a
 * private record holding one driver. A process-wide dictionary, guarded by a read-write lock, maps
 * connection names to clients, and a separate registry maps driver names to creators. init picks
 * the built-in service driver by name, otherwise asks a registered creator, and otherwise falls
 * back to the shared null driver, which leaves the client invalid. Setters act only on valid
 * clients, while every network call is forwarded to the driver. Both registries are emptied by a
 * post routine registered on first use.
 */
#include "dknetclient.h"

#include "dknetclient_p.h"
#include "dknetdriverplugin.h"
#include "dknetmwdriver.h"
#include "dknetnulldriver.h"

#include <QCoreApplication>
#include <QHash>
#include <QReadWriteLock>
#include <QSettings>

#include <utility>

namespace {
const char ServiceDriverName[] = "DKNMWDriver";
const char ClientLibraryVersion[] = "1.0.7";
} // namespace

namespace {
struct SharedNullClient
{
    QExplicitlySharedDataPointer<DKNetClientPrivate> record{new DKNetClientPrivate};
};
Q_GLOBAL_STATIC(SharedNullClient, sharedNullClient)

struct DKNetClientDict
{
    QReadWriteLock lock;
    QHash<QString, DKNetClient> clients;
};
Q_GLOBAL_STATIC(DKNetClientDict, clientDict)

bool dknDriverDictInit = false;

// Runs at application shutdown: deletes the creators, then drops all connections, disabling any
// still held elsewhere. Resetting the flag lets a later use register the routine again.
void cleanDriverDict()
{
    auto &creators = DKNetClientPrivate::driverDict();
    qDeleteAll(creators);
    creators.clear();
    DKNetClientPrivate::cleanConnections();
    dknDriverDictInit = false;
}

// Connections go while the application object still exists.
void registerCleanup()
{
    if (dknDriverDictInit)
        return;
    dknDriverDictInit = true;
    qAddPostRoutine(cleanDriverDict);
}
} // namespace

void DKNetClientPrivate::init(const QString &driverType)
{
    // The name is recorded even when no driver is found, so driverName reports what was asked for.
    driverName = driverType;
    // A record that already owns a driver keeps it.
    if (ownsDriver)
        return;
    // The service driver is built in and needs no registered creator.
    if (driverType == QLatin1String(ServiceDriverName)) {
        setDriver(new DKNetMWDriver);
        return;
    }
    if (DKNetDriverCreatorBase *creator = driverDict().value(driverType)) {
        // A creator that returns null or the null driver leaves ownsDriver false, so the warnings
        // below still run.
        setDriver(creator->createObject());
        if (ownsDriver)
            return;
    }
    qWarning("DKNConnector: %s driver not loaded", driverType.toLatin1().constData());
    qWarning("DKNConnector: available drivers: %s",
             qPrintable(DKNetClient::drivers().join(QLatin1Char(' '))));
    if (!QCoreApplication::instance())
        qWarning("DKNConnector: an instance of QCoreApplication is required for loading driver "
                 "plugins");
}

void DKNetClientPrivate::setDriver(DKNetDriver *newDriver)
{
    // The old driver is released first. Only a non-null driver other than the shared null one
    // becomes owned; any other value installs the null driver, so driver is never null after this
    // call.
    releaseDriver();
    ownsDriver = newDriver && newDriver != DKNetNullDriver::instance();
    driver = ownsDriver ? newDriver : DKNetNullDriver::instance();
}

void DKNetClientPrivate::disable()
{
    setDriver(nullptr);
}

void DKNetClientPrivate::releaseDriver()
{
    // This leaves driver null. In this file only setDriver calls it, and setDriver assigns a
    // driver right afterwards.
    if (ownsDriver)
        delete driver;
    ownsDriver = false;
    driver = nullptr;
}

DKNetClient DKNetClientPrivate::client(const QString &name, bool authenticate)
{
    // The handle is copied under the read lock, so its reference keeps the record alive after
    // unlocking. Authentication then runs without holding the lock. An unknown name returns a
    // default client.
    DKNetClient handle;
    {
        QReadLocker locker(&clientDict()->lock);
        const auto it = clientDict()->clients.constFind(name);
        if (it != clientDict()->clients.constEnd())
            handle = it.value();
    }
    DKNetDriver *driver = handle.driver();
    // Only a valid client not yet authenticated is signed in, with its stored credentials. A
    // failure is only logged, and the handle is returned anyway.
    if (authenticate && handle.isValid() && !driver->isAuthenticated()
        && !driver->authenticate(handle.d->userName, handle.d->password))
        qWarning("DKNetClientPrivate::client: unable to authenticate at server: %s",
                 qPrintable(handle.lastError().text()));
    return handle;
}

void DKNetClientPrivate::addClient(DKNetClient &handle, const QString &name)
{
    registerCleanup();
    QWriteLocker locker(&clientDict()->lock);
    auto &clients = clientDict()->clients;
    // A duplicate name removes the old client first. If other handles still hold it, it is
    // disabled, so it cannot act under a name it no longer has.
    if (clients.contains(name)) {
        DKNetClient old = clients.take(name);
        invalidateClient(old, name);
        old = DKNetClient();
        qWarning("DKNConnectorPrivate::addClient: duplicate connection name '%s', old client "
                 "removed.",
                 name.toLocal8Bit().constData());
    }
    clients.insert(name, handle);
    // The name is set after insertion; the stored copy shares this record, so it carries the name
    // as well.
    handle.d->connectionName = name;
}

void DKNetClientPrivate::invalidateClient(DKNetClient &handle, const QString &name)
{
    // A count of 1 means the caller's copy is the last one, so nothing needs disabling. Above
    // that, the other holders keep the record but with the null driver.
    if (handle.d->ref.loadRelaxed() == 1)
        return;
    qWarning("DKNConnectorPrivate::invalidateClient: client '%s' is still in use, all actions "
             "will cease to work.",
             name.toLocal8Bit().constData());
    handle.d->disable();
    handle.d->connectionName.clear();
}

void DKNetClientPrivate::cleanConnections()
{
    QWriteLocker locker(&clientDict()->lock);
    // The dictionary is swapped for an empty one, and each old client is then invalidated from the
    // local copy while the lock is still held.
    auto clients = std::exchange(clientDict()->clients, {});
    for (auto it = clients.begin(); it != clients.end(); ++it)
        invalidateClient(it.value(), it.key());
}

QString DKNetClientPrivate::driverTypeKey(const QString &connectionName)
{
    // Example: connection "main" gives "dkNetClient/main/driverType".
    return QLatin1String("dkNetClient/") + connectionName + QLatin1String("/driverType");
}

QHash<QString, DKNetDriverCreatorBase *> &DKNetClientPrivate::driverDict()
{
    // A function-local static exists before any registration, and each access makes sure the
    // cleanup routine is registered.
    static QHash<QString, DKNetDriverCreatorBase *> creators;
    registerCleanup();
    return creators;
}

DKNetClient::DKNetClient()
    : d(sharedNullClient()->record)
{ }

DKNetClient::DKNetClient(const QString &driverType)
    : d(new DKNetClientPrivate)
{
    d->init(driverType);
}

DKNetClient::DKNetClient(DKNetDriver *driver)
    : d(new DKNetClientPrivate)
{
    d->setDriver(driver);
}

DKNetClient::DKNetClient(const DKNetClient &other) = default;
DKNetClient &DKNetClient::operator=(const DKNetClient &other) = default;
DKNetClient::~DKNetClient() = default;

DKNetClient DKNetClient::addClient(const QString &driverType, const QString &connectionName)
{
    DKNetClient handle(driverType);
    DKNetClientPrivate::addClient(handle, connectionName);
    return handle;
}

DKNetClient DKNetClient::addClient(DKNetDriver *driver, const QString &connectionName)
{
    DKNetClient handle(driver);
    DKNetClientPrivate::addClient(handle, connectionName);
    return handle;
}

DKNetClient DKNetClient::cloneClient(const DKNetClient &other, const QString &connectionName)
{
    if (!other.isValid())
        return DKNetClient();
    // The clone gets a new driver of the same type plus copies of the credentials and connection
    // settings, but none of the state held inside the other client's driver.
    DKNetClient handle(other.driverName());
    handle.d->userName = other.d->userName;
    handle.d->password = other.d->password;
    handle.d->hostName = other.d->hostName;
    handle.d->port = other.d->port;
    handle.d->connectOptions = other.d->connectOptions;
    DKNetClientPrivate::addClient(handle, connectionName);
    return handle;
}

DKNetClient DKNetClient::client(const QString &connectionName, bool authenticate)
{
    return DKNetClientPrivate::client(connectionName, authenticate);
}

void DKNetClient::removeclient(const QString &connectionName)
{
    QWriteLocker locker(&clientDict()->lock);
    auto &clients = clientDict()->clients;
    if (!clients.contains(connectionName))
        return;
    // The removed client is disabled only if another handle still holds it.
    DKNetClient old = clients.take(connectionName);
    DKNetClientPrivate::invalidateClient(old, connectionName);
}

bool DKNetClient::contains(const QString &connectionName)
{
    QReadLocker locker(&clientDict()->lock);
    return clientDict()->clients.contains(connectionName);
}

QStringList DKNetClient::connectionNames()
{
    QReadLocker locker(&clientDict()->lock);
    return clientDict()->clients.keys();
}

QStringList DKNetClient::drivers()
{
    // The service driver always comes first. Registered names follow in hash order, without
    // repeats.
    QStringList names{QLatin1String(ServiceDriverName)};
    const auto &creators = DKNetClientPrivate::driverDict();
    for (auto it = creators.constBegin(); it != creators.constEnd(); ++it) {
        if (!names.contains(it.key()))
            names << it.key();
    }
    return names;
}

bool DKNetClient::isDriverAvailable(const QString &driverName)
{
    return drivers().contains(driverName);
}

void DKNetClient::registerClientDriver(const QString &driverName, DKNetDriverCreatorBase *creator)
{
    auto &creators = DKNetClientPrivate::driverDict();
    // Any earlier creator under this name is deleted, and passing null only unregisters it. The
    // registry owns the creators from then on and deletes them at cleanup.
    delete creators.take(driverName);
    if (creator)
        creators.insert(driverName, creator);
}

QString DKNetClient::lastDriverType(const QString &defaultDriverType, const QString &connectionName)
{
    // Reads the driver type stored for this connection in the application's default settings,
    // falling back to the given type.
    return QSettings()
            .value(DKNetClientPrivate::driverTypeKey(connectionName), defaultDriverType)
            .toString();
}

bool DKNetClient::isValid() const
{
    // A client is valid when its record owns a real driver, which rules out the null driver and
    // disabled clients.
    return d->ownsDriver;
}

DKNetDriver *DKNetClient::driver() const
{
    return d->driver;
}

QString DKNetClient::driverName() const
{
    return d->driverName;
}

QString DKNetClient::connectionName() const
{
    return d->connectionName;
}

QString DKNetClient::userName() const
{
    return d->userName;
}

QString DKNetClient::password() const
{
    return d->password;
}

QString DKNetClient::hostName() const
{
    return d->hostName;
}

QString DKNetClient::connectOptions() const
{
    return d->connectOptions;
}

int DKNetClient::port() const
{
    return d->port;
}

void DKNetClient::setUserName(const QString &userName)
{
    // Like the other setters, this is ignored on an invalid client, whose fields stay as they
    // were.
    if (isValid())
        d->userName = userName;
}

void DKNetClient::setPassword(const QString &password)
{
    if (isValid())
        d->password = password;
}

void DKNetClient::setHostName(const QString &hostName)
{
    if (isValid())
        d->hostName = hostName;
}

void DKNetClient::setConnectOptions(const QString &options)
{
    if (isValid())
        d->connectOptions = options;
}

void DKNetClient::setPort(int port)
{
    if (isValid())
        d->port = port;
}

bool DKNetClient::open()
{
    // For a client whose driver could not be created, this and every other forwarding call reach
    // the null driver.
    return d->driver->open(d->hostName, d->port, d->connectOptions);
}

void DKNetClient::close()
{
    d->driver->close();
}

bool DKNetClient::isOpen() const
{
    return d->driver->isOpen();
}

bool DKNetClient::isAuthenticated() const
{
    return d->driver->isAuthenticated();
}

bool DKNetClient::authenticate()
{
    return d->driver->authenticate(d->userName, d->password);
}

bool DKNetClient::authenticate(const QString &userName, const QString &password)
{
    // The user name is stored only on a valid client, and the password is never stored, but the
    // driver receives both arguments either way.
    setUserName(userName);
    return d->driver->authenticate(userName, password);
}

void DKNetClient::signOff()
{
    d->driver->signOff();
}

bool DKNetClient::createAccount(const QString &login, const QString &password)
{
    return d->driver->createAccount(login, password);
}

bool DKNetClient::recoverPassword(const QString &login)
{
    return d->driver->recoverPassword(login);
}

bool DKNetClient::changePassword(const QString &currentPassword, const QString &newPassword)
{
    return d->driver->changePassword(currentPassword, newPassword);
}

bool DKNetClient::requestChangeLogin(const QString &newLogin, const QString &password)
{
    return d->driver->requestChangeLogin(newLogin, password);
}

bool DKNetClient::requestDeleteLogin()
{
    return d->driver->requestDeleteLogin();
}

DKNetError DKNetClient::lastError() const
{
    return d->driver->lastError();
}

QString DKNetClient::serverVersion() const
{
    return d->driver->serverVersionString();
}

QString DKNetClient::serverMessage() const
{
    return d->driver->serverMessage();
}

QString DKNetClient::version() const
{
    // Example: the service driver on connection "main" gives "1.0.7 using DKNMWDriver(main)".
    return QCoreApplication::translate("QObject", "%1 using %2(%3)")
            .arg(QLatin1String(ClientLibraryVersion), d->driverName, d->connectionName);
}
