/*
 * The shared data of a device store: its identity, file path and settings section, copied whole
 * when a shared copy is written.
 */
#ifndef ROTAVISDEVICECONFIG_P_H
#define ROTAVISDEVICECONFIG_P_H

#include "settingssection_p.h"

#include <QSharedData>

class RotavisDeviceConfigPrivate : public QSharedData
{
public:
    RotavisDeviceConfigPrivate(const QString &uniqueIdentifier, const QString &filePath)
        : uniqueIdentifier(uniqueIdentifier)
        , filePath(filePath)
    { }

    QString uniqueIdentifier;
    QString filePath;
    SettingsSection settings;
};

#endif // ROTAVISDEVICECONFIG_P_H
