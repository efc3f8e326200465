/*
 * Keeps the two settings sections in a container keyed by Type. Reads use value(), so a missing
 * section reads as empty and is not created. Writes use operator[], which detaches the shared data
 * and creates the section. Files come from dataLocation in the driver's folder. createDeviceConfig
 * builds a unit's store from the device defaults.
 */
#include "rotavisdriverconfig.h"
#include "rotavisdriverconfig_p.h"

#include "rotavisdriver.h"
#include "storagefolder_p.h"

namespace {

// Saved and loaded in this order.
constexpr RotavisDriverConfig::Type Sections[]
        = {RotavisDriverConfig::DriverSettings, RotavisDriverConfig::DeviceDefaults};

} // namespace

RotavisDriverConfig::RotavisDriverConfig(const RotavisDriver *driver)
    : d(new RotavisDriverConfigPrivate(driver))
{ }

RotavisDriverConfig::RotavisDriverConfig(const RotavisDriverConfig &other) = default;

RotavisDriverConfig &RotavisDriverConfig::operator=(const RotavisDriverConfig &other) = default;

RotavisDriverConfig::~RotavisDriverConfig() = default;

// Takes a private copy of the shared data now rather than at the next write.
void RotavisDriverConfig::detach()
{
    d.detach();
}

QVariant RotavisDriverConfig::value(const QString &key, Type type,
                                    const QVariant &defaultValue) const
{
    // An absent section yields an empty one, so the default value comes back.
    return d->sections.value(type).value(key, defaultValue);
}

ExValue RotavisDriverConfig::entry(const QString &key, Type type) const
{
    return d->sections.value(type).entry(key);
}

QStringList RotavisDriverConfig::keys(Type type) const
{
    return d->sections.value(type).keys();
}

void RotavisDriverConfig::setValue(const QString &key, const QVariant &value, Type type)
{
    d->sections[type].setValue(key, value);
}

void RotavisDriverConfig::insertValue(const QString &key, const QVariant &value, Type type)
{
    d->sections[type].insertValue(key, value);
}

// For driver folder "F", DriverSettings gives "F/config.rvdata". A value outside the enum gives an
// empty path.
QString RotavisDriverConfig::dataLocation(Type type) const
{
    const QString folder = d->driver ? d->driver->storagePath(QString()) : QString();
    if (folder.isEmpty())
        return QString();
    switch (type) {
    case DeviceDefaults:
        return folder + QLatin1String("/deviceDefaults.rvdata");
    case DriverSettings:
        return folder + QLatin1String("/config.rvdata");
    }
    return QString();
}

void RotavisDriverConfig::clear()
{
    d->sections.clear();
}

void RotavisDriverConfig::load()
{
    for (const Type type : Sections)
        d->sections[type].load(dataLocation(type), SettingsSection::DriverMagic);
}

bool RotavisDriverConfig::save() const
{
    bool saved = true;
    // save is called before the "&&", so every section is written even after a failure; any
    // failure makes the result false.
    for (const Type type : Sections)
        saved = d->sections.value(type).save(dataLocation(type), SettingsSection::DriverMagic)
                && saved;
    return saved;
}

void RotavisDriverConfig::sync(const RotavisDriverConfig &other)
{
    const RotavisDriverConfigPrivate &theirs = *other.d;
    for (const Type type : Sections) {
        // Sections the other store lacks are skipped, so none is created empty.
        if (theirs.sections.contains(type))
            d->sections[type].sync(theirs.sections.value(type));
    }
}

RotavisDeviceConfig RotavisDriverConfig::createDeviceConfig(const QString &uniqueIdentifier) const
{
    QString path;
    if (StorageFolder::isPlainName(uniqueIdentifier) && d->driver) {
        // The doubled slash is removed by storagePath's cleaning. With folder "F/devices" and
        // identifier "U1" the path is "F/devices/U1.rvdata"; otherwise it stays empty and the
        // store loads and saves nothing.
        const QString folder = d->driver->storagePath(QStringLiteral("/devices"));
        if (!folder.isEmpty())
            path = folder + QLatin1Char('/') + uniqueIdentifier + QLatin1String(".rvdata");
    }

    RotavisDeviceConfig config(uniqueIdentifier, path);
    const SettingsSection defaults = d->sections.value(DeviceDefaults);
    // The defaults go in as unchanged before load, so the unit's file overrides them and keys the
    // file lacks keep the defaults. Only the values are carried over, stamped now.
    for (const QString &key : defaults.keys())
        config.insertValue(key, defaults.value(key, QVariant()));
    config.load();
    return config;
}
