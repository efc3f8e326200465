#ifndef DKNETCLIENT_H
#define DKNETCLIENT_H

#include "dknetclient_global.h"
#include "dkneterror.h"

#include <QExplicitlySharedDataPointer>
#include <QStringList>

class DKNetClientPrivate;
class DKNetDriver;
class DKNetDriverCreatorBase;

// A handle on one named connection to the online service. Handles of one
// connection share its record without copying it: a setter on any handle
// changes what all of them see. The registry keeps the connections by name.
class DKNETCLIENT_EXPORT DKNetClient
{
public:
    static constexpr char defaultConnection[] = "dkn_default_connection";

    DKNetClient();
    // A connection of its own for that driver type; not registered.
    explicit DKNetClient(const QString &driverType);
    // A connection that owns the given driver; not registered.
    explicit DKNetClient(DKNetDriver *driver);
    DKNetClient(const DKNetClient &other);
    DKNetClient &operator=(const DKNetClient &other);
    ~DKNetClient();

    // The registry.
    static DKNetClient addClient(const QString &driverType, const QString &connectionName);
    static DKNetClient addClient(DKNetDriver *driver, const QString &connectionName);
    static DKNetClient cloneClient(const DKNetClient &other, const QString &connectionName);
    // Logs on with the stored credentials when asked and not logged on yet.
    static DKNetClient client(const QString &connectionName, bool authenticate = false);
    static void removeclient(const QString &connectionName);
    static bool contains(const QString &connectionName);
    static QStringList connectionNames();
    static QStringList drivers();
    static bool isDriverAvailable(const QString &driverName);
    // The registry takes the creator; a null creator only removes the old one.
    static void registerClientDriver(const QString &driverName, DKNetDriverCreatorBase *creator);
    static QString lastDriverType(const QString &defaultDriverType, const QString &connectionName);

    bool isValid() const;
    DKNetDriver *driver() const;
    QString driverName() const;
    QString connectionName() const;
    QString userName() const;
    // Kept in memory only.
    QString password() const;
    QString hostName() const;
    QString connectOptions() const;
    int port() const;

    void setUserName(const QString &userName);
    void setPassword(const QString &password);
    void setHostName(const QString &hostName);
    void setConnectOptions(const QString &options);
    void setPort(int port);

    bool open();
    void close();
    bool isOpen() const;
    bool isAuthenticated() const;
    bool authenticate();
    bool authenticate(const QString &userName, const QString &password);
    void signOff();
    bool createAccount(const QString &login, const QString &password);
    bool recoverPassword(const QString &login);
    bool changePassword(const QString &currentPassword, const QString &newPassword);
    bool requestChangeLogin(const QString &newLogin, const QString &password);
    bool requestDeleteLogin();
    DKNetError lastError() const;
    QString serverVersion() const;
    QString serverMessage() const;
    QString version() const;

    // Modal dialogs on this connection: logging on, and choosing its driver,
    // host and options.
    void showLoginDialog() const;
    void showConfigDialog() const;

private:
    friend class DKNetClientPrivate;
    QExplicitlySharedDataPointer<DKNetClientPrivate> d;
};

#endif // DKNETCLIENT_H
