// Screenshots of the KM5x1 plug-in's settings, personalisation, unsupported-firmware and
// recovery pages on simulated units, as the host shows them, of every tab of the FBL 5.0
// setup form against the local online service, and of the FBL 5.0 main view and its pages on a
// simulated unit with its values, and of the FBL 4.1 and 4.2 windows and custom pages:
//   xvfb-run -a build/tests/km5x1-gallery [--language de] FOLDER
// For looking at the pages; the tests check their contents.
#include "fbl50simunit.h"
#include "galleryshots.h"
#include "galleryapplication.h"
#include "hostsettings.h"
#include "km5x1setupunit.h"
#include "servicefixture.h"
#include "testdriver.h"
#include "testpaths.h"

#include <cortexserial.h>
#include <forms/KM5x1FBLv42EasySetupWidget.h>
#include <forms/KM5x1FBLv4EasySetupWidget.h>
#include <forms/KM5x1FBLv50EasySetupWidget.h>
#include <km5x1compatibility.h>
#include <km5x1compatibilityview.h>
#include <km5x1driver.h>
#include <km5x1fblv50.h>
#include <km5x1fblv50mainview.h>
#include <km5x1personalizeview.h>
#include <km5x1recovery.h>
#include <km5x1recoveryview.h>
#include <km5x1resources.h>
#include <simprofileloader.h>
#include <simulatedunit.h>
#include <zvfontincrements.h>

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTranslator>

#include <memory>

namespace {

// A setup form on a plain widget of its own size, its fonts raised as its page raises them:
// <folder>/km5x1-<name>-form-tabNN<suffix>.
template<class Form>
bool saveFormTabs(const QDir &folder, const QString &name, const QString &suffix)
{
    QWidget page;
    Form ui;
    ui.setupUi(&page);
    zvRaiseFontPointSizes(&page);
    page.show();

    bool saved = true;
    for (int index = 0; index < ui.tabWidget->count(); ++index) {
        ui.tabWidget->setCurrentIndex(index);
        QCoreApplication::processEvents();
        const QString path = folder.filePath(
                QStringLiteral("km5x1-%1-form-tab%2").arg(name).arg(index, 2, 10, QLatin1Char('0'))
                + suffix);
        saved &= page.grab().save(path);
        QTextStream(stdout) << path << '\n';
    }
    return saved;
}

// Every tab of the FBL 4.1 or 4.2 window on a simulated unit, one change pending ("120 Hz"),
// and on 4.2 its three custom pages: <folder>/fbl41-tab*<suffix>, fbl42-*<suffix>.
bool saveFbl4xPages(KM5x1Generation generation, const QDir &folder, const QString &suffix)
{
    KM5x1SetupUnit unit(generation);
    if (!unit.start())
        return false;
    unit.click("rbSetupSwashFrequ3");
    const QString prefix = generation == KM5x1Generation::FBLv41 ? QStringLiteral("fbl41")
                                                                  : QStringLiteral("fbl42");
    auto *tabs = unit.child<QTabWidget>("tabWidget");
    const QSize size(qMax(1300, unit.page()->minimumSizeHint().width() + 40), 900);
    bool saved = true;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        saved &= saveShot(unit.view, size,
                      folder.filePath(prefix + QStringLiteral("-tab%1").arg(tab, 2, 10,
                                                                            QLatin1Char('0'))
                                      + suffix));
    }
    if (generation == KM5x1Generation::FBLv41)
        return saved;
    const QList<QPair<int, const char *>> subviews
            = {{SetupMainView::CustomSwashplateMixer, "-custom-swashmix"},
               {SetupMainView::CustomControlBehave, "-custom-controlbehave"},
               {SetupMainView::CustomZizezod, "-custom-revomix"}};
    for (const auto &subview : subviews) {
        unit.view->switchSubview(subview.first);
        saved &= saveShot(unit.view, QSize(1141, 760),
                      folder.filePath(prefix + QLatin1String(subview.second) + suffix));
    }
    return saved;
}

