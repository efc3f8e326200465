#ifndef SIMULATEDUNITS_H
#define SIMULATEDUNITS_H

#include <simprofile.h>
#include <simulatedunit.h>

#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

class RotavisDevice;

// A change to a unit's profile before it starts.
using ProfileEdit = std::function<void(SimProfile &)>;
// The kind's profile, changed by edit.
SimProfile profile(const QString &kind, const ProfileEdit &edit = {});
// The unit's bootloader reports the hardware major.
ProfileEdit bootloaderHardware(int hardwareMajor);

// Simulated units on pseudo-terminals linked in a folder of their own, offered to every scan
// of this process as the extra ports beside the computer's.
class SimulatedUnits
{
public:
    SimulatedUnits();
    // Stops the units and takes their ports off the list.
    ~SimulatedUnits();

    QString filePath(const QString &name) const { return m_folder.filePath(name); }

    // The unit's link is "cu."name, "cu.rvsim-"kind by default; null when it did not start.
    SimulatedUnit *start(const SimProfile &profile, const QString &name = QString());
    SimulatedUnit *start(const QString &kind);
    void clear();

private:
    QTemporaryDir m_folder;
    std::vector<std::unique_ptr<SimulatedUnit>> m_units;
};

// Writes an update file whose firmware makes a unit in its bootloader a unit of the kind.
bool writeUpdateFile(const QString &path, const QString &kind);
// The serial number a unit's page and description show, from its chip serial.
QString serialNumber(const SimProfile &profile);
// The identifier a unit's device and its settings file go by, from its chip serial.
QString uniqueIdentifier(const SimProfile &profile);
// The names in the device's parameter table, in its order; empty without a table.
QStringList parameterNames(const RotavisDevice *device);

#endif // SIMULATEDUNITS_H
