/*
 * Thin wrappers that open a default QSettings for each call; it writes any changes when it is
 * destroyed.
 */
#include "hostsettings.h"

#include <QSettings>

QVariant settingValue(const QString &key, const QVariant &defaultValue)
{
    return QSettings().value(key, defaultValue);
}

void setSettingValue(const QString &key, const QVariant &value)
{
    QSettings().setValue(key, value);
}

void removeSettingValue(const QString &key)
{
    QSettings().remove(key);
}
