// Screenshots of the KM5x1 plug-in's settings, personalisation, unsupported-firmware and
// recovery pages on simulated units, as the host shows them:
//   xvfb-run -a build/tests/km5x1-gallery [--language de] FOLDER
// For looking at the pages; the tests check their contents.
#include "galleryapplication.h"
#include "hostsettings.h"
#include "testdriver.h"

#include <cortexserial.h>
#include <km5x1compatibility.h>
#include <km5x1compatibilityview.h>
#include <km5x1driver.h>
#include <km5x1personalizeview.h>
#include <km5x1recovery.h>
#include <km5x1recoveryview.h>
#include <simprofileloader.h>
#include <simulatedunit.h>

#include <QDir>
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
    if (pages.load(QStringLiteral(KM5X1_CATALOGUE_PREFIX) + language))
        QCoreApplication::installTranslator(&pages);
    const QDir folder(args.first());
    const QString suffix = QLatin1Char('_') + language + QLatin1String(".png");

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
    return saved ? 0 : 1;
}
