#ifndef ROTAVISDRIVER_P_H
#define ROTAVISDRIVER_P_H

#include "rotavisdriver.h"

#include <QList>
#include <QMutex>
#include <QStringList>

class ROTAVISCONTRACT_EXPORT RotavisDriverPrivate
{
    Q_DECLARE_PUBLIC(RotavisDriver)

public:
    RotavisDriverPrivate(const QString &name, const QString &description,
                         const QString &legalCopyright, const QIcon &icon);
    virtual ~RotavisDriverPrivate();

    RotavisDriver *q_ptr = nullptr;
    const QString name;
    const QString description;
    const QString legalCopyright;
    const QIcon icon;
    RotavisDriverConfig config;
    QWidget *configurationWidget = nullptr;
    QStringList translatorFiles;
    QList<RotavisDevice *> devices;

    // Guards the scanning flag and the settings store against the scan thread. Never held
    // while taking another lock.
    mutable QMutex mutex;
    bool scanning = false;
};

#endif // ROTAVISDRIVER_P_H
