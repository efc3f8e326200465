/*
 * Keeps the simulated units a test starts in one temporary folder and publishes all their port
 * paths as the plugin's extra ports, so every scan sees them. The free functions build and edit
 * profiles, derive a unit's serial texts and write update files for those units.
 */
#include "simulatedunits.h"

#include "loadedplugin.h"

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
    // The unit is kept even when it fails to start, so it is still owned here and released by
    // clear().
    m_units.push_back(std::make_unique<SimulatedUnit>(profile));
    SimulatedUnit *unit = m_units.back().get();
    if (!m_folder.isValid() || !unit->start(m_folder.path(), name))
        return nullptr;
    // The list is rebuilt from every unit held, so earlier units stay offered, not just the
    // newest.
    QStringList ports;
    for (const auto &started : m_units)
        ports << started->portPath();
    LoadedPlugin::setExtraPorts(ports);
    return unit;
}

SimulatedUnit *SimulatedUnits::start(const QString &kind)
{
    return start(SimProfileLoader::load(kind));
}

void SimulatedUnits::clear()
{
    // The ports are withdrawn before the units are destroyed.
    LoadedPlugin::setExtraPorts({});
    m_units.clear();
}

SimProfile profile(const QString &kind, const ProfileEdit &edit)
{
    SimProfile result = SimProfileLoader::load(kind);
    if (edit)
        edit(result);
    return result;
}

ProfileEdit bootloaderHardware(int hardwareMajor)
{
    return [=](SimProfile &profile) {
        profile.bootloader.hardware.major = hardwareMajor;
    };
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

QString uniqueIdentifier(const SimProfile &profile)
{
    return CortexSerial::fromData(profile.serial).toString(CortexSerial::UniqueIdentifier);
}

QStringList parameterNames(const RotavisDevice *device)
{
    QStringList names;
    const auto *model = device->findChild<QAbstractItemModel *>();
    // Only column 0 of each row is read; with no model the loop never runs and the list is empty.
    for (int row = 0; model && row < model->rowCount(); ++row)
        names << model->index(row, 0).data().toString();
    return names;
}
