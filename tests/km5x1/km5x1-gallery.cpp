// Screenshots of the KM5x1 plug-in's settings, personalisation, unsupported-firmware and
// recovery pages on simulated units, as the host shows them, and of every tab of the FBL 5.0
// setup form against the local online service:
//   xvfb-run -a build/tests/km5x1-gallery [--language de] FOLDER
// For looking at the pages; the tests check their contents.
#include "galleryapplication.h"
#include "hostsettings.h"
#include "servicefixture.h"
#include "testdriver.h"

#include <cortexserial.h>
#include <forms/KM5x1FBLv50EasySetupWidget.h>
#include <km5x1compatibility.h>
#include <km5x1compatibilityview.h>
#include <km5x1driver.h>
#include <km5x1personalizeview.h>
#include <km5x1recovery.h>
#include <km5x1recoveryview.h>
#include <km5x1resources.h>
#include <simprofileloader.h>
#include <simulatedunit.h>
#include <zvfontincrements.h>

#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTranslator>

#include <memory>

namespace {

bool save(QWidget *page, const QSize &size, const QString &path)
{
    page->resize(size);
    page->show();
    QCoreApplication::processEvents();
    const bool saved = page->grab().save(path);
    page->hide();
    QTextStream(stdout) << path << '\n';
    return saved;
}

// A simulated unit of the kind on a line in folder, and the device the driver would make for
// it, showing its page.
template<class Device, class Page>
std::unique_ptr<Device> startUnit(const QString &kind, const QTemporaryDir &folder,
                                  std::unique_ptr<SimulatedUnit> &unit, TestDriver &driver)
{
    const SimProfile profile = SimProfileLoader::load(kind);
    unit = std::make_unique<SimulatedUnit>(profile);
    if (!unit->start(folder.path(), kind))
        return nullptr;
    const QString identifier
            = CortexSerial::fromData(profile.serial).toString(CortexSerial::UniqueIdentifier);
    return std::make_unique<Device>(&driver, unit->portPath(), identifier,
                                    [](ZVDevice *device) { return new Page(device, nullptr); });
}

// The FBL 5.0 form on a plain widget of its own width, its fonts raised as its page raises
// them: <folder>/km5x1-fbl50-form-tabNN<suffix>.
bool saveFormTabs(const QDir &folder, const QString &suffix)
{
    QWidget page;
    Ui_KM5x1FBLv50EasySetupWidget ui;
    ui.setupUi(&page);
    zvRaiseFontPointSizes(&page);
    page.show();

    bool saved = true;
    for (int index = 0; index < ui.tabWidget->count(); ++index) {
        ui.tabWidget->setCurrentIndex(index);
        QCoreApplication::processEvents();
        const QString path = folder.filePath(
                QStringLiteral("km5x1-fbl50-form-tab%1").arg(index, 2, 10, QLatin1Char('0'))
                + suffix);
        saved &= page.grab().save(path);
        QTextStream(stdout) << path << '\n';
    }
    return saved;
}

} // namespace

int main(int argc, char *argv[])
{
    GalleryApplication app(argc, argv);
    const QStringList args = app.positionalArguments();
    if (args.size() != 1) {
        QTextStream(stderr) << "usage: km5x1-gallery [--language CODE] FOLDER\n";
        return 2;
    }
    const QString language = settingValue(QStringLiteral("language")).toString();
    QTranslator pages;
    if (pages.load(QStringLiteral(KM5X1_CATALOGUE_PREFIX) + language)) {
        QCoreApplication::installTranslator(&pages);
    } else if (language != QLatin1String("en")) {
        // English is the source language; any other without its catalogue would pass unseen.
        QTextStream(stderr) << "no KM5x1 catalogue for " << language << '\n';
        return 1;
    }
    const QDir folder(args.first());
    QDir().mkpath(folder.path());
    const QString suffix = QLatin1Char('_') + language + QLatin1String(".png");
    initKM5x1Resources();

    KM5x1Driver driver;
    bool saved = save(driver.configurationWidget(), QSize(768, 956),
                      folder.filePath(QStringLiteral("driversettings") + suffix));

    QTemporaryDir links;
    TestDriver testDriver(QStringLiteral("KM5x1"));
    std::unique_ptr<SimulatedUnit> unsupportedUnit;
    auto unsupported = startUnit<KM5x1Compatibility, KM5x1CompatibilityView>(
            QStringLiteral("km5x1-unsupported"), links, unsupportedUnit, testDriver);
    std::unique_ptr<SimulatedUnit> recoveryUnit;
    auto recovery = startUnit<KM5x1Recovery, KM5x1RecoveryView>(QStringLiteral("km5x1-recovery"),
                                                                links, recoveryUnit, testDriver);
    if (!unsupported || !recovery)
        return 1;
    saved &= save(unsupported->currentWidget(), QSize(984, 760),
                  folder.filePath(QStringLiteral("unsupported") + suffix));
    saved &= save(recovery->currentWidget(), QSize(878, 760),
                  folder.filePath(QStringLiteral("recovery") + suffix));
    KM5x1PersonalizeView personalize(unsupported.get(), nullptr);
    saved &= save(&personalize, QSize(814, 600),
                  folder.filePath(QStringLiteral("personalize") + suffix));

    // The online-content widget of the form's first tab lists what the local service offers.
    ServiceFixture service;
    if (!service.start() || !service.logOn()) {
        QTextStream(stderr) << "local service: " << service.errorString() << '\n';
        return 1;
    }
    saved &= saveFormTabs(folder, suffix);
    return saved ? 0 : 1;
}
