#ifndef NETSIMCERTIFICATE_H
#define NETSIMCERTIFICATE_H

#include <QByteArray>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>

// A self-signed server certificate for "localhost" and 127.0.0.1, made by the
// openssl command-line tool at run time; nothing of it is kept in the sources.
class NetSimCertificate
{
public:
    // Writes <name>.pem and <name>.key into the folder. A null certificate on
    // failure, with the reason in errorString().
    static NetSimCertificate generate(const QString &folder,
                                      const QString &name = QStringLiteral("netsim"));

    bool isNull() const { return m_certificate.isNull() || m_key.isNull(); }
    QString errorString() const { return m_error; }
    QSslCertificate certificate() const { return m_certificate; }
    QSslKey privateKey() const { return m_key; }
    QString certificatePath() const { return m_certificatePath; }
    // SHA-256 over the DER form, as a client pins it.
    QByteArray sha256() const;

    // Adds the certificate to this process's trusted authorities, so that TLS
    // checks stay on and still accept the local service.
    void trustInThisProcess() const;

private:
    QSslCertificate m_certificate;
    QSslKey m_key;
    QString m_certificatePath;
    QString m_error;
};

#endif // NETSIMCERTIFICATE_H
