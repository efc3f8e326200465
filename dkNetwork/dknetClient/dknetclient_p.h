#ifndef DKNETCLIENT_P_H
#define DKNETCLIENT_P_H

#include "dknetclient.h"
#include "dknetnulldriver.h"

#include <QHash>
#include <QSharedData>

class DKNetClientPrivate : public QSharedData
{
public:
    DKNetClientPrivate() = default;
    DKNetClientPrivate(const DKNetClientPrivate &) = delete;
    ~DKNetClientPrivate() { releaseDriver(); }

    void init(const QString &driverType);
    // Takes the driver; a null pointer or the null driver leaves the null driver.
    void setDriver(DKNetDriver *newDriver);
    void disable();
    void releaseDriver();

    static DKNetClient client(const QString &name, bool authenticate);
    static void addClient(DKNetClient &handle, const QString &name);
    static void invalidateClient(DKNetClient &handle, const QString &name);
    static void cleanConnections();
    static QHash<QString, DKNetDriverCreatorBase *> &driverDict();
    // Settings key of the driver type last connected through the dialog.
    static QString driverTypeKey(const QString &connectionName);

    DKNetDriver *driver = DKNetNullDriver::instance();
    bool ownsDriver = false;
    QString userName;
    QString password;
    QString hostName;
    QString driverName;
    int port = -1;
    QString connectOptions;
    QString connectionName;
};

#endif // DKNETCLIENT_P_H
