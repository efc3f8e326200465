/*
 * Makes a throwaway self-signed TLS certificate and elliptic-curve key by running the openssl
 * tool, then loads both files back into Qt types. The same object then gives the certificate's
 * SHA-256 digest for pinning and can add the certificate to the process-wide default trust. Any
 * failure is kept as text in m_error, for errorString to report.
 */
#include "netsimcertificate.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSslConfiguration>

namespace {
const int OpensslTimeout = 30000;

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // An unreadable file gives an empty array, which makes the certificate or key null and so
    // trips the isNull check below.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

NetSimCertificate NetSimCertificate::generate(const QString &folder, const QString &name)
{
    NetSimCertificate result;
    const QDir dir(folder);
    const QString certificatePath = dir.filePath(name + QLatin1String(".pem"));
    const QString keyPath = dir.filePath(name + QLatin1String(".key"));

    QProcess openssl;
    // Merged channels let openssl's error text come out of readAll for the error message.
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                   QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-keyout"), keyPath, QStringLiteral("-out"), certificatePath,
                   QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=localhost"), QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=DNS:localhost,IP:127.0.0.1")});
    // A timeout, a crash or a non-zero exit all count as failure, and the result then keeps a null
    // certificate.
    if (!openssl.waitForFinished(OpensslTimeout) || openssl.exitStatus() != QProcess::NormalExit
        || openssl.exitCode() != 0) {
        result.m_error = QStringLiteral("openssl failed: ") + openssl.errorString()
                + QLatin1Char(' ') + QString::fromLocal8Bit(openssl.readAll());
        return result;
    }

    result.m_certificate = QSslCertificate(readFile(certificatePath), QSsl::Pem);
    result.m_key = QSslKey(readFile(keyPath), QSsl::Ec, QSsl::Pem);
    result.m_certificatePath = certificatePath;
    if (result.isNull())
        result.m_error = QStringLiteral("openssl wrote no usable certificate or key");
    return result;
}

QByteArray NetSimCertificate::sha256() const
{
    return m_certificate.digest(QCryptographicHash::Sha256);
}

void NetSimCertificate::trustInThisProcess() const
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    QList<QSslCertificate> authorities = configuration.caCertificates();
    // The check keeps repeated calls from adding the certificate twice.
    if (authorities.contains(m_certificate))
        return;
    authorities << m_certificate;
    configuration.setCaCertificates(authorities);
    // Only the default configuration changes, so only sockets that pick it up after this call
    // trust the certificate.
    QSslConfiguration::setDefaultConfiguration(configuration);
}
