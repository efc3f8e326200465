#ifndef SETTINGSSECTION_P_H
#define SETTINGSSECTION_P_H

#include "exvalue.h"

#include <QHash>
#include <QStringList>

// The settings of one ".rvdata" file: keys with their values, states and time stamps, and the
// reading and writing of the file.
//
// File: magic and format version 1 (32-bit, big-endian), then in the stream format of Qt 5.2
// the count of entries and every key (string) with its value (variant). Only keys and values
// are stored.
class SettingsSection
{
public:
    static constexpr qint32 DeviceMagic = qint32(0xAA551981);
    static constexpr qint32 DriverMagic = qint32(0xAA552805);

    QVariant value(const QString &key, const QVariant &defaultValue) const;
    ExValue entry(const QString &key) const;
    QStringList keys() const;
    bool isEmpty() const { return m_entries.isEmpty(); }

    void setValue(const QString &key, const QVariant &value);
    void insertValue(const QString &key, const QVariant &value);
    void clear();
    // Merges the other's entries key by key; keys only this section has stay.
    void sync(const SettingsSection &other);

    // Inserts the file's pairs over the entries, all or, when the file is damaged, none.
    void load(const QString &path, qint32 magic);
    // False when nothing was written; the old file then stays whole.
    bool save(const QString &path, qint32 magic) const;

private:
    QHash<QString, ExValue> m_entries;
};

#endif // SETTINGSSECTION_P_H
