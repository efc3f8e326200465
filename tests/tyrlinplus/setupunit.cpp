/*
 * Builds a device of one FBL generation on a simulated unit. The generation's profile is loaded
 * and may be changed, the simulator is started, and the matching device and main-view types are
 * created on the simulator's port. start waits for the first full read and then clears the
 * recorded requests, so writes() counts only the requests that come later. The other helpers read
 * or set values in the simulator's state, mapping ids to the generation's addresses, or reload,
 * write and inspect the device's data. start or open has to run first, because reread and writeAll
 * use the data object that start finds.
 */
#include "setupunit.h"
#include "simapplication.h"

#include <cortexserial.h>
#include <simprofileloader.h>
#include <typlusfblv32.h>
#include <typlusfblv40.h>
#include <typlusfblv41.h>
#include <typlusfblv42.h>

#include <QLabel>
#include <QMap>
#include <QSignalSpy>

#include <algorithm>

const QString Tint = QStringLiteral("background-color: rgb(225, 235, 255);");
const QString CellTint = QStringLiteral(".QFrame { background-color: rgb(225, 235, 255); }");

ProfileChange without(quint16 id)
{
    // Removes every parameter with the id; the i-- after removeAt keeps the index on the element
    // that moved into the freed slot.
    return [id](SimApplicationImage &image) {
        for (int i = 0; i < image.parameters.size(); ++i) {
            if (image.parameters.at(i).id == id)
                image.parameters.removeAt(i--);
        }
    };
}

ProfileChange withValue(quint16 id, int value)
{
    return [id, value](SimApplicationImage &image) {
        for (SimParameter &parameter : image.parameters) {
            if (parameter.id == id)
                parameter.value = value;
        }
    };
}

namespace {

// FBLv42, and any value not named in the switch, falls through to the 4.2 profile.
const char *profileName(Generation generation)
{
    switch (generation) {
    case Generation::FBLv32:
        return "tyrlinplus-fbl32";
    case Generation::FBLv40:
        return "tyrlinplus-fbl40";
    case Generation::FBLv41:
        return "tyrlinplus-fbl41";
    case Generation::FBLv42:
        break;
    }
    return "tyrlinplus-fbl42";
}

template<class Device, class MainView>
ZVDevice *makeDevice(TestDriver *driver, const QString &port, const QString &identifier,
                     TYPlusMainView **view)
{
    // The view factory writes the view it creates into *view, so the caller receives the main view
    // once the device makes it; until then *view is left as it was.
    return new Device(driver, port, identifier, [view](ZVDevice *unitDevice) -> ZVDeviceView * {
        *view = new MainView(unitDevice, nullptr);
        return *view;
    });
}

} // namespace

SetupUnit::SetupUnit(Generation generation, const ProfileChange &change)
    : generation(generation)
{
    profile = SimProfileLoader::load(QLatin1String(profileName(generation)));
    if (change)
        change(*profile.application);
    sim = std::make_unique<SimulatedUnit>(profile);
}

SetupUnit::~SetupUnit()
{
    // The device is deleted before the simulator it talks to.
    delete device;
    sim.reset();
}

bool SetupUnit::start()
{
    if (!sim->start(folder.path()))
        return false;
    const QString identifier
            = CortexSerial::fromData(profile.serial).toString(CortexSerial::UniqueIdentifier);
    const QString port = sim->portPath();
    switch (generation) {
    case Generation::FBLv32:
        device = makeDevice<TYPlusFBLv32, TYPlusFBLv32MainView>(&driver, port, identifier, &view);
        break;
    case Generation::FBLv40:
        device = makeDevice<TYPlusFBLv40, TYPlusFBLv40MainView>(&driver, port, identifier, &view);
        break;
    case Generation::FBLv41:
        device = makeDevice<TYPlusFBLv41, TYPlusFBLv41MainView>(&driver, port, identifier, &view);
        break;
    case Generation::FBLv42:
        device = makeDevice<TYPlusFBLv42, TYPlusFBLv42MainView>(&driver, port, identifier, &view);
        break;
    }
    // Without a data object under the device, or without a view made by the factory, start fails.
    data = device->findChild<ZVData *>();
    if (!data || !view)
        return false;
    QSignalSpy read(data, &ZVData::dataUpdateFinished);
    // Succeeds only if an update finishes within 10 seconds and the data then reports itself
    // loaded.
    const bool done = read.wait(10000) && data->isLoaded();
    // The requests of the first read are cleared, so later counts see only the test's own traffic.
    sim->clearRequests();
    return done;
}

bool SetupUnit::open()
{
    if (!start())
        return false;
    view->show();
    view->switchSubview(pageIndex);
    // Reports whether the page is visible after the switch to pageIndex.
    return page()->isVisible();
}

// For example id 5 maps to address 773 on FBL 4.2 and stays 5 on the other generations.
quint16 SetupUnit::address(quint16 id) const
{
    // The FBL 4.2 unit keeps its parameters at addresses of their own.
    return generation == Generation::FBLv42 ? quint16(id + 768) : id;
}

qint16 SetupUnit::unitValue(quint16 id)
{
    qint16 value = 0;
    sim->withState(
            [&](SimUnitState &state) { value = qint16(state.parameters().value(address(id))); });
    return value;
}

bool SetupUnit::reread(const QList<QPair<quint16, qint32>> &values, quint16 first, quint16 last)
{
    sim->withState([&](SimUnitState &state) {
        for (const auto &value : values)
            state.parameters().setValue(address(value.first), quint16(value.second));
    });
    // The spy exists before reload starts, and the isEmpty check comes before the wait, so a
    // reload that finishes at once still counts.
    QSignalSpy finished(data, &ZVData::dataUpdateFinished);
    data->reload(first, last, 16, false);
    return !finished.isEmpty() || finished.wait(5000);
}

int SetupUnit::writes() const
{
    const QList<SimRequest> requests = sim->requests();
    // Counts only WriteWorking requests made since the last clearRequests.
    return int(std::count_if(requests.cbegin(), requests.cend(), [](const SimRequest &request) {
        return request.frame.command == SimAppCommand::WriteWorking;
    }));
}

bool SetupUnit::writeAll()
{
    QSignalSpy count(data, &ZVData::pendingEntryCountChanged);
    data->writePendingEntries();
    // Returns at once if nothing is pending; otherwise it waits for one change of the pending
    // count and requires that count to be zero.
    return data->pendingEntryCount() == 0 || (count.wait(5000) && data->pendingEntryCount() == 0);
}

QStringList SetupUnit::panelTexts() const
{
    QStringList texts;
    // If no widget is shown, the list stays empty.
    if (QWidget *shown = device->currentWidget()) {
        for (QLabel *label : shown->findChildren<QLabel *>())
            texts << label->text();
    }
    return texts;
}
