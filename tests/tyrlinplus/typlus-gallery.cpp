// Saves a screenshot of every Tyrlin Plus shared page, filled from a simulated unit:
//   xvfb-run -a build/tests/typlus-gallery [--language de] FOLDER
// (with every tab of the FBL 3.2 to 4.2 setup pages: fbl32-tabNN.png ... fbl42-tabNN.png, and
// their custom pages: custom-zizezod.png, custom-swashmix.png, custom-swashmix-expert.png;
// the multirotor's setup tabs mr01-tabNN.png and copter-type page mr01-coptertype.png)
// For looking at the pages; the tests check their behaviour.
#include "bankpageunit.h"
#include "fbl50unit.h"
#include "galleryapplication.h"
#include "multirotorunit.h"
#include "pageunit.h"
#include "testpaths.h"
#include "typlussetupunit.h"

#include <rotavisdeviceconfig.h>
#include <typluscompatibilityview.h>
#include <typlusfblmainviews.h>
#include <typlusfblv50mainview.h>
#include <typluspersonalizeview.h>
#include <typlusrecoveryview.h>
#include <zvdataentry.h>

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QHash>
#include <QTabWidget>
#include <QTranslator>

namespace {

bool save(QWidget *page, const QSize &size, const QString &path)
{
    page->resize(size);
    page->show();
    QCoreApplication::processEvents();
    const bool saved = page->grab().save(path);
    page->hide();
    return saved;
}

// Every tab of the multirotor setup page, one change pending ("Quad*"), and its copter-type
// page.
bool saveMultirotor(const QDir &folder, const QString &suffix)
{
    SetupUnit unit(multirotor());
    if (!unit.start())
        return false;
    unit.click("rbSetupB2");
    auto *tabs = unit.child<QTabWidget>("tabWidget");
    bool saved = true;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        const QString name = QStringLiteral("mr01-tab%1").arg(tab, 2, 10, QLatin1Char('0'));
        saved &= save(unit.view, QSize(1200, 900), folder.filePath(name + suffix));
    }
    unit.view->switchSubview(TYPlusMRv01MainView::CustomCopterType);
    saved &= save(unit.view, QSize(1100, 760), folder.filePath("mr01-coptertype" + suffix));
    return saved;
}

// Every tab of an FBL 3.2 to 4.2 setup page, one change pending ("165 Hz").
bool saveSetupTabs(Generation generation, const QDir &folder, const QString &suffix)
{
    TYPlusSetupUnit unit(generation);
    if (!unit.start())
        return false;
    unit.click("rbSetupSwashFrequ4");
    const char *const prefixes[] = {"fbl32-tab", "fbl40-tab", "fbl41-tab", "fbl42-tab"};
    const QString prefix = QLatin1String(prefixes[int(generation)]);
    auto *tabs = unit.child<QTabWidget>("tabWidget");
    // The FBL 4.0 governor's seven columns need more than the others.
    const QSize size(qMax(1300, unit.page()->minimumSizeHint().width() + 40), 900);
    bool saved = true;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        saved &= save(unit.view, size,
                      folder.filePath(prefix
                                      + QStringLiteral("%1").arg(tab, 2, 10, QLatin1Char('0'))
                                      + suffix));
    }
    return saved;
}

// The custom ZizeZod and swash-plate mixer pages of an FBL 4.2 unit; in expert mode one
// ratio waits to be written.
bool saveCustomPages(const QDir &folder, const QString &suffix)
{
    TYPlusSetupUnit unit(Generation::FBLv42);
    if (!unit.start())
        return false;
    unit.view->switchSubview(TYPlusMainView::CustomZizezod);
    bool saved = save(unit.view, QSize(1116, 700),
                      folder.filePath(QStringLiteral("custom-zizezod") + suffix));
    unit.view->switchSubview(TYPlusMainView::CustomSwashplateMixer);
    saved &= save(unit.view, QSize(1116, 760),
                  folder.filePath(QStringLiteral("custom-swashmix") + suffix));
    QWidget *mixer = unit.view->subview(TYPlusMainView::CustomSwashplateMixer);
    mixer->findChild<QAbstractButton *>(QStringLiteral("chkExpertSetting"))->click();
    mixer->findChild<QDoubleSpinBox *>(QStringLiteral("sbCustomSwashplateMixerServo2Ratio"))
            ->setValue(141.4);
    saved &= save(unit.view, QSize(1116, 760),
                  folder.filePath(QStringLiteral("custom-swashmix-expert") + suffix));
    return saved;
}

} // namespace

