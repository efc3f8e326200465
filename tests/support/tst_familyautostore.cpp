// A family's device windows on units that its driver found: the check box "Save changes
// automatically" and the unit's writes follow the autostore setting the unit has stored,
// however that setting came to be.
#include "checkmarkcontrast.h"
#include "familyautostore.h"

#include <serialtestmain.h>
#include <userclicks.h>

#include <rotavisdeviceconfig.h>
#include <rotavisdriver.h>
#include <rotavisdriverconfig.h>
#include <subviewmainview.h>

#include <QCheckBox>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

const QString AutostoreKey = QStringLiteral("autostore");

// How the unit's stored setting came to be.
enum class Stored {
    NewUnit,               // the driver's default, as installed
    DefaultOff,            // the default switched off in the driver's settings before
    FoundAgainUnticked,    // the box unticked, the unit pulled and plugged back
    FoundAgainTicked,      // the default off, the box ticked, the unit pulled and plugged back
    OffFromAnEarlierRun,   // the unit's settings file stored off by the program's last run
    DefaultOffWhileShown,  // the default switched off while the unit's window is open
};

} // namespace

Q_DECLARE_METATYPE(Stored)

namespace {

QCheckBox *autostoreBox(const ScannedUnit &unit)
{
    return unit.view->findChild<QCheckBox *>(QStringLiteral("chkSaveSettingsAutomatically"));
}

QPushButton *barButton(const ScannedUnit &unit, const char *name)
{
    return unit.view->findChild<QPushButton *>(QLatin1String(name));
}

// The driver's settings page as the host's dialog shows it: the default set, the dialog
// accepted.
bool setDefaultAutostore(ScannedUnit &unit, bool autostore)
{
    RotavisDriver &driver = unit.familyDriver();
    QWidget *page = driver.configurationWidget();
    page->show();
    auto *box = page->findChild<QCheckBox *>(QStringLiteral("chkDefaultAutostore"));
    if (box && box->isChecked() != autostore)
        clickAsUser(box, "chkDefaultAutostore");
    page->hide();
    QMetaObject::invokeMethod(&driver, "saveConfiguration");
    return box && box->isChecked() == autostore
            && driver.config().value(AutostoreKey, RotavisDriverConfig::DeviceDefaults).toBool()
            == autostore;
}

// The unit's settings file as the device wrote it in an earlier run.
bool storeAutostoreOff(ScannedUnit &unit, const QString &kind)
{
    RotavisDeviceConfig stored
            = unit.familyDriver().config().createDeviceConfig(uniqueIdentifier(profile(kind)));
    stored.setValue(AutostoreKey, false);
    return stored.save();
}

// Brings the unit's stored setting about and shows its window.
bool findWithStoredSetting(ScannedUnit &unit, const FamilyAutostore::Window &window, Stored stored)
{
    if ((stored == Stored::DefaultOff || stored == Stored::FoundAgainTicked)
        && !setDefaultAutostore(unit, false))
        return false;
    if (stored == Stored::OffFromAnEarlierRun && !storeAutostoreOff(unit, window.kind))
        return false;
    if (!unit.scan(window.kind))
        return false;
    if (stored == Stored::FoundAgainUnticked || stored == Stored::FoundAgainTicked) {
        if (!clickAsUser(autostoreBox(unit), "chkSaveSettingsAutomatically") || !unit.findAgain())
            return false;
    }
    return stored != Stored::DefaultOffWhileShown || setDefaultAutostore(unit, false);
}

// The bar shows the setting the device stores.
void checkBarShows(const ScannedUnit &unit, bool autostore)
{
    QCOMPARE(autostoreBox(unit)->isChecked(), autostore);
    QCOMPARE(barButton(unit, "btnSavePendingSettings")->isVisible(), !autostore);
    QCOMPARE(barButton(unit, "btnUndoPendingSettings")->isVisible(), !autostore);
    QCOMPARE(unit.device->config().value(AutostoreKey).toBool(), autostore);
}

// A click on the window's option: one change, counted in the bar.
void checkClickIsPending(ScannedUnit &unit, const FamilyAutostore::Window &window)
{
    unit.unit->clearRequests();
    QVERIFY(!unit.widget<QAbstractButton>(window.option)->isChecked());
    QVERIFY(unit.click(window.option));
    QCOMPARE(unit.statusText("lblPendingSettingsCount"), QStringLiteral("1"));
}

// The change on the unit, in one write; nothing is left pending.
void checkWrittenOnce(const ScannedUnit &unit, const FamilyAutostore::Window &window)
{
    QCOMPARE(unit.writtenOnceSettled(), QList<QList<IdValue>>{{window.written}});
    QTRY_COMPARE(unit.statusText("lblPendingSettingsCount"), QStringLiteral("0"));
}

// The window of the current row, on a unit whose stored setting came about as the row says.
struct RowWindow
{
    explicit RowWindow(const QList<FamilyAutostore::Window> &windows)
    {
        QFETCH(int, window);
        QFETCH(Stored, stored);
        shown = windows.at(window);
        unit = std::make_unique<ScannedUnit>(familyAutostore().makeDriver, shown.build);
        found = findWithStoredSetting(*unit, shown, stored);
    }

