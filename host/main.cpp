// The program's entry: the identity that fixes where the settings live, a
// splash screen while the fonts register, then the main window.
#include "hostresources.h"
#include "networkwarmup.h"
#include "rotavis.h"

#include <QApplication>
#include <QPixmap>
#include <QSplashScreen>

namespace {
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
    const NetworkWarmUp networkWarmUp;
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    initHostResources();

    QSplashScreen splash(QPixmap(QStringLiteral(":/Rotavis/Resources/png/large/rotavis_logo.png")));
    splash.show();
    showStep(splash, QCoreApplication::translate("QObject", "Loading fonts..."));
    registerEmbeddedFonts();
    showStep(splash, QCoreApplication::translate("QObject", "Starting Rotavis..."));

    Rotavis window;
    window.show();
    splash.finish(&window);
    return app.exec();
}
