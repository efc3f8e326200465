#include "dknetdriver.h"

#include <QCoreApplication>

class DKNetDriverPrivate
{
public:
    bool open = false;
    DKNetUser currentUser;
    bool authenticated = false;
    DKNetDeviceTypeDict deviceTypes;
    DKNetError lastError;
};

namespace {
QString versionText(int major, int minor, int patch, const QString &descriptor)
{
    QString text = QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch);
    if (!descriptor.isEmpty())
        text += QLatin1String(" (") + descriptor + QLatin1Char(')');
    return text;
}
} // namespace

DKNetDriver::DKNetDriver(QObject *parent)
    : QObject(parent)
    , d(new DKNetDriverPrivate)
{ }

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
    return d->open;
}

bool DKNetDriver::isAuthenticated() const
{
    return d->authenticated;
}

QString DKNetDriver::serverVersionString() const
{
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
    return d->currentUser;
}

const DKNetDeviceTypeDict &DKNetDriver::constDeviceTypes() const
{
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
    return d->lastError;
}

void DKNetDriver::setOpen(bool open)
{
    d->open = open;
    emit connectionStateChanged(open);
}

void DKNetDriver::clearUser()
{
    d->currentUser.clear();
}

void DKNetDriver::setUser(const DKNetUser &user)
{
    d->currentUser = user;
}

void DKNetDriver::setAuthenticated(bool authenticated)
{
    if (d->authenticated == authenticated)
        return;
    d->authenticated = authenticated;
    emit authenticationChanged(authenticated);
}

DKNetDeviceTypeDict &DKNetDriver::deviceTypes()
{
    return d->deviceTypes;
}

void DKNetDriver::clearLastError()
{
    d->lastError = DKNetError();
}

void DKNetDriver::setLastError(const DKNetError &error)
{
    d->lastError = error;
}
