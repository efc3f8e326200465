// Saves a screenshot of every tab of the FBL 4.1 and 4.2 setup pages, filled from simulated
// units, with one change pending so that its highlight shows:
//   xvfb-run -a build/tests/fbl4x-gallery [--language de] FOLDER
// For looking at the pages; the tests check their behaviour.
#include "galleryapplication.h"
#include "setupunit.h"

#include <QDir>
#include <QTabWidget>
#include <QTranslator>

namespace {

bool saveTabs(Generation generation, const QDir &folder, const QString &suffix)
{
    SetupUnit unit(generation);
    if (!unit.start())
        return false;
    unit.click("rbSetupSwashFrequ4");
    const QString prefix = generation == Generation::FBLv41 ? QStringLiteral("fbl41-tab")
                                                            : QStringLiteral("fbl42-tab");
    auto *tabs = unit.child<QTabWidget>("tabWidget");
    QWidget *page = unit.page();
    page->setParent(nullptr);
    page->resize(1116, 900);
    page->show();
    bool saved = true;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        saved &= page->grab().save(folder.filePath(QStringLiteral("%1%2%3")
                                                           .arg(prefix)
                                                           .arg(tab, 2, 10, QLatin1Char('0'))
                                                           .arg(suffix)));
    }
    page->hide();
    return saved;
}

} // namespace

int main(int argc, char *argv[])
{
    GalleryApplication app(argc, argv);
    const QDir folder(app.positionalArguments().value(0, QStringLiteral(".")));
    const bool german = app.arguments().contains(QStringLiteral("de"));
    QTranslator pages;
    if (german && pages.load(QStringLiteral(TYPLUS_PAGES_CATALOGUE_PREFIX "de")))
        QCoreApplication::installTranslator(&pages);
    const QString suffix = german ? QStringLiteral("-de.png") : QStringLiteral(".png");
    const bool saved = saveTabs(Generation::FBLv41, folder, suffix)
            && saveTabs(Generation::FBLv42, folder, suffix);
    return saved ? 0 : 1;
}
