// The local online service as a program, for people and scripts:
//   netsim [--https-port N] [--http-port N] [--certificate-dir DIR]
// It prints its ports, the certificate file to trust and the digest to pin,
// then serves until it is stopped.
#include "netsimserver.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTextStream>

// Options are parsed before the certificate is created or any port opened, so help output exits
// without side effects.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("netsim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local online service on loopback."));
    parser.addHelpOption();
    // The default of 0 asks for any free port; the port actually bound is printed later.
    const QCommandLineOption httpsPort(QStringLiteral("https-port"),
                                       QStringLiteral("Port of the service (0: any free)."),
                                       QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption httpPort(QStringLiteral("http-port"),
                                      QStringLiteral("Port of the version query (0: any free)."),
                                      QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption certificateDir(
            QStringLiteral("certificate-dir"),
            QStringLiteral("Folder for the generated certificate (default: a temporary one)."),
            QStringLiteral("dir"));
    parser.addOptions({httpsPort, httpPort, certificateDir});
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    // Created in main so the temporary folder stays alive until exec returns; it is only used when
    // no folder is given.
    QTemporaryDir temporary;
    const QString folder
            = parser.isSet(certificateDir) ? parser.value(certificateDir) : temporary.path();
    const NetSimCertificate certificate = NetSimCertificate::generate(folder);

    NetSimServer server;
    // Text that is not a number converts to 0, the same as leaving the option out.
    if (!server.start(certificate, quint16(parser.value(httpsPort).toUInt()),
                      quint16(parser.value(httpPort).toUInt()))) {
        err << "netsim: " << server.errorString() << '\n';
        return 1;
    }
    // Prints the ports the server actually bound, so a caller that passed 0 learns which ones were
    // picked.
    out << "https port: " << server.httpsPort() << '\n'
        << "http port: " << server.httpPort() << '\n'
        << "certificate: " << certificate.certificatePath() << '\n'
        << "sha256: " << certificate.sha256().toHex() << '\n';
    // Flushed explicitly, because exec does not return until the service is stopped and the
    // buffered lines would otherwise stay unseen.
    out.flush();
    return app.exec();
}
