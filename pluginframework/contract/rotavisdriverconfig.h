#ifndef ROTAVISDRIVERCONFIG_H
#define ROTAVISDRIVERCONFIG_H

#include "rotavisdeviceconfig.h"

class RotavisDriver;
class RotavisDriverConfigPrivate;

// Keys of a serial driver's own settings (DriverSettings): whether its scan tries every port but
// the listed ones rather than only the listed ones, and the list of ports.
constexpr char ConnectAllPortsKey[] = "connectAllPorts";
constexpr char PortListKey[] = "portList";

// A driver's settings: its own (DriverSettings, "config.rvdata") and the defaults every new
// device starts from (DeviceDefaults, "deviceDefaults.rvdata"), both in the driver's storage
// folder. An implicitly shared value, changed on a copy and merged back like a device store.
class ROTAVISCONTRACT_EXPORT RotavisDriverConfig
{
public:
    enum Type { DeviceDefaults = 0, DriverSettings = 1 };

    explicit RotavisDriverConfig(const RotavisDriver *driver = nullptr);
    RotavisDriverConfig(const RotavisDriverConfig &other);
    RotavisDriverConfig &operator=(const RotavisDriverConfig &other);
    virtual ~RotavisDriverConfig();

    void detach();

    QVariant value(const QString &key, Type type, const QVariant &defaultValue = QVariant()) const;
    ExValue entry(const QString &key, Type type) const;
    QStringList keys(Type type) const;
    void setValue(const QString &key, const QVariant &value, Type type);
    void insertValue(const QString &key, const QVariant &value, Type type);

    // The file of a section; empty without a storage folder.
    QString dataLocation(Type type) const;

    virtual void clear();
    // Loads DriverSettings, then DeviceDefaults, each as a device store loads its file.
    virtual void load();
    // Writes both sections, an empty one with a count of 0; false when a file was not written.
    virtual bool save() const;

    // Merges the other store section by section, as the device store merges.
    void sync(const RotavisDriverConfig &other);

    // A store for the unit: the device defaults with the unit's own file loaded over them.
    RotavisDeviceConfig createDeviceConfig(const QString &uniqueIdentifier) const;

private:
    QSharedDataPointer<RotavisDriverConfigPrivate> d;
};

#endif // ROTAVISDRIVERCONFIG_H
