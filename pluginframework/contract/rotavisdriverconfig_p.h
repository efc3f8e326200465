/*
 * Private, shared data of a driver configuration: the driver it belongs to and one settings
 * section per configuration type.
 */
#ifndef ROTAVISDRIVERCONFIG_P_H
#define ROTAVISDRIVERCONFIG_P_H

#include "rotavisdriverconfig.h"
#include "settingssection_p.h"

#include <QHash>
#include <QSharedData>

class RotavisDriverConfigPrivate : public QSharedData
{
public:
    explicit RotavisDriverConfigPrivate(const RotavisDriver *driver)
        : driver(driver)
    { }

    const RotavisDriver *driver;
    QHash<RotavisDriverConfig::Type, SettingsSection> sections;
};

#endif // ROTAVISDRIVERCONFIG_P_H
