// Screenshots of the host's dialogs and start page, in English and German:
//   xvfb-run -a build/tests/host-gallery FOLDER
// For looking at the forms; the tests check their contents.
#include "aboutdialog.h"
#include "hostresources.h"
#include "preferencedialog.h"
#include "preferences.h"
#include "testhome.h"
#include "titlewidget.h"
#include "updatedialog.h"

#include <QApplication>
#include <QDir>
#include <QLayout>
#include <QStandardPaths>
#include <QTextStream>

namespace {
bool save(QWidget *widget, const QString &path)
{
    widget->show();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return widget->grab().save(path);
}

bool saveAll(const QString &folder, const QString &language)
{
    const QString suffix = QLatin1Char('_') + language + QLatin1String(".png");
    PreferenceDialog preferences;
    UpdateDialog update;
    update.setConnectionState(UpdateDialog::Online);
    update.setVersion(2, 2, 5);
    update.setLink(QStringLiteral("http://127.0.0.1/dl/rotavis.tar"));
    AboutDialog about;
    TitleWidget startPage;
    startPage.showConnectivityProblem();
    startPage.resize(861, qMax(1032, startPage.layout()->totalHeightForWidth(861)));
    return save(&preferences, folder + QLatin1String("/preferences") + suffix)
            && save(&update, folder + QLatin1String("/update") + suffix)
            && save(&about, folder + QLatin1String("/about") + suffix)
            && save(&startPage, folder + QLatin1String("/startpage") + suffix);
}
} // namespace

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
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: host-gallery FOLDER\n";
        return 2;
    }
    const QString folder = args.at(1);
    QDir().mkpath(folder);

    Preferences language;
    language.addTranslatorFiles(hostTranslatorFilePrefixes());
    language.setLanguage(QStringLiteral("en"));
    if (!saveAll(folder, QStringLiteral("en")))
        return 1;
    language.setLanguage(QStringLiteral("de"));
    return saveAll(folder, QStringLiteral("de")) ? 0 : 1;
}
