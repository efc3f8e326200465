/*
 * Brings a simulated unit up under a family driver until its main view is shown, then offers
 * lookups and write checks. scan loads and edits the profile, starts the unit and maps parameter
 * addresses to ids, then calls find. find either builds the device directly or lets the driver
 * scan for exactly one, and waits until it is Ready with a SubviewMainView shown. findAgain
 * unplugs the unit, waits for its device to vanish and finds a restarted one with the same driver.
 * written turns the unit's logged write bursts from addresses into ids.
 */
#include "scannedunit.h"

#include "userclicks.h"

#include <subviewmainview.h>
#include <zvdata.h>
#include <zvdeviceprompts.h>

#include <QLabel>

#include <algorithm>
#include <QTest>

ScannedUnit::ScannedUnit(MakeDriver makeDriver, BuildDevice buildDevice)
    : prompts(new ScriptedPrompts)
    , makeDriver(std::move(makeDriver))
    , buildDevice(std::move(buildDevice))
{
    // The scripted prompts become the global prompt instance; the destructor unsets it last.
    ZVDevicePrompts::setInstance(prompts);
}

ScannedUnit::~ScannedUnit()
{
    // The driver frees the devices it listed, not one built beside it.
    delete built;
    driver.reset();
    units.clear();
    ZVDevicePrompts::setInstance(nullptr);
}

RotavisDriver &ScannedUnit::familyDriver()
{
    if (!driver)
        driver = makeDriver();
    return driver->driver;
}

bool ScannedUnit::scan(const QString &kind, const ProfileEdit &edit)
{
    started = profile(kind, edit);
    unit = units.start(started);
    // Cleared on each scan so a map from an earlier profile never renames writes; without an
    // application image it stays empty and written() reports raw addresses.
    idAt.clear();
    if (started.application) {
        for (const SimParameter &parameter : started.application->parameters)
            idAt.insert(parameter.address, parameter.id);
    }
    return unit && find();
}

bool ScannedUnit::findAgain()
{
    // A QPointer turns null once the device is deleted elsewhere, which is what the wait below
    // watches for.
    const QPointer<RotavisDevice> pulled(device);
    unit->unplug();
    // The keep-alive notices, and the device goes.
    if (!QTest::qWaitFor([&] { return pulled.isNull(); }, 15000))
        return false;
    device = nullptr;
    view = nullptr;
    // Started under the name "again", so its link differs from the first unit's.
    unit = units.start(started, QStringLiteral("again"));
    return unit && find();
}

bool ScannedUnit::find()
{
    RotavisDriver &family = familyDriver();
    // With a builder the scan is skipped and the device is made on the unit's port; otherwise the
    // scan must list exactly one device, or find fails.
    if (buildDevice) {
        built = buildDevice(&family, unit->portPath(), uniqueIdentifier(started));
        device = built;
    } else if (driver->scan() && driver->devices().size() == 1) {
        device = driver->devices().first();
    }
    if (!device)
        return false;
    const auto shownMainView = [this] {
        QWidget *shown = device->currentWidget();
        auto *found = qobject_cast<SubviewMainView *>(shown);
        // The main view is either the shown widget itself or nested inside it.
        return found ? found : (shown ? shown->findChild<SubviewMainView *>() : nullptr);
    };
    // Read to the end: the data set ignores writes while it reads.
    if (!QTest::qWaitFor(
                [&] {
                    return device->currentState() == RotavisDevice::Ready
                            && shownMainView() != nullptr;
                },
                15000))
        return false;
    view = shownMainView();
    view->window()->resize(1100, 800);
    view->window()->show();
    return true;
}

QWidget *ScannedUnit::page(int subview) const
{
    return view ? view->subview(subview) : nullptr;
}

ZVData *ScannedUnit::data() const
{
    return device ? device->findChild<ZVData *>() : nullptr;
}

QString ScannedUnit::statusText(const char *name) const
{
    const auto *bar
            = view->findChild<QWidget *>(QStringLiteral("frmSaveChangesAutomaticallyHeader"));
    const auto *label = bar ? bar->findChild<QLabel *>(QLatin1String(name)) : nullptr;
    // A missing bar or label gives a placeholder such as "<no lblName>" rather than an empty
    // string, so a failed comparison names what was absent.
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

void ScannedUnit::showTabOf(QWidget *widget)
{
    ::showTabOf(widget);
}

bool ScannedUnit::click(const char *name, int subview) const
{
    return clickAsUser(widget<QAbstractButton>(name, subview), name);
}

QList<QList<IdValue>> ScannedUnit::written() const
{
    QList<QList<IdValue>> bursts = writes(unit->requests());
    for (QList<IdValue> &burst : bursts) {
        // An address with no entry in idAt is kept as it is. For example, if the unit keeps id 110
        // at address 1110, the pair (1110, 3) becomes (110, 3); sorting each burst then makes
        // comparisons ignore write order.
        for (IdValue &pair : burst)
            pair.first = idAt.value(quint16(pair.first), quint16(pair.first));
        std::sort(burst.begin(), burst.end());
    }
    return bursts;
}

QList<QList<IdValue>> ScannedUnit::writtenOnceSettled() const
{
    // Waits up to 8 s for at least one write and nothing pending; on timeout it only warns and
    // returns what arrived, so the test's comparison reports the difference.
    const bool settled = QTest::qWaitFor(
            [this] { return !written().isEmpty() && data()->pendingEntryCount() == 0; }, 8000);
    if (!settled)
        qWarning("the unit received no write, or a change is still pending");
    return written();
}
