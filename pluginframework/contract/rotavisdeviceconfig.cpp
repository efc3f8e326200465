/*
 * Forwards each call of the device store to the settings section in its shared private data.
 * Copies share that data, and a write through d detaches it first, so a page's copy changes
 * without touching the device's store. Load and save pass the stored path with the device magic,
 * while the driver store uses the driver magic.
 */
#include "rotavisdeviceconfig.h"
#include "rotavisdeviceconfig_p.h"

RotavisDeviceConfig::RotavisDeviceConfig(const QString &uniqueIdentifier, const QString &filePath)
    : d(new RotavisDeviceConfigPrivate(uniqueIdentifier, filePath))
{ }

RotavisDeviceConfig::RotavisDeviceConfig(const RotavisDeviceConfig &other) = default;

RotavisDeviceConfig &RotavisDeviceConfig::operator=(const RotavisDeviceConfig &other) = default;

RotavisDeviceConfig::~RotavisDeviceConfig() = default;

QString RotavisDeviceConfig::uniqueIdentifier() const
{
    return d->uniqueIdentifier;
}

QString RotavisDeviceConfig::filePath() const
{
    return d->filePath;
}

QVariant RotavisDeviceConfig::value(const QString &key, const QVariant &defaultValue) const
{
    return d->settings.value(key, defaultValue);
}

ExValue RotavisDeviceConfig::entry(const QString &key) const
{
    return d->settings.entry(key);
}

QStringList RotavisDeviceConfig::keys() const
{
    return d->settings.keys();
}

void RotavisDeviceConfig::setValue(const QString &key, const QVariant &value)
{
    d->settings.setValue(key, value);
}

void RotavisDeviceConfig::insertValue(const QString &key, const QVariant &value)
{
    d->settings.insertValue(key, value);
}

void RotavisDeviceConfig::clear()
{
    d->settings.clear();
}

void RotavisDeviceConfig::load()
{
    d->settings.load(d->filePath, SettingsSection::DeviceMagic);
}

bool RotavisDeviceConfig::save() const
{
    return d->settings.save(d->filePath, SettingsSection::DeviceMagic);
}

// The other's data is read through a const access, so it is not detached.
void RotavisDeviceConfig::sync(const RotavisDeviceConfig &other)
{
    d->settings.sync(other.d->settings);
}
