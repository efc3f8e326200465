// Screenshots of the Tyrlin Plus plug-in's settings page, as the host shows it:
//   xvfb-run -a build/tests/typlus-settings-gallery [--language de] FOLDER
// For looking at the form; the tests check its contents.
#include "galleryapplication.h"
#include "hostsettings.h"
#include "loadeddriver.h"

#include <QDir>
#include <QTextStream>
#include <QTranslator>
#include <QWidget>

int main(int argc, char *argv[])
{
    GalleryApplication app(argc, argv);
    const QStringList args = app.positionalArguments();
    if (args.size() != 1) {
        QTextStream(stderr) << "usage: tyrlinplus-gallery [--language CODE] FOLDER\n";
        return 2;
    }
    LoadedDriver plugin;
    if (!plugin.load()) {
        QTextStream(stderr) << plugin.errorString() << '\n';
        return 1;
    }
    // The plug-in's catalogues in the language the gallery chose, as the host adds them.
    const QString language = settingValue(QStringLiteral("language")).toString();
    for (const QString &prefix : plugin.driver()->translatorFiles()) {
        auto *translator = new QTranslator(&app);
        if (translator->load(prefix + language))
            QCoreApplication::installTranslator(translator);
    }

    QWidget *page = plugin.driver()->configurationWidget();
    page->resize(768, 956);
    page->show();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const QString path
            = QDir(args.first()).filePath(QStringLiteral("driversettings_%1.png").arg(language));
    if (!page->grab().save(path))
        return 1;
    QTextStream(stdout) << path << '\n';
    return 0;
}
