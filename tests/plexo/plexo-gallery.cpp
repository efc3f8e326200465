// Screenshots of the Plexo plug-in's five forms, in English and German:
//   xvfb-run -a build/tests/plexo-gallery FOLDER
// For looking at the forms; the tests check their contents.
#include "formcheck.h"
#include "hostresources.h"
#include "plexoerrorview.h"
#include "plexomainview.h"
#include "plexoprogressview.h"
#include "plexosuccessview.h"
#include "plexotestsupport.h"
#include "testhome.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTextStream>
#include <QTranslator>

namespace {

// Builds each of the five forms on a FakePlexo with fixed texts, then writes one PNG per form into
// the folder, named after the form and the language. The chain of && stops at the first screenshot
// that fails, so the forms after it are not written for that language.
bool saveAll(const QString &folder, const QString &language)
{
    // For language "de" the suffix is "_de.png", so the error form lands at FOLDER/error_de.png.
    const QString suffix = QLatin1Char('_') + language + QLatin1String(".png");
    FakePlexo device;
    // Fixed versions give both languages' screenshots the same device values.
    device.setHardwareVersion(7);
    device.setBootloaderVersion(3);
    PlexoMainView main(&device);
    PlexoErrorView error(&device);
    error.setHeader(QStringLiteral("Update failed"));
    error.setDescription(QStringLiteral(
            "The update did not finish successfully. Disconnect the device and try again.\n"
            "If this problem persists contact support."));
    PlexoSuccessView success(&device);
    success.setHeader(QStringLiteral("Update finished successfully"));
    success.setDescription(QStringLiteral("The update finished successfully. Rebooting device..."));
    PlexoProgressView progress(&device);
    progress.setHeader(QStringLiteral("Updating Device"));
    progress.setCurrentTask(QStringLiteral("Uploading firmware..."));
    progress.setDescription(QStringLiteral("Rotavis is uploading the new firmware."));
    progress.setProgress(40);
    // The settings form comes from a driver of its own rather than from the device. The driver
    // lives until the return, so the widget taken from it is still there when its screenshot is
    // made.
    PlexoDriver driver;
    QWidget *settings = driver.configurationWidget();
    return saveScreenshot(&main, folder + QLatin1String("/main") + suffix)
            && saveScreenshot(&error, folder + QLatin1String("/error") + suffix)
            && saveScreenshot(&success, folder + QLatin1String("/success") + suffix)
            && saveScreenshot(&progress, folder + QLatin1String("/progress") + suffix)
            && saveScreenshot(settings, folder + QLatin1String("/settings") + suffix);
}

} // namespace

int main(int argc, char *argv[])
{
    // These calls come before the QApplication is created. QStandardPaths test mode keeps the
    // writable locations apart from a user's real ones.
    useOwnHomeFolder();
    QStandardPaths::setTestModeEnabled(true);
    useLayoutFontDpi();
    QApplication app(argc, argv);
    initHostResources();
    registerEmbeddedFonts();

    const QStringList args = app.arguments();
    // Two arguments means the program name plus the folder. Exit code 2 is for wrong usage; 1 is
    // for a failed screenshot or a translation that does not load.
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: plexo-gallery FOLDER\n";
        return 2;
    }
    const QString folder = args.at(1);
    // mkpath also creates any missing parent folders.
    QDir().mkpath(folder);
    if (!saveAll(folder, QStringLiteral("en")))
        return 1;
    // The English shots are made before any translator is installed. saveAll then builds new forms
    // after installation, so the texts they translate through the translator come out in German.
    QTranslator german;
    if (!german.load(QStringLiteral(":/Plexo/translations/plexo_de.qm")))
        return 1;
    QCoreApplication::installTranslator(&german);
    return saveAll(folder, QStringLiteral("de")) ? 0 : 1;
}
