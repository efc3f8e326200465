/*
 * Builds a simulated FBL unit from a profile, optionally edited by a ProfileChange, and a device
 * with its main view made by the kind's maker on a test driver. start opens the unit's port, makes
 * the device, waits for the first full read and then clears the request log. The other helpers
 * read or change the simulator's stored values through withState, turning ids into addresses by
 * the kind's offset.
 */
#include "setupunit.h"
#include "simapplication.h"

#include <cortexserial.h>
#include <simprofileloader.h>

#include <QLabel>
#include <QMap>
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

SetupUnit::SetupUnit(const SetupUnitKind &kind, const ProfileChange &change)
    : kind(kind)
{
    profile = SimProfileLoader::load(kind.profile);
    // The change is applied before the simulator is made from the profile, so the unit starts with
    // it.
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
    const QString port = sim->portPath();
    device = kind.make(&driver, port, identifier, &view);
    data = device->findChild<ZVData *>();
    if (!data || !view)
        return false;
    QSignalSpy read(data, &ZVData::dataUpdateFinished);
    // Passes only if the read finishes within 10 s and the data reports itself loaded.
    const bool done = read.wait(10000) && data->isLoaded();
    // Cleared so that writes() counts only the requests after the first read.
    sim->clearRequests();
    return done;
}

bool SetupUnit::open()
{
    if (!start())
        return false;
    view->show();
    view->switchSubview(pageIndex);
    return page()->isVisible();
}

quint16 SetupUnit::address(quint16 id) const
{
    // For example, with an addressOffset of 1000, id 110 is at address 1110; the sum wraps at 16
    // bits.
    return quint16(id + kind.addressOffset);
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
    QSignalSpy finished(data, &ZVData::dataUpdateFinished);
    data->reload(first, last, 16, false);
    // The signal may already have come during reload, so the spy is checked before waiting.
    return !finished.isEmpty() || finished.wait(5000);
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
    // If nothing is pending right after the call there is no wait; otherwise one count change
    // within 5 s must bring it to zero.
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
