/*
 * Supplies a driver that does nothing: open and every account or data command return false or an
 * empty list, versions read as 0.0.0, and close and sign-off do nothing. One lazily built instance
 * is handed out through instance(). Its last error is set once in the constructor, and the
 * overridden setLastError discards any later error, so callers read "Driver not loaded".
 */
#include "dknetnulldriver.h"

namespace {
// Built on the first call to instance() and destroyed at program exit.
Q_GLOBAL_STATIC(DKNetNullDriver, sharedNullDriver)
}

DKNetNullDriver::DKNetNullDriver()
{
    const QString notLoaded = QStringLiteral("Driver not loaded");
    // The base class is called by name because this class's own setLastError override ignores its
    // argument.
    DKNetDriver::setLastError(DKNetError(notLoaded, notLoaded, DKNetError::ConnectionError, 0));
}

DKNetNullDriver *DKNetNullDriver::instance()
{
    return sharedNullDriver();
}

void DKNetNullDriver::version(int &major, int &minor, int &patch) const
{
    major = minor = patch = 0;
}

void DKNetNullDriver::close()
{ }

bool DKNetNullDriver::open(const QString &, int, const QString &)
{
    return false;
}

void DKNetNullDriver::serverVersion(int &major, int &minor, int &patch) const
{
    major = minor = patch = 0;
}

bool DKNetNullDriver::createAccount(const QString &, const QString &)
{
    return false;
}

bool DKNetNullDriver::recoverPassword(const QString &)
{
    return false;
}

void DKNetNullDriver::signOff()
{ }

bool DKNetNullDriver::authenticate(const QString &, const QString &)
{
    return false;
}

bool DKNetNullDriver::changePassword(const QString &, const QString &)
{
    return false;
}

bool DKNetNullDriver::requestChangeLogin(const QString &, const QString &)
{
    return false;
}

bool DKNetNullDriver::requestDeleteLogin()
{
    return false;
}

QList<DKNetDataDescriptor> DKNetNullDriver::getDataList(dkn::DataTypes, dkn::DeviceType,
                                                        const QString &, dkn::ContentTypes)
{
    return QList<DKNetDataDescriptor>();
}

bool DKNetNullDriver::getData(const DKNetDataDescriptor &, int, const QString &, QByteArray &)
{
    return false;
}

void DKNetNullDriver::setLastError(const DKNetError &)
{ }
