#ifndef DKNETNULLDRIVER_H
#define DKNETNULLDRIVER_H

#include "dknetdriver.h"

// The inert driver of a connection whose driver could not be made: every
// command fails and the error stays "Driver not loaded".
class DKNETCLIENT_EXPORT DKNetNullDriver : public DKNetDriver
{
    Q_OBJECT

public:
    DKNetNullDriver();

    // The one instance every such connection shares.
    static DKNetNullDriver *instance();

    void version(int &major, int &minor, int &patch) const override;
    void close() override;
    bool open(const QString &hostName, int port, const QString &connectOptions) override;
    void serverVersion(int &major, int &minor, int &patch) const override;
    bool createAccount(const QString &login, const QString &password) override;
    bool recoverPassword(const QString &login) override;
    void signOff() override;
    bool authenticate(const QString &login, const QString &password) override;
    bool changePassword(const QString &currentPassword, const QString &newPassword) override;
    bool requestChangeLogin(const QString &newLogin, const QString &password) override;
    bool requestDeleteLogin() override;
    QList<DKNetDataDescriptor> getDataList(dkn::DataTypes dataTypes, dkn::DeviceType deviceType,
                                           const QString &deviceUid,
                                           dkn::ContentTypes contentTypes) override;
    bool getData(const DKNetDataDescriptor &descriptor, int deviceType, const QString &deviceUid,
                 QByteArray &data) override;

protected:
    void setLastError(const DKNetError &error) override;
};

#endif // DKNETNULLDRIVER_H
