#ifndef ROTAVISDEVICE_P_H
#define ROTAVISDEVICE_P_H

#include "rotavisdevice.h"

class ROTAVISCONTRACT_EXPORT RotavisDevicePrivate
{
    Q_DECLARE_PUBLIC(RotavisDevice)

public:
    RotavisDevicePrivate(RotavisDriver *driver, const QString &uniqueIdentifier);
    virtual ~RotavisDevicePrivate();

    void translateDescription();

    RotavisDevice *q_ptr = nullptr;
    const QString uniqueIdentifier;
    RotavisDriver *const driver;
    RotavisDeviceConfig config;
    RotavisDevice::State state = RotavisDevice::Initializing;
    QIcon icon;
    QString name;
    QString description;
    const char *descriptionFormat = nullptr;
    QStringList descriptionArguments;
    QWidget *currentWidget = nullptr;
};

#endif // ROTAVISDEVICE_P_H
