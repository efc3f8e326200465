#ifndef DKNETMWDRIVER_H
#define DKNETMWDRIVER_H

#include "dknetdriver.h"

#include <QJsonDocument>

class DKNetMWDriverPrivate;

// The online-service driver: every operation is one JSON command posted over
// HTTPS to the service's versioned base URL. The server certificate must
// match one of the pinned SHA-256 digests besides passing the TLS checks.
class DKNETCLIENT_EXPORT DKNetMWDriver : public DKNetDriver
{
    Q_OBJECT

public:
    static constexpr int versionMajor = 1;
    static constexpr int versionMinor = 1;
    static constexpr int versionPatch = 0;
    static constexpr char description[] = "quenlor Network Middleware Driver";

    // Settings key (hexadecimal digests, one or a list) of the certificates
    // the driver accepts; read when the driver is made.
    static constexpr char pinnedDigestsKey[] = "dkNetClient/pinnedCertificateDigests";
    // Milliseconds a request may go without progress before it fails.
    static constexpr int defaultTransferTimeout = 30000;

    explicit DKNetMWDriver(QObject *parent = nullptr);
    ~DKNetMWDriver() override;

    void version(int &major, int &minor, int &patch) const override;
    QString descriptor() const override;
    void close() override;
    bool open(const QString &hostName, int port, const QString &connectOptions) override;
    void serverVersion(int &major, int &minor, int &patch) const override;
    QString serverDescriptor() const override;
    QString serverMessage() const override;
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

    // One command with a JSON reply.
    bool jsonExchange(const QJsonDocument &request, QJsonDocument &reply);
    // One command with a raw reply; false for an empty body.
    bool jsonDataRequest(const QJsonDocument &request, QByteArray &data);
    bool verifyServerVersion(int major, int minor, int patch);

    int transferTimeout() const;
    void setTransferTimeout(int milliseconds);

private:
    Q_DECLARE_PRIVATE(DKNetMWDriver)
};

#endif // DKNETMWDRIVER_H
