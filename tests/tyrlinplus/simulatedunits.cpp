/*
 * Keeps several simulated units in one temporary folder and puts all their ports into the
 * extra-ports variable, so a scan of the loaded driver can find each of them. clear empties the
 * variable before it destroys the units, and the destructor calls clear.
 */
#include "simulatedunits.h"

#include "loadeddriver.h"

#include <cortexserial.h>
#include <simfirmwareimage.h>
#include <simprofileloader.h>
#include <updateimagewriter.h>

#include <QAbstractItemModel>

SimulatedUnits::SimulatedUnits() = default;

SimulatedUnits::~SimulatedUnits()
{
    clear();
}

SimulatedUnit *SimulatedUnits::start(const SimProfile &profile, const QString &name)
{
    // The unit is stored even when its start fails, so clear still destroys it; the port list is
    // updated only on success.
    m_units.push_back(std::make_unique<SimulatedUnit>(profile));
    SimulatedUnit *unit = m_units.back().get();
    if (!m_folder.isValid() || !unit->start(m_folder.path(), name))
        return nullptr;
    QStringList ports;
    // Every stored unit's port is listed again, so a second start publishes both ports and not
    // just the new one.
    for (const auto &started : m_units)
        ports << started->portPath();
    LoadedDriver::setExtraPorts(ports);
    return unit;
}

SimulatedUnit *SimulatedUnits::start(const QString &kind)
{
    // Starts a unit from the named profile under the default name.
    return start(SimProfileLoader::load(kind));
}

void SimulatedUnits::clear()
{
    LoadedDriver::setExtraPorts({});
    m_units.clear();
}

bool writeUpdateFile(const QString &path, const QString &kind)
{
    return UpdateImageWriter::writeFile(
            path, UpdateImageWriter::toUpdText(SimFirmwareImage::updateImage(kind)));
}

QString serialNumber(const SimProfile &profile)
{
    return CortexSerial::fromData(profile.serial).toString(CortexSerial::SerialNumber);
}

QStringList parameterNames(const RotavisDevice *device)
{
    QStringList names;
    const auto *model = device->findChild<QAbstractItemModel *>();
    // A device without a model gives an empty list; otherwise column 0 of each row gives one name.
    for (int row = 0; model && row < model->rowCount(); ++row)
        names << model->index(row, 0).data().toString();
    return names;
}
