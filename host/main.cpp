// Starts the host: for now the start page alone in a window.
#include "hostresources.h"
#include "preferences.h"
#include "titlewidget.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QCoreApplication::setOrganizationName(QStringLiteral("quenlor"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("quenlor.example"));
    QCoreApplication::setApplicationName(QStringLiteral("Rotavis"));
    useLayoutFontDpi();

    QApplication app(argc, argv);
    initHostResources();
    registerEmbeddedFonts();

    Preferences preferences;
    preferences.addTranslatorFiles(hostTranslatorFilePrefixes());
    preferences.reloadTranslators();

    TitleWidget startPage;
    startPage.setWindowTitle(QStringLiteral("Rotavis"));
    startPage.show();
    return app.exec();
}
