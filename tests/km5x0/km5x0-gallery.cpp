// Screenshots of the KM5x0 plug-in's settings, personalisation, unsupported-firmware and
// recovery pages and of its device window on simulated units, as the host shows them:
//   xvfb-run -a build/tests/km5x0-gallery [--language de] FOLDER
// For looking at the pages; the tests check their contents.
#include "galleryapplication.h"
#include "galleryshots.h"
#include "hostsettings.h"

#include <km5x0compatibility.h>
#include <km5x0compatibilityview.h>
#include <km5x0driver.h>
#include <km5x0fblmainviews.h>
#include <km5x0fblv3.h>
#include <km5x0fblv4.h>
#include <km5x0personalizeview.h>
#include <km5x0recovery.h>
#include <km5x0recoveryview.h>
#include <km5x0resources.h>

#include <QCheckBox>
#include <QDeadlineTimer>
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

// The device window once the first read is done.
bool readDone(RotavisDevice *device)
{
    const QDeadlineTimer deadline(20000);
    while (device->currentState() != RotavisDevice::Ready && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
    return device->currentState() == RotavisDevice::Ready;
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

    std::unique_ptr<SimulatedUnit> fbl31Unit;
    auto fbl31 = startGalleryUnit<KM5x0_FBL_v3, KM5x0_FBL_v3_MainView>(
            QStringLiteral("km5x0-fbl31"), links, fbl31Unit, testDriver);
    if (!fbl31 || !readDone(fbl31.get()))
        return 1;
    saved &= saveShot(fbl31->currentWidget(), QSize(1135, 736),
                      folder.filePath(QStringLiteral("fbl31-window") + suffix));

    // The custom pages in the window of a unit that holds their values.
    std::unique_ptr<SimulatedUnit> customUnit;
    auto custom = startGalleryUnit<KM5x0_FBL_v4, KM5x0_FBL_v4_MainView>(
            QStringLiteral("km5x0-fbl40-custom"), links, customUnit, testDriver);
    if (!custom || !readDone(custom.get()))
        return 1;
    auto *window = static_cast<KM5x0FBLMainView *>(custom->currentWidget());
    const struct
    {
        int subview;
        const char *name;
    } customPages[] = {{2, "km5x0-controlbehave"}, {3, "km5x0-zizezod"}, {1, "km5x0-swashmix"}};
    for (const auto &page : customPages) {
        window->switchSubview(page.subview);
        saved &= saveShot(window, QSize(1135, 900),
                          folder.filePath(QLatin1String(page.name) + suffix));
    }
    window->shownSubview()->findChild<QCheckBox *>(QStringLiteral("chkExpertSetting"))->click();
    saved &= saveShot(window, QSize(1135, 900),
                      folder.filePath(QStringLiteral("km5x0-swashmix-expert") + suffix));
    return saved ? 0 : 1;
}
