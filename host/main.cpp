// The program's entry: the identity that fixes where the settings live, a
// splash screen while the fonts register, then the main window.
#include "hostresources.h"
#include "rotavis.h"
#include "startupsplash.h"
#include "startupwarmup.h"

#include <QApplication>
#include <QImageReader>
#include <QPixmap>
#include <QSplashScreen>

namespace {
// Read as PNG outright: detecting the format would first load every image
// plug-in, which the warm-up does off the main thread meanwhile.
QPixmap splashPicture()
{
    QImageReader reader(QStringLiteral(":/Rotavis/Resources/png/large/rotavis_logo.png"), "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

void showStep(QSplashScreen &splash, const QString &message)
{
    splash.showMessage(message, Qt::AlignLeft, Qt::black);
    QCoreApplication::processEvents();
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setOrganizationName(QStringLiteral("quenlor"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("quenlor.example"));
    QCoreApplication::setApplicationName(QStringLiteral("Rotavis"));
    useLayoutFontDpi();

    QApplication app(argc, argv);
    const StartupWarmUp warmUp;
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    initHostResources();

    QSplashScreen splash(splashPicture());
    splash.show();
    showStep(splash, QCoreApplication::translate("QObject", "Loading fonts..."));
    registerEmbeddedFonts();
    showStep(splash, QCoreApplication::translate("QObject", "Starting Rotavis..."));

    Rotavis window;
    showMainWindowAfterSplash(splash, window);
    return app.exec();
}
