/*
 * Declares the abstract driver for the online service. Connection, account, content listing and
 * download operations are pure virtual; the base class keeps the shared state and gives defaults
 * for the rest. Subclasses report state changes through the protected setters, which emit the two
 * signals, and record failures with setLastError().
 */
#ifndef DKNETDRIVER_H
#define DKNETDRIVER_H

#include "dkn.h"
#include "dknetclient_global.h"
#include "dknetdatadescriptor.h"
#include "dknetdevicetypedict.h"
#include "dkneterror.h"
#include "dknetuser.h"
#include "dknfpdata.h"

#include <QList>
#include <QObject>
#include <QScopedPointer>

#include <array>

class DKNetDriverPrivate;

// What every online-service driver offers. A driver keeps the open and
// log-on state, the logged-on user, the announced device types and the
// outcome of its last operation; commands report failure by their result and
// leave the reason in lastError().
class DKNETCLIENT_EXPORT DKNetDriver : public QObject
{
    Q_OBJECT

public:
    using IdtcResult = std::array<int, 42>;

    explicit DKNetDriver(QObject *parent = nullptr);
    ~DKNetDriver() override;

    // Fills in the driver's own version; versionString() builds "major.minor.patch" text from it
    // plus descriptor().
    virtual void version(int &major, int &minor, int &patch) const = 0;
    virtual QString descriptor() const;
    virtual QString versionString() const;
    virtual bool isOpen() const;
    virtual bool isAuthenticated() const;
    virtual void close() = 0;
    virtual bool open(const QString &hostName, int port, const QString &connectOptions) = 0;
    // serverVersionString() calls this only while isOpen() is true.
    virtual void serverVersion(int &major, int &minor, int &patch) const = 0;
    virtual QString serverVersionString() const;
    virtual QString serverDescriptor() const;
    virtual QString serverMessage() const;
    virtual const DKNetUser &currentUser() const;
    virtual const DKNetDeviceTypeDict &constDeviceTypes() const;
    virtual bool createAccount(const QString &login, const QString &password) = 0;
    virtual bool recoverPassword(const QString &login) = 0;
    virtual void signOff() = 0;
    virtual bool authenticate(const QString &login, const QString &password) = 0;
    virtual bool changePassword(const QString &currentPassword, const QString &newPassword) = 0;
    virtual bool requestChangeLogin(const QString &newLogin, const QString &password) = 0;
    virtual bool requestDeleteLogin() = 0;
    // Lists descriptors of the items that match the given data and content type flags for a device
    // type and device uid.
    virtual QList<DKNetDataDescriptor> getDataList(dkn::DataTypes dataTypes,
                                                   dkn::DeviceType deviceType,
                                                   const QString &deviceUid,
                                                   dkn::ContentTypes contentTypes)
            = 0;
    // Hands back the item's bytes through data; the result tells whether that succeeded.
    virtual bool getData(const DKNetDataDescriptor &descriptor, int deviceType,
                         const QString &deviceUid, QByteArray &data)
            = 0;

    // Factory programming; no driver of this library offers it.
    virtual DknFpDataList getFPDataList(int deviceTypeId);
    virtual DknFpData getFPData(int id);
    virtual bool createDevice(int deviceTypeId, const QString &deviceUid, int hardwareVersion,
                              int firmwareVersion);
    virtual bool createFpEvent(int &eventId, int deviceId, int fpDataId, const QString &message);
    // Takes exactly 42 values, as IdtcResult fixes.
    virtual bool createIdtcResult(const IdtcResult &values);
    virtual bool deviceStatus(int deviceTypeId, const QString &deviceUid,
                              dkn::DeviceStatus &status);
    virtual bool finalizeDevice(int deviceTypeId, const QString &deviceUid, int result);

    // Returned by value, so a later command does not change a copy taken earlier.
    DKNetError lastError() const;

signals:
    // Sent by setOpen() on every call, changed or not.
    void connectionStateChanged(bool open);
    // Sent by setAuthenticated() only when the flag really changes.
    void authenticationChanged(bool authenticated);

protected:
    // Always emits connectionStateChanged.
    virtual void setOpen(bool open);
    virtual void clearUser();
    virtual void setUser(const DKNetUser &user);
    // Emits authenticationChanged only when the flag changes.
    virtual void setAuthenticated(bool authenticated);
    // Gives subclasses write access; constDeviceTypes() gives the same dictionary read-only.
    virtual DKNetDeviceTypeDict &deviceTypes();
    virtual void clearLastError();
    virtual void setLastError(const DKNetError &error);

    // For subclasses that extend the private record; d_ptr takes ownership of dd.
    DKNetDriver(DKNetDriverPrivate &dd, QObject *parent);
    QScopedPointer<DKNetDriverPrivate> d_ptr;

private:
    Q_DECLARE_PRIVATE(DKNetDriver)
};

#endif // DKNETDRIVER_H
