#include "scannedunit.h"

#include "userclicks.h"

#include <subviewmainview.h>
#include <zvdata.h>
#include <zvdeviceprompts.h>

#include <QLabel>

#include <algorithm>
#include <QTest>

ScannedUnit::ScannedUnit(MakeDriver makeDriver)
    : prompts(new ScriptedPrompts)
    , makeDriver(std::move(makeDriver))
{
    ZVDevicePrompts::setInstance(prompts);
}

ScannedUnit::~ScannedUnit()
{
    driver.reset();
    units.clear();
    ZVDevicePrompts::setInstance(nullptr);
}

bool ScannedUnit::scan(const QString &kind, const ProfileEdit &edit)
{
    const SimProfile started = profile(kind, edit);
    unit = units.start(started);
    idAt.clear();
    if (started.application) {
        for (const SimParameter &parameter : started.application->parameters)
            idAt.insert(parameter.address, parameter.id);
    }
    if (!unit)
        return false;
    driver = makeDriver();
    if (!driver->scan() || driver->devices().size() != 1)
        return false;
    device = driver->devices().first();
    const auto shownMainView = [this] {
        QWidget *shown = device->currentWidget();
        auto *found = qobject_cast<SubviewMainView *>(shown);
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
        for (IdValue &pair : burst)
            pair.first = idAt.value(quint16(pair.first), quint16(pair.first));
        std::sort(burst.begin(), burst.end());
    }
    return bursts;
}

QList<QList<IdValue>> ScannedUnit::writtenOnceSettled() const
{
    const bool settled = QTest::qWaitFor(
            [this] { return !written().isEmpty() && data()->pendingEntryCount() == 0; }, 8000);
    if (!settled)
        qWarning("the unit received no write, or a change is still pending");
    return written();
}