// The FBL 5.0 main view of a unit with bank switching on and a governor, its status line
// following the unit's own status: <folder>/fbl50-*<suffix>.
bool saveFbl50Pages(const QDir &folder, const QString &suffix)
{
    Fbl50SimUnit unit(
            Fbl50UnitKind{QStringLiteral("km5x1-fbl50"), Fbl50UnitKind::maker<KM5x1FBLv50>()},
            [](SimProfile &profile) {
                SimApplicationImage &application = *profile.application;
                application.gain = 60;
                application.attitude = 45;
                // Each bank in another AttitudeControl mode, the swashplate turned by 15°, a
                // tilt offset trimmed.
                const QHash<quint16, int> values
                        = {{2500, 4},    {10401, 1}, {10411, 350},  {11401, 3}, {11402, 0x24},
                           {11410, 300}, {12401, 4}, {12413, 1500}, {1160, 15}, {4020, -15}};
                for (SimParameter &parameter : application.parameters)
                    parameter.value = values.value(parameter.id, parameter.value);
                // The unit waits for the AttitudeControl channel's stick.
                application.menuScripts[SimMenuPoint{1, 1}.key()].packets
                        = {QByteArray::fromHex("FF")};
            },
            [](ZVDevice *device) { return new KM5x1FBLv50MainView(device, nullptr); });
    if (!unit.start())
        return false;
    auto *view = static_cast<KM5x1FBLv50MainView *>(unit.mainView());
    const auto widget = [view](const char *name) {
        return view->findChild<QWidget *>(QLatin1String(name));
    };
    const auto click = [view](const char *name) {
        view->findChild<QAbstractButton *>(QLatin1String(name))->click();
    };
    const auto shows = [view](const char *label, const QString &text) {
        const auto *shown = view->findChild<QLabel *>(QLatin1String(label));
        return QTest::qWaitFor([&] { return shown->text() == text; }, 5000);
    };
    // The unit's walk through a point's packets ends on its last one.
    const auto walked = [] {
        QTest::qWait(2000);
    };
    const auto tab = [view](const char *name) {
        auto *tabs = view->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        tabs->setCurrentWidget(view->findChild<QWidget *>(QLatin1String(name)));
    };
    const QSize size(1500, 900);
    view->resize(size);
    view->show();
    bool saved = shows("lbl_gyroGain",
                       QCoreApplication::translate("KM5x1FBLv50MainView", "Flightmode/Bank 1"));
    auto *tabs = view->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    for (int index = 0; index < tabs->count(); ++index) {
        tabs->setCurrentIndex(index);
        const QString name = QStringLiteral("fbl50-tab%1").arg(index, 2, 10, QLatin1Char('0'));
        saved &= saveShot(view, size, folder.filePath(name + suffix));
    }
    view->show();

    // The function assignment: the governor channel found, the unit waiting for the other.
    tab("tabExpert");
    click("pbScanRx");
    saved &= shows("lblControlAttitudeChannel",
                   QCoreApplication::translate("KM5x1FBLv50EasySetupView", "Move stick!"));
    saved &= saveShot(view, size, folder.filePath("fbl50-assignment" + suffix));
    view->show();
    click("pb_skipAttChannel");
    walked();

    // The wizard at the rudder limits, the unit reporting the left one.
    tab("tabSetupOverview");
    click("pb_setupwizard");
    for (const char *step : {"pbAdjust_SetupMenu_A", "pbAdjust_SetupMenu_B", "pbAdjust_SetupMenu_C",
                             "pbAdjust_SetupMenu_D"})
        click(step);
    walked();
    saved &= saveShot(view, size, folder.filePath("fbl50-wizard" + suffix));
    view->show();
    click("pb_setupwizard");
    walked();

    // The governor's speed sensor at 1500 rpm, then the throttle's idle position.
    tab("tabGovernor");
    click("pbAdjust_GovMenu_A");
    walked();
    saved &= widget("lbl_eGovRpm")->isVisible();
    saved &= saveShot(view, size, folder.filePath("fbl50-governor" + suffix));
    view->show();
    click("pbAdjust_GovMenu_B");
    walked();
    saved &= saveShot(view, size, folder.filePath("fbl50-governor-B" + suffix));
    view->show();
    click("pbAdjust_GovMenu_B");
    walked();

    const QList<QPair<int, const char *>> subviews
            = {{KM5x1FBLv50MainView::SwashplateMixer, "fbl50-swashmixer"},
               {KM5x1FBLv50MainView::ControlStyleBank2, "fbl50-controlstyle"},
               {KM5x1FBLv50MainView::ZizezodBank3, "fbl50-revomix"},
               {KM5x1FBLv50MainView::QuickTrim, "fbl50-quicktrim"}};
    for (const auto &subview : subviews) {
        view->switchSubview(subview.first);
        saved &= saveShot(view, QSize(1100, 800), folder.filePath(subview.second + suffix));
    }
    view->switchSubview(KM5x1FBLv50MainView::EasySetup);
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
    if (!installGalleryCatalogue(pages, buildPath(QStringLiteral(KM5X1_CATALOGUE_PREFIX)),
                                 language))
        return 1;
    const QDir folder(args.first());
    QDir().mkpath(folder.path());
    const QString suffix = QLatin1Char('_') + language + QLatin1String(".png");
    initKM5x1Resources();

    KM5x1Driver driver;
    bool saved = saveShot(driver.configurationWidget(), QSize(768, 956),
                      folder.filePath(QStringLiteral("driversettings") + suffix));

    QTemporaryDir links;
    TestDriver testDriver(QStringLiteral("KM5x1"));
    std::unique_ptr<SimulatedUnit> unsupportedUnit;
    auto unsupported = startGalleryUnit<KM5x1Compatibility, KM5x1CompatibilityView>(
            QStringLiteral("km5x1-unsupported"), links, unsupportedUnit, testDriver);
    std::unique_ptr<SimulatedUnit> recoveryUnit;
    auto recovery = startGalleryUnit<KM5x1Recovery, KM5x1RecoveryView>(QStringLiteral("km5x1-recovery"),
                                                                links, recoveryUnit, testDriver);
    if (!unsupported || !recovery)
        return 1;
    saved &= saveShot(unsupported->currentWidget(), QSize(984, 760),
                  folder.filePath(QStringLiteral("unsupported") + suffix));
    saved &= saveShot(recovery->currentWidget(), QSize(878, 760),
                  folder.filePath(QStringLiteral("recovery") + suffix));
    KM5x1PersonalizeView personalize(unsupported.get(), nullptr);
    saved &= saveShot(&personalize, QSize(814, 600),
                  folder.filePath(QStringLiteral("personalize") + suffix));

    // The online-content widget of the form's first tab lists what the local service offers.
    ServiceFixture service;
    if (!service.start() || !service.logOn()) {
        QTextStream(stderr) << "local service: " << service.errorString() << '\n';
        return 1;
    }
    saved &= saveFormTabs<Ui_KM5x1FBLv4EasySetupWidget>(folder, QStringLiteral("fbl41"), suffix);
    saved &= saveFormTabs<Ui_KM5x1FBLv42EasySetupWidget>(folder, QStringLiteral("fbl42"), suffix);
    saved &= saveFormTabs<Ui_KM5x1FBLv50EasySetupWidget>(folder, QStringLiteral("fbl50"), suffix);
    saved &= saveFbl50Pages(folder, suffix);
    saved &= saveFbl4xPages(KM5x1Generation::FBLv41, folder, suffix);
    saved &= saveFbl4xPages(KM5x1Generation::FBLv42, folder, suffix);
    return saved ? 0 : 1;
}
