/*
 * Drives one simulated KM5x1 unit end to end: scan starts a unit from a profile, scans it with a
 * process driver, waits until the device is Ready and shows its main view, and shows that window.
 * The constructor installs scripted device prompts, which stay in place until destruction. Writes
 * the unit receives are read back as bursts of id/value pairs, with raw addresses mapped to
 * parameter ids taken from the profile's application parameters.
 */
#include "scannedkm5x1.h"

#include "userclicks.h"

#include <subviewmainview.h>
#include <zvdata.h>
#include <zvdeviceprompts.h>

#include <QLabel>

#include <algorithm>
#include <QTest>

ScannedKM5x1::ScannedKM5x1()
    : prompts(new ScriptedPrompts)
{
    ZVDevicePrompts::setInstance(prompts);
}

ScannedKM5x1::~ScannedKM5x1()
{
    // The driver is released before the simulated units it scanned, and the prompt instance is
    // cleared last.
    driver.reset();
    units.clear();
    ZVDevicePrompts::setInstance(nullptr);
}

bool ScannedKM5x1::scan(const QString &kind, const ProfileEdit &edit)
{
    const SimProfile started = profile(kind, edit);
    unit = units.start(started);
    // The address-to-id map is rebuilt on every scan, even when the unit then fails to start.
    idAt.clear();
    if (started.application) {
        for (const SimParameter &parameter : started.application->parameters)
            idAt.insert(parameter.address, parameter.id);
    }
    if (!unit)
        return false;
    driver = makeProcessDriver<KM5x1Driver>();
    // Fails unless the scan finds exactly one device.
    if (!driver->scan() || driver->devices().size() != 1)
        return false;
    device = driver->devices().first();
    const auto shownMainView = [this] {
        QWidget *shown = device->currentWidget();
        auto *found = qobject_cast<SubviewMainView *>(shown);
        // The main view may be the current widget itself or nested somewhere inside it.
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
    // A fixed window size keeps layouts, and so the widgets clicked by later steps, the same from
    // run to run.
    view->window()->resize(1100, 800);
    view->window()->show();
    return true;
}

QWidget *ScannedKM5x1::page(int subview) const
{
    return view ? view->subview(subview) : nullptr;
}

ZVData *ScannedKM5x1::data() const
{
    return device ? device->findChild<ZVData *>() : nullptr;
}

QString ScannedKM5x1::statusText(const char *name) const
{
    const auto *bar
            = view->findChild<QWidget *>(QStringLiteral("frmSaveChangesAutomaticallyHeader"));
    const auto *label = bar ? bar->findChild<QLabel *>(QLatin1String(name)) : nullptr;
    // A missing bar or label yields "<no name>" instead of empty text, so a failed comparison
    // names what was absent.
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

void ScannedKM5x1::showTabOf(QWidget *widget)
{
    ::showTabOf(widget);
}

bool ScannedKM5x1::click(const char *name, int subview) const
{
    return clickAsUser(widget<QAbstractButton>(name, subview), name);
}

QList<QList<IdValue>> ScannedKM5x1::written() const
{
    QList<QList<IdValue>> bursts = writes(unit->requests());
    for (QList<IdValue> &burst : bursts) {
        for (IdValue &pair : burst)
            pair.first = idAt.value(quint16(pair.first), quint16(pair.first));
        // Pairs are sorted so bursts compare without regard to the order of writes within a burst.
        std::sort(burst.begin(), burst.end());
    }
    return bursts;
}

QList<QList<IdValue>> ScannedKM5x1::writtenOnceSettled() const
{
    const bool settled = QTest::qWaitFor(
            [this] { return !written().isEmpty() && data()->pendingEntryCount() == 0; }, 8000);
    // On timeout only a warning is issued; whatever has been written so far is still returned for
    // the caller to compare.
    if (!settled)
        qWarning("the unit received no write, or a change is still pending");
    return written();
}
