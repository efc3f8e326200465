// Screenshots of the host's dialogs, start page and main window, in English and German:
//   xvfb-run -a build/tests/host-gallery FOLDER
// For looking at the forms; the tests check their contents.
#include "aboutdialog.h"
#include "formcheck.h"
#include "hostresources.h"
#include "hostsettings.h"
#include "pluginconfigdialog.h"
#include "pluginmanager.h"
#include "preferencedialog.h"
#include "preferences.h"
#include "rotavis.h"
#include "testhome.h"
#include "testpaths.h"
#include "titlewidget.h"
#include "updatedialog.h"

#include <QApplication>
#include <QDir>
#include <QLayout>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTextStream>

#include <functional>

namespace {
// The main window with its start page: no device, the online service out of
// reach. The first show of the process ends in the log-on dialog, which
// reports the unreachable service in a box of its own; both are closed.
bool saveMainWindow(const QString &path)
{
    // Listens on a free local port and closes it again at once, so the address built from that
    // port has nothing listening and any connection to it fails.
    QTcpServer refused;
    refused.listen(QHostAddress::LocalHost);
    const QString unreachable = QStringLiteral("127.0.0.1:%1").arg(refused.serverPort());
    refused.close();
    // Both the link server and the online service are pointed at that closed port, so the window
    // comes up with the service out of reach.
    setSettingValue(QStringLiteral("linkServer/baseAddress"),
                    QLatin1String("http://") + unreachable + QLatin1String("/rotavis.php"));
    setSettingValue(QStringLiteral("onlineService/hostName"), unreachable);

    // Static, so it keeps its value across calls: the English run sees the first show and the
    // German run does not.
    static bool firstShow = true;
    // Counts the dialogs closed so far. On later shows it starts at 2, so no dialog is waited for
    // and the loop below is skipped.
    int closed = firstShow ? 0 : 2;
    std::function<void(QWidget *)> closeEach = [&](QWidget *dialog) {
        // On the first dialog, closed goes from 0 to 1, so the handler re-arms itself for the next
        // modal dialog. On the second, closed reaches 2 and it stops re-arming.
        if (++closed < 2)
            whenModalShown(closeEach);
        dialog->close();
    };
    if (firstShow)
        whenModalShown(closeEach);
    firstShow = false;
    Rotavis window;
    window.show();
    // Blocks until events arrive, then handles them, until both the log-on dialog and its box have
    // been closed.
    while (closed < 2)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return saveScreenshot(&window, path);
}

bool saveDriverSettings(const QString &path)
{
    Preferences preferences;
    // Loads the drivers from the test drivers folder under the build tree. The manager is started
    // before the dialog is built and stopped once the screenshot is taken.
    PluginManager manager(&preferences, nullptr, buildPath(QStringLiteral(HOST_TEST_DRIVERS)));
    manager.start();
    PluginConfigDialog dialog(&manager);
    const bool saved = saveScreenshot(&dialog, path);
    manager.stop(false);
    return saved;
}

bool saveAll(const QString &folder, const QString &language)
{
    // Gives file names such as "about_en.png" for language "en".
    const QString suffix = QLatin1Char('_') + language + QLatin1String(".png");
    // Every form is built after the language is set in main, so its texts come from that
    // language's catalogues.
    PreferenceDialog preferences;
    UpdateDialog update;
    update.setConnectionState(UpdateDialog::Online);
    update.setVersion(2, 2, 5);
    update.setLink(QStringLiteral("http://127.0.0.1/dl/rotavis.tar"));
    AboutDialog about;
    TitleWidget startPage;
    startPage.showConnectivityProblem();
    // 861 pixels wide, and 1032 high or whatever the layout needs at that width if more. For
    // example, a need of 1100 gives 1100.
    startPage.resize(861, qMax(1032, startPage.layout()->totalHeightForWidth(861)));
    // The && chain stops at the first screenshot that fails, so the later files are not written.
    return saveScreenshot(&preferences, folder + QLatin1String("/preferences") + suffix)
            && saveScreenshot(&update, folder + QLatin1String("/update") + suffix)
            && saveScreenshot(&about, folder + QLatin1String("/about") + suffix)
            && saveScreenshot(&startPage, folder + QLatin1String("/startpage") + suffix)
            && saveMainWindow(folder + QLatin1String("/mainwindow") + suffix)
            && saveDriverSettings(folder + QLatin1String("/driversettings") + suffix);
}
} // namespace

// Sets up the process as HOST_TEST_MAIN does: its own home folder, test-mode settings, one point
// per pixel, embedded fonts. Returns 2 on wrong usage, 1 if a screenshot fails, 0 otherwise.
int main(int argc, char *argv[])
{
    useOwnHomeFolder();
    QStandardPaths::setTestModeEnabled(true);
    useLayoutFontDpi();
    QCoreApplication::setOrganizationName(QStringLiteral("quenlor"));
    QCoreApplication::setApplicationName(QStringLiteral("Rotavis"));
    QApplication app(argc, argv);
    initHostResources();
    registerEmbeddedFonts();

    const QStringList args = app.arguments();
    // The program name counts as one argument, so exactly one folder must be given.
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: host-gallery FOLDER\n";
        return 2;
    }
    const QString folder = args.at(1);
    QDir().mkpath(folder);

    // Stays alive through both runs, so the installed catalogues remain in place while the forms
    // are built.
    Preferences language;
    language.addTranslatorFiles(hostTranslatorFilePrefixes());
    language.setLanguage(QStringLiteral("en"));
    if (!saveAll(folder, QStringLiteral("en")))
        return 1;
    language.setLanguage(QStringLiteral("de"));
    return saveAll(folder, QStringLiteral("de")) ? 0 : 1;
}
