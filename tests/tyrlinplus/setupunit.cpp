#include "setupunit.h"
#include "simapplication.h"

#include <cortexserial.h>
#include <simprofileloader.h>
#include <typlusfblv41.h>
#include <typlusfblv42.h>

#include <QLabel>
#include <QSignalSpy>

#include <algorithm>

const QString Tint = QStringLiteral("background-color: rgb(225, 235, 255);");
const QString CellTint = QStringLiteral(".QFrame { background-color: rgb(225, 235, 255); }");

ProfileChange without(quint16 id)
{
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

SetupUnit::SetupUnit(Generation generation, const ProfileChange &change)
    : generation(generation)
{
    profile = SimProfileLoader::load(generation == Generation::FBLv41
                                             ? QStringLiteral("tyrlinplus-fbl41")
                                             : QStringLiteral("tyrlinplus-fbl42"));
    if (change)
        change(*profile.application);
    sim = std::make_unique<SimulatedUnit>(profile);
}

SetupUnit::~SetupUnit()
{
    delete device;
    sim.reset();
}

bool SetupUnit::start()
{
    if (!sim->start(folder.path()))
        return false;
    const QString identifier
            = CortexSerial::fromData(profile.serial).toString(CortexSerial::UniqueIdentifier);
    const TYPlusViewFactory mainView = [this](ZVDevice *unitDevice) -> ZVDeviceView * {
        if (generation == Generation::FBLv41)
            view = new TYPlusFBLv41MainView(unitDevice, nullptr);
        else
            view = new TYPlusFBLv42MainView(unitDevice, nullptr);
        return view;
    };
    if (generation == Generation::FBLv41)
        device = new TYPlusFBLv41(&driver, sim->portPath(), identifier, mainView);
    else
        device = new TYPlusFBLv42(&driver, sim->portPath(), identifier, mainView);
    data = device->findChild<ZVData *>();
    if (!data || !view)
        return false;
    QSignalSpy read(data, &ZVData::dataUpdateFinished);
    const bool done = read.wait(10000) && data->isLoaded();
    sim->clearRequests();
    return done;
}

qint16 SetupUnit::unitValue(quint16 id)
{
    // The FBL 4.2 unit keeps its parameters at addresses of their own.
    const quint16 address = generation == Generation::FBLv41 ? id : quint16(id + 768);
    qint16 value = 0;
    sim->withState([&](SimUnitState &state) { value = qint16(state.parameters().value(address)); });
    return value;
}

int SetupUnit::writes() const
{
    const QList<SimRequest> requests = sim->requests();
    return int(std::count_if(requests.cbegin(), requests.cend(), [](const SimRequest &request) {
        return request.frame.command == SimAppCommand::WriteWorking;
    }));
}

bool SetupUnit::writeAll()
{
    QSignalSpy count(data, &ZVData::pendingEntryCountChanged);
    data->writePendingEntries();
    return data->pendingEntryCount() == 0 || (count.wait(5000) && data->pendingEntryCount() == 0);
}

QStringList SetupUnit::panelTexts() const
{
    QStringList texts;
    if (QWidget *shown = device->currentWidget()) {
        for (QLabel *label : shown->findChildren<QLabel *>())
            texts << label->text();
    }
    return texts;
}
