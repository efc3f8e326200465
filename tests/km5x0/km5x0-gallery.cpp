// Screenshots of the KM5x0 plug-in's settings, personalisation, unsupported-firmware and
// recovery pages on simulated units, as the host shows them:
//   xvfb-run -a build/tests/km5x0-gallery [--language de] FOLDER
// For looking at the pages; the tests check their contents.
#include "galleryapplication.h"
#include "galleryshots.h"
#include "hostsettings.h"

#include <km5x0compatibility.h>
#include <km5x0compatibilityview.h>
#include <km5x0driver.h>
#include <km5x0personalizeview.h>
#include <km5x0recovery.h>
#include <km5x0recoveryview.h>
#include <km5x0resources.h>

#include <QDir>
#include <QTabWidget>
#include <QTranslator>

namespace {

// Each tab of the device's page: <folder>/<name>-tabNN<suffix>.
bool saveTabs(QWidget *page, const QSize &size, const QDir &folder, const QString &name,
              const QString &suffix)
{
    auto *tabs = page->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    bool saved = true;
    for (int index = 0; index < tabs->count(); ++index) {
        tabs->setCurrentIndex(index);
        saved &= saveShot(page, size,
                          folder.filePath(QStringLiteral("%1-tab%2").arg(name).arg(index, 2, 10,
                                                                                 QLatin1Char('0'))
                                          + suffix));
    }
    return saved;
}

} // namespace

int main(int argc, char *argv[])
{
    GalleryApplication app(argc, argv);
    const QStringList args = app.positionalArguments();
    if (args.size() != 1) {
        QTextStream(stderr) << "usage: km5x0-gallery [--language CODE] FOLDER\n";
        return 2;
    }
    const QString language = settingValue(QStringLiteral("language")).toString();
    QTranslator pages;
    if (!installGalleryCatalogue(pages, QStringLiteral(KM5X0_CATALOGUE_PREFIX), language))
        return 1;
    const QDir folder(args.first());
    QDir().mkpath(folder.path());
    const QString suffix = QLatin1Char('_') + language + QLatin1String(".png");
    initKM5x0Resources();

    KM5x0Driver driver;
    bool saved = saveShot(driver.configurationWidget(), QSize(768, 956),
                          folder.filePath(QStringLiteral("driversettings") + suffix));

    QTemporaryDir links;
    TestDriver testDriver(QStringLiteral("KM5x0"));
    std::unique_ptr<SimulatedUnit> unsupportedUnit;
    auto unsupported = startGalleryUnit<KM5x0Compatibility, KM5x0CompatibilityView>(
            QStringLiteral("km5x0-unsupported"), links, unsupportedUnit, testDriver);
    // The bootloader reports no serial number: the recovery device has no identifier.
    SimulatedUnit recoveryUnit(QStringLiteral("km5x0-bootloader"));
    if (!unsupported || !recoveryUnit.start(links.path(), QStringLiteral("km5x0-bootloader")))
        return 1;
    KM5x0Recovery recovery(&testDriver, recoveryUnit.portPath(), QString(), [](ZVDevice *device) {
        return new KM5x0RecoveryView(device, nullptr);
    });
    if (!qobject_cast<KM5x0RecoveryView *>(recovery.currentWidget()))
        return 1;
    saved &= saveTabs(unsupported->currentWidget(), QSize(977, 760), folder,
                      QStringLiteral("unsupported"), suffix);
    saved &= saveTabs(recovery.currentWidget(), QSize(905, 832), folder,
                      QStringLiteral("recovery"), suffix);
    KM5x0PersonalizeView personalize(unsupported.get(), nullptr);
    saved &= saveShot(&personalize, QSize(814, 600),
                      folder.filePath(QStringLiteral("personalize") + suffix));
    return saved ? 0 : 1;
}
