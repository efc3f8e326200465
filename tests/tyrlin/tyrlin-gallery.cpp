// Screenshots of the Tyrlin plug-in's settings, personalisation, unsupported-firmware and
// recovery pages and of its device window and custom pages on simulated units, as the host
// shows them:
//   xvfb-run -a build/tests/tyrlin-gallery [--language de] FOLDER
// For looking at the pages; the tests check their contents.
#include "galleryapplication.h"
#include "galleryshots.h"
#include "hostsettings.h"
#include "testpaths.h"

#include <tycompatibility.h>
#include <tycompatibilityview.h>
#include <typersonalizeview.h>
#include <tyrecovery.h>
#include <tyrecoveryview.h>
#include <tyrlindriver.h>
#include <tyrlinresources.h>
#include <tyv3device.h>
#include <tyv3mainview.h>

#include <QDir>
#include <QTranslator>

int main(int argc, char *argv[])
{
    GalleryApplication app(argc, argv);
    const QStringList args = app.positionalArguments();
    if (args.size() != 1) {
        QTextStream(stderr) << "usage: tyrlin-gallery [--language CODE] FOLDER\n";
        return 2;
    }
    const QString language = settingValue(QStringLiteral("language")).toString();
    QTranslator pages;
    if (!installGalleryCatalogue(pages, buildPath(QStringLiteral(TYRLIN_CATALOGUE_PREFIX)),
                                 language))
        return 1;
    const QDir folder(args.first());
    QDir().mkpath(folder.path());
    const QString suffix = QLatin1Char('_') + language + QLatin1String(".png");
    initTyrlinResources();

    TyrlinDriver driver;
    bool saved = saveShot(driver.configurationWidget(), QSize(768, 956),
                          folder.filePath(QStringLiteral("driversettings") + suffix));

    QTemporaryDir links;
    TestDriver testDriver(QStringLiteral("Tyrlin"));
    std::unique_ptr<SimulatedUnit> unsupportedUnit;
    auto unsupported = startGalleryUnit<TYCompatibilityV2, TYCompatibilityView>(
            QStringLiteral("tyrlin-gen2"), links, unsupportedUnit, testDriver);
    // The bootloader reports no serial number: the recovery device has no identifier.
    SimulatedUnit recoveryUnit(QStringLiteral("tyrlin-bootloader"));
    if (!unsupported || !recoveryUnit.start(links.path(), QStringLiteral("tyrlin-bootloader")))
        return 1;
    TYRecovery recovery(&testDriver, recoveryUnit.portPath(), QString(), [](ZVDevice *device) {
        return new TYRecoveryView(device, nullptr);
    });
    if (!qobject_cast<TYRecoveryView *>(recovery.currentWidget()))
        return 1;
    saved &= saveShotOfEveryTab(unsupported->currentWidget(), QSize(931, 760), folder,
                                QStringLiteral("unsupported"), suffix);
    saved &= saveShotOfEveryTab(recovery.currentWidget(), QSize(690, 832), folder,
                                QStringLiteral("recovery"), suffix);
    TYPersonalizeView personalize(unsupported.get(), nullptr);
    saved &= saveShot(&personalize, QSize(814, 600),
                      folder.filePath(QStringLiteral("personalize") + suffix));

    // Firmware 3.0.11: the window asks for an update.
    std::unique_ptr<SimulatedUnit> fbl30Unit;
    auto fbl30 = startGalleryUnit<TYv3Device, TYv3MainView>(QStringLiteral("tyrlin-fbl30"), links,
                                                           fbl30Unit, testDriver);
    if (!fbl30 || !galleryReadDone(fbl30.get()))
        return 1;
    saved &= saveShot(fbl30->currentWidget(), QSize(1144, 736),
                      folder.filePath(QStringLiteral("fbl30-window") + suffix));

    // The setup page of a unit set up away from the defaults, every tab in its window.
    std::unique_ptr<SimulatedUnit> setupUnit;
    auto setup = startGalleryUnit<TYv3Device, TYv3MainView>(
            QStringLiteral("tyrlin-fbl30-setup"), links, setupUnit, testDriver);
    if (!setup || !galleryReadDone(setup.get()))
        return 1;
    saved &= saveShotOfEveryTab(setup->currentWidget(), QSize(1250, 900), folder,
                                QStringLiteral("tyrlin-fbl30"), suffix);

    // The custom pages in the window of a unit that holds their values.
    std::unique_ptr<SimulatedUnit> customUnit;
    auto custom = startGalleryUnit<TYv3Device, TYv3MainView>(
            QStringLiteral("tyrlin-fbl30-custom"), links, customUnit, testDriver);
    if (!custom || !galleryReadDone(custom.get()))
        return 1;
    saved &= saveCustomPageShots(static_cast<TYv3MainView *>(custom->currentWidget()),
                                 QSize(1144, 900), folder, QStringLiteral("tyrlin"), suffix);
    return saved ? 0 : 1;
}
