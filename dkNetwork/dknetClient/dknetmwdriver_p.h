#ifndef DKNETMWDRIVER_P_H
#define DKNETMWDRIVER_P_H

#include "dknetdriver_p.h"
#include "dknetmwdriver.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QNetworkRequest>

#include <initializer_list>

class QNetworkAccessManager;
class QSslCertificate;

class DKNetMWDriverPrivate : public DKNetDriverPrivate
{
    Q_DECLARE_PUBLIC(DKNetMWDriver)
    Q_DECLARE_TR_FUNCTIONS(DKNetMWDriver)

public:
    // An error number the service's result code maps to.
    struct ResultError
    {
        int result;
        int number;
        const char *message;
    };

    DKNetMWDriverPrivate();

    bool isConnected() const { return open && manager; }
    bool isPinned(const QSslCertificate &certificate) const;
    void makeManager();
    void resetServerState();

    // Posts one command and waits for the whole reply; records transport errors.
    bool post(const QJsonDocument &request, QByteArray &body);
    QNetworkRequest networkRequest() const;

    // The frame of the commands that need an open connection.
    bool exchange(const QJsonObject &request, QJsonObject &reply);
    bool codedCommand(const QJsonObject &request, int unknownNumber,
                      std::initializer_list<ResultError> errors);

    void recordNotConnected();
    void record(const QString &message, const QString &detail, DKNetError::ErrorType type,
                int number = 0);

    QList<QByteArray> pinnedDigests;
    int serverMajor = 0;
    int serverMinor = 0;
    int serverPatch = 0;
    QString serverDescriptor;
    QString serverMessage;
    QNetworkAccessManager *manager = nullptr;
    QString baseUrl;
    int transferTimeout = DKNetMWDriver::defaultTransferTimeout;
};

#endif // DKNETMWDRIVER_P_H
