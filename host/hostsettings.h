#ifndef HOSTSETTINGS_H
#define HOSTSETTINGS_H

#include <QString>
#include <QVariant>

// One key of the host's platform settings store (organisation and application
// names of the application object); each call opens the store afresh.
QVariant settingValue(const QString &key, const QVariant &defaultValue = QVariant());
void setSettingValue(const QString &key, const QVariant &value);
void removeSettingValue(const QString &key);

// Whether the host looks for a new version at start-up; the preferences set it.
constexpr char AutoUpdateKey[] = "updateManager/auto";

#endif // HOSTSETTINGS_H
