#include "scannedkm5x1fbl50.h"

#include <km5x1fblv50mainview.h>
#include <simapplication.h>
#include <simprofileloader.h>
#include <zvdata.h>
#include <zvdeviceprompts.h>

#include <QAbstractButton>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

ScannedKM5x1Fbl50::ScannedKM5x1Fbl50()
    : prompts(new ScriptedPrompts)
{
    ZVDevicePrompts::setInstance(prompts);
}

ScannedKM5x1Fbl50::~ScannedKM5x1Fbl50()
{
    driver.reset();
    units.clear();
    ZVDevicePrompts::setInstance(nullptr);
}

bool ScannedKM5x1Fbl50::connect(const ProfileEdit &edit, bool waitUntilReady)
{
    unit = units.start(profile(QStringLiteral("km5x1-fbl50"), edit));
    if (!unit)
        return false;
    driver = std::make_unique<KM5x1ProcessDriver>();
    if (!driver->scan() || driver->devices().size() != 1)
        return false;
    device = driver->devices().first();
    const auto shownMainView = [this] {
        QWidget *shown = device->currentWidget();
        auto *view = qobject_cast<KM5x1FBLv50MainView *>(shown);
        return view ? view : (shown ? shown->findChild<KM5x1FBLv50MainView *>() : nullptr);
    };
    // Read to the end: the data set ignores writes while it reads.
    if (!QTest::qWaitFor(
                [&] {
                    return device->currentState() == RotavisDevice::Ready
                            && shownMainView() != nullptr;
                },
                15000))
        return false;
    mainView = shownMainView();
    mainView->window()->resize(1100, 800);
    mainView->window()->show();
    if (!waitUntilReady)
        return true;
    return QTest::qWaitFor(
            [this] { return widget("frmSetupOverviewContent")->isEnabled(); }, 10000);
}

QWidget *ScannedKM5x1Fbl50::page(int subview) const
{
    return mainView ? mainView->subview(subview) : nullptr;
}

ZVData *ScannedKM5x1Fbl50::data() const
{
    return device ? device->findChild<ZVData *>() : nullptr;
}

QString ScannedKM5x1Fbl50::statusText(const char *name) const
{
    const auto *bar
            = mainView->findChild<QWidget *>(QStringLiteral("frmSaveChangesAutomaticallyHeader"));
    const auto *label = bar ? bar->findChild<QLabel *>(QLatin1String(name)) : nullptr;
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// A user opens the tab a widget is on before clicking it.
void ScannedKM5x1Fbl50::showTabOf(QWidget *widget)
{
    for (QWidget *child = widget; child && child->parentWidget();
         child = child->parentWidget()) {
        if (auto *tabs = qobject_cast<QTabWidget *>(child->parentWidget()->parentWidget())) {
            if (tabs->indexOf(child) >= 0)
                tabs->setCurrentWidget(child);
        }
    }
    QCoreApplication::processEvents();
}

bool ScannedKM5x1Fbl50::click(const char *name, int subview) const
{
    auto *button = widget<QAbstractButton>(name, subview);
    if (!button || !button->isEnabled()) {
        qWarning("%s is missing or disabled", name);
        return false;
    }
    showTabOf(button);
    // A radio button or check box takes the click on its indicator, at its left.
    const bool indicator = button->inherits("QRadioButton") || button->inherits("QCheckBox");
    const QPoint at = indicator ? QPoint(qMin(6, button->width() / 2), button->height() / 2)
                                : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
    return true;
}

QList<QList<IdValue>> ScannedKM5x1Fbl50::writtenOnceSettled() const
{
    const bool settled = QTest::qWaitFor(
            [this] { return !writes(unit->requests()).isEmpty() && data()->pendingEntryCount() == 0; },
            8000);
    if (!settled)
        qWarning("the unit received no write, or a change is still pending");
    return writes(unit->requests());
}
