#include "scannedfbl50.h"

#include <simprofileloader.h>

#include <QDir>
#include <QTest>

ScannedFbl50::ScannedFbl50()
    : plugin(std::make_unique<LoadedDriver>())
{ }

ScannedFbl50::~ScannedFbl50()
{
    if (plugin->driver())
        QDir(plugin->driver()->storagePath(QString())).removeRecursively();
    plugin.reset();
    unit.reset();
    LoadedDriver::setExtraPorts({});
}

bool ScannedFbl50::connect(const ProfileEdit &edit)
{
    if (!plugin->load())
        return false;
    SimProfile profile = SimProfileLoader::load(QStringLiteral("tyrlinplus-fbl50"));
    if (edit)
        edit(profile);
    unit = std::make_unique<SimulatedUnit>(profile);
    if (!unit->start(folder.path()))
        return false;
    LoadedDriver::setExtraPorts({unit->portPath()});
    if (!plugin->scan() || plugin->devices().size() != 1)
        return false;
    device = plugin->devices().first();
    // After the first read the device shows its main view, the setup page in it.
    const auto setupPage = [this] {
        QWidget *shown = device->currentWidget();
        return shown ? shown->findChild<QWidget *>(QStringLiteral("TYPlusFBLv50EasySetupWidget"))
                     : nullptr;
    };
    // Read to the end: the data set ignores writes while it reads.
    if (!QTest::qWaitFor(
                [&] {
                    return device->currentState() == RotavisDevice::Ready && setupPage() != nullptr;
                },
                15000))
        return false;
    page = setupPage();
    page->window()->show();
    // Once the unit reports itself ready the page is unlocked.
    return QTest::qWaitFor([this] { return widget("frmSetupOverviewContent")->isEnabled(); },
                           10000);
}