    FamilyAutostore::Window shown;
    std::unique_ptr<ScannedUnit> unit;
    bool found = false;
};

void addRows(std::initializer_list<QPair<const char *, Stored>> situations,
             const QList<FamilyAutostore::Window> &windows = familyAutostore().windows)
{
    QTest::addColumn<int>("window");
    QTest::addColumn<Stored>("stored");
    for (int window = 0; window < windows.size(); ++window) {
        for (const auto &situation : situations) {
            QTest::addRow("%s: %s", windows.at(window).name, situation.first)
                    << window << situation.second;
        }
    }
}

} // namespace

class tst_FamilyAutostore : public QObject
{
    Q_OBJECT

private slots:
    void storedOffWaitsForSaveNow_data();
    void storedOffWaitsForSaveNow();
    void storedOnWritesByItself_data();
    void storedOnWritesByItself();
    void windowWithoutTheBarStoresOnItsOwn_data();
    void windowWithoutTheBarStoresOnItsOwn();
    void tickIsPlainOnTheBar_data();
    void tickIsPlainOnTheBar();
};

void tst_FamilyAutostore::storedOffWaitsForSaveNow_data()
{
    addRows({{"default off", Stored::DefaultOff},
             {"found again after unticking", Stored::FoundAgainUnticked},
             {"stored off in an earlier run", Stored::OffFromAnEarlierRun}});
}

// Unticked: a change waits, counted, and nothing reaches the unit until "Save now".
void tst_FamilyAutostore::storedOffWaitsForSaveNow()
{
    const RowWindow row(familyAutostore().windows);
    QVERIFY(row.found);
    checkBarShows(*row.unit, false);
    checkClickIsPending(*row.unit, row.shown);
    QTest::qWait(1300); // past the autostore delay
    QVERIFY(row.unit->written().isEmpty());
    QCOMPARE(row.unit->statusText("lblPendingSettingsCount"), QStringLiteral("1"));
    QVERIFY(clickAsUser(barButton(*row.unit, "btnSavePendingSettings"), "btnSavePendingSettings"));
    checkWrittenOnce(*row.unit, row.shown);
}

void tst_FamilyAutostore::storedOnWritesByItself_data()
{
    addRows({{"new unit", Stored::NewUnit},
             {"found again after ticking", Stored::FoundAgainTicked},
             // The default is for units found from then on.
             {"default off while shown", Stored::DefaultOffWhileShown}});
}

// Ticked: a change reaches the unit by itself, in one write.
void tst_FamilyAutostore::storedOnWritesByItself()
{
    const RowWindow row(familyAutostore().windows);
    QVERIFY(row.found);
    checkBarShows(*row.unit, true);
    checkClickIsPending(*row.unit, row.shown);
    checkWrittenOnce(*row.unit, row.shown);
}

void tst_FamilyAutostore::windowWithoutTheBarStoresOnItsOwn_data()
{
    const QList<FamilyAutostore::Window> &windows = familyAutostore().storingWindows;
    addRows({{"default off", Stored::DefaultOff},
             {"stored off in an earlier run", Stored::OffFromAnEarlierRun}},
            windows);
    // A test function needs a row.
    if (windows.isEmpty())
        QTest::newRow("none") << -1 << Stored::NewUnit;
}

// The window switches the stored setting on for good: a change reaches the unit by itself.
void tst_FamilyAutostore::windowWithoutTheBarStoresOnItsOwn()
{
    if (familyAutostore().storingWindows.isEmpty())
        QSKIP("The family has no window without the pending-changes bar.");
    const RowWindow row(familyAutostore().storingWindows);
    QVERIFY(row.found);
    QVERIFY(!autostoreBox(*row.unit));
    QVERIFY(row.unit->device->config().value(AutostoreKey).toBool());
    QTRY_VERIFY_WITH_TIMEOUT(row.unit->widget(row.shown.option)->isEnabled(), 10000);
    row.unit->unit->clearRequests();
    QVERIFY(row.unit->click(row.shown.option));
    QCOMPARE(row.unit->writtenOnceSettled(), QList<QList<IdValue>>{{row.shown.written}});
}

void tst_FamilyAutostore::tickIsPlainOnTheBar_data()
{
    addRows({{"new unit", Stored::NewUnit}});
}

// Whether a change goes to the unit at once shows at a glance: the box's indicator ticked
// and unticked differ in a mark of clear contrast, whatever colour the form gives its text.
void tst_FamilyAutostore::tickIsPlainOnTheBar()
{
    const RowWindow row(familyAutostore().windows);
    QVERIFY(row.found);
    QCheckBox *box = autostoreBox(*row.unit);
    QVERIFY(box->isVisible());
    const CheckMarkContrast contrast = checkMarkContrast(box);
    QVERIFY2(contrast.isPlain(), qPrintable(contrast.describe()));
}

SERIAL_TEST_MAIN(tst_FamilyAutostore)
#include "tst_familyautostore.moc"
