#ifndef ROTAVISDEVICECONFIG_H
#define ROTAVISDEVICECONFIG_H

#include "exvalue.h"

#include <QSharedDataPointer>
#include <QStringList>

class RotavisDeviceConfigPrivate;

// The settings of one unit, kept in its own ".rvdata" file. An implicitly shared value: pages
// change a copy and hand it back to the device, which merges it (sync) and saves the file.
class ROTAVISCONTRACT_EXPORT RotavisDeviceConfig
{
public:
    // An empty path: a store that loads and saves nothing.
    explicit RotavisDeviceConfig(const QString &uniqueIdentifier = QString(),
                                 const QString &filePath = QString());
    RotavisDeviceConfig(const RotavisDeviceConfig &other);
    RotavisDeviceConfig &operator=(const RotavisDeviceConfig &other);
    virtual ~RotavisDeviceConfig();

    QString uniqueIdentifier() const;
    QString filePath() const;

    QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    // The entry with its state and time stamp; a default entry when the key is absent.
    ExValue entry(const QString &key) const;
    QStringList keys() const;

    // Stores the value as modified and stamped now, even when it equals the stored one.
    void setValue(const QString &key, const QVariant &value);
    // Stores the value as unchanged and stamped now.
    void insertValue(const QString &key, const QVariant &value);

    virtual void clear();
    // Inserts the file's settings over the entries. A missing file changes nothing; a damaged
    // or foreign one is logged and changes nothing either.
    virtual void load();
    // Writes every entry; false when the file was not written (its old contents stay whole).
    virtual bool save() const;

    // Merges the other store key by key (ExValue::sync); keys only this store has stay.
    void sync(const RotavisDeviceConfig &other);

private:
    QSharedDataPointer<RotavisDeviceConfigPrivate> d;
};

#endif // ROTAVISDEVICECONFIG_H
