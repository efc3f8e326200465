/*
 * Gives the driver base its shared state and default behaviour. The open and log-on flags, current
 * user, device types and last error live in a private record. Subclasses may extend that record by
 * passing their own through the protected constructor. Version texts are built from the pure
 * virtual version queries, the factory programming commands answer empty or false, and the
 * protected setters emit the change signals.
 */
#include "dknetdriver.h"

#include "dknetdriver_p.h"

#include <QCoreApplication>

namespace {
QString versionText(int major, int minor, int patch, const QString &descriptor)
{
    // E.g. 1, 4, 2 with descriptor "beta" gives "1.4.2 (beta)"; an empty descriptor leaves
    // "1.4.2".
    QString text = QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch);
    if (!descriptor.isEmpty())
        text += QLatin1String(" (") + descriptor + QLatin1Char(')');
    return text;
}
} // namespace

// Uses the base record; subclasses pass a derived one to the other constructor instead.
DKNetDriver::DKNetDriver(QObject *parent)
    : DKNetDriver(*new DKNetDriverPrivate, parent)
{ }

DKNetDriver::DKNetDriver(DKNetDriverPrivate &dd, QObject *parent)
    : QObject(parent)
    , d_ptr(&dd)
{
    // Lets Q_Q in the record reach this object.
    d_ptr->q_ptr = this;
}

DKNetDriver::~DKNetDriver() = default;

QString DKNetDriver::descriptor() const
{
    return QString();
}

QString DKNetDriver::versionString() const
{
    int major = 0, minor = 0, patch = 0;
    version(major, minor, patch);
    return versionText(major, minor, patch, descriptor());
}

bool DKNetDriver::isOpen() const
{
    Q_D(const DKNetDriver);
    return d->open;
}

bool DKNetDriver::isAuthenticated() const
{
    Q_D(const DKNetDriver);
    return d->authenticated;
}

QString DKNetDriver::serverVersionString() const
{
    // While closed, no server version is asked for.
    if (!isOpen())
        return QCoreApplication::translate("DKNetDriver", "Not Connected");
    int major = 0, minor = 0, patch = 0;
    serverVersion(major, minor, patch);
    return versionText(major, minor, patch, serverDescriptor());
}

QString DKNetDriver::serverDescriptor() const
{
    return QString();
}

QString DKNetDriver::serverMessage() const
{
    return QString();
}

const DKNetUser &DKNetDriver::currentUser() const
{
    Q_D(const DKNetDriver);
    return d->currentUser;
}

const DKNetDeviceTypeDict &DKNetDriver::constDeviceTypes() const
{
    Q_D(const DKNetDriver);
    return d->deviceTypes;
}

DknFpDataList DKNetDriver::getFPDataList(int)
{
    return DknFpDataList();
}

DknFpData DKNetDriver::getFPData(int)
{
    return DknFpData();
}

// These defaults fail without setting lastError().
bool DKNetDriver::createDevice(int, const QString &, int, int)
{
    return false;
}

bool DKNetDriver::createFpEvent(int &, int, int, const QString &)
{
    return false;
}

bool DKNetDriver::createIdtcResult(const IdtcResult &)
{
    return false;
}

bool DKNetDriver::deviceStatus(int, const QString &, dkn::DeviceStatus &)
{
    return false;
}

bool DKNetDriver::finalizeDevice(int, const QString &, int)
{
    return false;
}

DKNetError DKNetDriver::lastError() const
{
    Q_D(const DKNetDriver);
    return d->lastError;
}

void DKNetDriver::setOpen(bool open)
{
    Q_D(DKNetDriver);
    d->open = open;
    // Emits even when the state is unchanged.
    emit connectionStateChanged(open);
}

void DKNetDriver::clearUser()
{
    Q_D(DKNetDriver);
    // Leaves the authenticated flag and its signal untouched.
    d->currentUser.clear();
}

void DKNetDriver::setUser(const DKNetUser &user)
{
    Q_D(DKNetDriver);
    d->currentUser = user;
}

void DKNetDriver::setAuthenticated(bool authenticated)
{
    Q_D(DKNetDriver);
    if (d->authenticated == authenticated)
        return;
    d->authenticated = authenticated;
    emit authenticationChanged(authenticated);
}

DKNetDeviceTypeDict &DKNetDriver::deviceTypes()
{
    Q_D(DKNetDriver);
    return d->deviceTypes;
}

void DKNetDriver::clearLastError()
{
    Q_D(DKNetDriver);
    d->lastError = DKNetError();
}

void DKNetDriver::setLastError(const DKNetError &error)
{
    Q_D(DKNetDriver);
    d->lastError = error;
}