int main(int argc, char *argv[])
{
    GalleryApplication app(argc, argv);
    const QDir folder(app.positionalArguments().value(0, QStringLiteral(".")));
    const bool german = app.arguments().contains(QStringLiteral("de"));
    QTranslator pages;
    if (german && pages.load(buildPath(QStringLiteral(TYPLUS_PAGES_CATALOGUE_PREFIX "de"))))
        QCoreApplication::installTranslator(&pages);
    const QString suffix = german ? QStringLiteral("-de.png") : QStringLiteral(".png");

    PageUnit unit(3);
    if (!unit.start())
        return 1;
    RotavisDeviceConfig config = unit.device()->config();
    config.setValue(QStringLiteral("deviceName"), QStringLiteral("Goblin 700"));
    unit.device()->setConfig(config);
    TYPlusFBLv42MainView main(unit.device(), nullptr);
    // The pages hear the unit's values as the first read reports them.
    unit.data->reload(233, 242, 16, false);
    // One change waits to be written: its control shows the highlight.
    unit.data->setValue(240, 110);

    bool saved = true;
    saved &= save(&main, QSize(1116, 700), folder.filePath(QStringLiteral("main") + suffix));
    main.switchSubview(TYPlusMainView::CustomControlBehave);
    saved &= save(&main, QSize(1116, 700), folder.filePath(QStringLiteral("main-custom") + suffix));

    TYPlusPersonalizeView personalize(unit.device(), nullptr);
    saved &= save(&personalize, QSize(814, 600),
                  folder.filePath(QStringLiteral("personalize") + suffix));

    TYPlusCompatibilityView compatibility(unit.device(), nullptr);
    saved &= save(&compatibility, QSize(984, 760),
                  folder.filePath(QStringLiteral("compatibility") + suffix));
    compatibility.findChild<QTabWidget *>()->setCurrentIndex(1);
    saved &= save(&compatibility, QSize(984, 500),
                  folder.filePath(QStringLiteral("compatibility-update") + suffix));

    TYPlusRecoveryView recovery(unit.device(), nullptr);
    saved &= save(&recovery, QSize(878, 760), folder.filePath(QStringLiteral("recovery") + suffix));

    saved &= saveSetupTabs(Generation::FBLv32, folder, suffix);
    saved &= saveSetupTabs(Generation::FBLv40, folder, suffix);
    saved &= saveSetupTabs(Generation::FBLv41, folder, suffix);
    saved &= saveSetupTabs(Generation::FBLv42, folder, suffix);
    saved &= saveCustomPages(folder, suffix);
    saved &= saveMultirotor(folder, suffix);
    // An FBL 5.0 unit with an SPPM receiver, its gains in the status line.
    Fbl50Unit fbl50(
            [](SimProfile &profile) {
                giveBankPageParameters(profile);
                profile.application->gain = 42;
                profile.application->attitude = 60;
                // Bank switching on, each bank in another AttitudeControl mode; a 120° eCCPM
                // swashplate turned by 15°, one tilt offset trimmed.
                const QHash<quint16, int> values
                        = {{2000, 3},     {2500, 4},    {10401, 1},   {10411, 350},  {11401, 3},
                           {11402, 0x24}, {11410, 300}, {12401, 4},   {12413, 1500}, {1160, 15},
                           {1171, 120},   {1172, 240},  {1180, 1000}, {1181, 1000},  {1182, 1000},
                           {1183, 0},     {4020, -15}};
                for (SimParameter &parameter : profile.application->parameters) {
                    if (parameter.id >= 1180 && parameter.id <= 1183)
                        parameter.max = 1500;
                    parameter.value = values.value(parameter.id, parameter.value);
                }
            },
            [](ZVDevice *device) { return new TYPlusFBLv50MainView(device, nullptr); });
    if (!fbl50.start())
        return 1;
    ZVDeviceView *fbl50Main = fbl50.mainView();
    QByteArray ready = QByteArray::fromHex("20002A003C");
    emit fbl50.device()->systemStatusUpdated(ready);
    saved &= save(fbl50Main, QSize(1300, 800),
                  folder.filePath(QStringLiteral("fbl50-main") + suffix));
    auto *tabs = fbl50Main->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        const QString name = QStringLiteral("fbl50-tab%1").arg(tab, 2, 10, QLatin1Char('0'));
        saved &= save(fbl50Main, QSize(1300, 900), folder.filePath(name + suffix));
    }
    // Bank 2's control style and bank 1's torque precompensation, read when shown.
    fbl50Main->switchSubview(TYPlusFBLv50MainView::ControlStyleBank2);
    saved &= save(fbl50Main, QSize(1300, 800),
                  folder.filePath(QStringLiteral("fbl50-controlstyle") + suffix));
    fbl50Main->switchSubview(TYPlusFBLv50MainView::ZizezodBank1);
    saved &= save(fbl50Main, QSize(1300, 800),
                  folder.filePath(QStringLiteral("fbl50-revomix") + suffix));
    fbl50Main->switchSubview(TYPlusFBLv50MainView::EasySetup);
    const char *const bankTabs[] = {"tabParameterOverview", "tab", "tab_2"};
    for (int bank = 1; bank <= 3; ++bank) {
        tabs->setCurrentWidget(fbl50Main->findChild<QWidget *>(QLatin1String(bankTabs[bank - 1])));
        const QString name = QStringLiteral("fbl50-bank%1").arg(bank);
        saved &= save(fbl50Main, QSize(1300, 900), folder.filePath(name + suffix));
    }
    // The swashplate mixer and the quick trim with the unit's values, then the setup page again.
    auto *fbl50View = static_cast<TYPlusFBLv50MainView *>(fbl50Main);
    fbl50View->switchSubview(TYPlusFBLv50MainView::SwashplateMixer);
    saved &= save(fbl50Main, QSize(1100, 760), folder.filePath("fbl50-swashmixer" + suffix));
    fbl50View->switchSubview(TYPlusFBLv50MainView::QuickTrim);
    saved &= save(fbl50Main, QSize(1100, 600), folder.filePath("fbl50-quicktrim" + suffix));
    fbl50View->switchSubview(TYPlusFBLv50MainView::EasySetup);

    // The receiver teach-in's dialogs: a scan that finds a single-line receiver, then Cancel.
    const auto shownDialog = [fbl50Main] {
        for (QDialog *dialog : fbl50Main->findChildren<QDialog *>()) {
            if (dialog->isVisible())
                return dialog;
        }
        return static_cast<QDialog *>(nullptr);
    };
    fbl50Main->show();
    fbl50Main->findChild<QAbstractButton *>(QStringLiteral("pbScanRx"))->click();
    QByteArray scanEnd = QByteArray::fromHex("2101000301");
    emit fbl50.device()->systemStatusUpdated(scanEnd);
    QCoreApplication::processEvents();
    QDialog *scanDialog = shownDialog();
    saved &= scanDialog && scanDialog->grab().save(folder.filePath("fbl50-rxscan" + suffix));
    if (scanDialog)
        scanDialog->findChild<QAbstractButton *>(QStringLiteral("cancelButton"))->click();
    QCoreApplication::processEvents();
    QDialog *failsafeDialog = shownDialog();
    saved &= failsafeDialog
            && failsafeDialog->grab().save(folder.filePath("fbl50-failsafe" + suffix));
    if (failsafeDialog)
        failsafeDialog->findChild<QAbstractButton *>(QStringLiteral("cancelButton"))->click();

    // The rows while the unit has one of its points open, as it reports it.
    const auto click = [fbl50Main](const char *name) {
        fbl50Main->findChild<QAbstractButton *>(QLatin1String(name))->click();
    };
    const auto report = [&fbl50](const char *packet) {
        QByteArray status = QByteArray::fromHex(packet);
        emit fbl50.device()->systemStatusUpdated(status);
    };
    tabs->setCurrentWidget(fbl50Main->findChild<QWidget *>(QStringLiteral("tabSetupOverview")));
    click("pbAdjust_SetupMenu_E");
    report("21020501"); // the rudder stick to the right
    saved &= save(fbl50Main, QSize(1300, 900), folder.filePath("fbl50-adjust-E" + suffix));
    click("pb_setupwizard");
    for (const char *step : {"pbAdjust_SetupMenu_A", "pbAdjust_SetupMenu_B", "pbAdjust_SetupMenu_C",
                             "pbAdjust_SetupMenu_D"})
        click(step);
    saved &= save(fbl50Main, QSize(1300, 900), folder.filePath("fbl50-wizard" + suffix));
    click("pb_setupwizard");
    // An electric governor; the unit's sensor turns at 1500 rpm.
    emit fbl50.device()->entryChanged(ZVDataEntry(3000, 3000, 0, 2, 0, 1));
    tabs->setCurrentWidget(fbl50Main->findChild<QWidget *>(QStringLiteral("tabGovernor")));
    click("pbAdjust_GovMenu_A");
    report("21020E02000005DC");
    saved &= save(fbl50Main, QSize(1300, 900), folder.filePath("fbl50-governor" + suffix));
    return saved ? 0 : 1;
}
