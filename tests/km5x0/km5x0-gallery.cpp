// Screenshots of the KM5x0 plug-in's settings, personalisation, unsupported-firmware and
// recovery pages and of its device window on simulated units, as the host shows them, and of
// the FBL 3.1 and 4.0 setup forms alone:
//   xvfb-run -a build/tests/km5x0-gallery [--language de] FOLDER
// For looking at the pages; the tests check their contents.
#include "galleryapplication.h"
#include "galleryshots.h"
#include "hostsettings.h"
#include "testpaths.h"

#include <forms/KM5x0FBLv3EasySetupWidget.h>
#include <forms/KM5x0FBLv4EasySetupWidget.h>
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

#include <QDeadlineTimer>
#include <QDir>
#include <QTabWidget>
#include <QTranslator>

namespace {

// The setup pages' window: the widest tab without a scroll bar.
const QSize SetupWindowSize(1250, 900);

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

// A setup form alone on a plain widget, its fonts raised as its page raises them, tab by tab.
template<class Ui>
bool saveFormTabs(const QSize &size, const QDir &folder, const QString &name,
                  const QString &suffix)
{
    QWidget page;
    Ui ui;
    ui.setupUi(&page);
    for (QWidget *widget : page.findChildren<QWidget *>()) {
        const QVariant increment = widget->property("fontPointSizeIncrement");
        if (increment.isValid()) {
            QFont font = widget->font();
            font.setPointSize(font.pointSize() + increment.toInt());
            widget->setFont(font);
        }
    }
    return saveTabs(&page, size, folder, name, suffix);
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
    if (!installGalleryCatalogue(pages, buildPath(QStringLiteral(KM5X0_CATALOGUE_PREFIX)),
                                 language))
        return 1;
    const QDir folder(args.first());
    QDir().mkpath(folder.path());
    const QString suffix = QLatin1Char('_') + language + QLatin1String(".png");
    initKM5x0Resources();

    bool forms = saveFormTabs<Ui_KM5x0FBLv3EasySetupWidget>(QSize(938, 1192), folder,
                                                            QStringLiteral("fbl31-form"), suffix);
    forms &= saveFormTabs<Ui_KM5x0FBLv4EasySetupWidget>(QSize(929, 1192), folder,
                                                        QStringLiteral("fbl40-form"), suffix);

    KM5x0Driver driver;
    bool saved = forms;
    saved &= saveShot(driver.configurationWidget(), QSize(768, 956),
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
    saved &= saveCustomPageShots(static_cast<KM5x0FBLMainView *>(custom->currentWidget()),
                                 QSize(1135, 900), folder, QStringLiteral("km5x0"), suffix);

    // Every tab of the setup pages, with the values of units set up away from the defaults.
    std::unique_ptr<SimulatedUnit> setup31Unit;
    auto setup31 = startGalleryUnit<KM5x0_FBL_v3, KM5x0_FBL_v3_MainView>(
            QStringLiteral("km5x0-fbl31-setup"), links, setup31Unit, testDriver);
    std::unique_ptr<SimulatedUnit> setup40Unit;
    auto setup40 = startGalleryUnit<KM5x0_FBL_v4, KM5x0_FBL_v4_MainView>(
            QStringLiteral("km5x0-fbl40-setup"), links, setup40Unit, testDriver);
    if (!setup31 || !readDone(setup31.get()) || !setup40 || !readDone(setup40.get()))
        return 1;
    saved &= saveTabs(setup31->currentWidget(), SetupWindowSize, folder,
                      QStringLiteral("km5x0-fbl31"), suffix);
    saved &= saveTabs(setup40->currentWidget(), SetupWindowSize, folder,
                      QStringLiteral("km5x0-fbl40"), suffix);
    return saved ? 0 : 1;
}
