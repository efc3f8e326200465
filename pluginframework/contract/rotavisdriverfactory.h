#ifndef ROTAVISDRIVERFACTORY_H
#define ROTAVISDRIVERFACTORY_H

#include "rotaviscontract_global.h"
#include "rotavisinterfaces.h"

#include <QObject>

class RotavisDriver;

// A plug-in's root object. The plug-in's factory class declares the interface
// (Q_INTERFACES(RotavisDriverFactory)) and names RotavisDriverFactory_iid in its metadata; the
// host asks it once for the plug-in's driver.
class ROTAVISCONTRACT_EXPORT RotavisDriverFactory : public QObject
{
    Q_OBJECT

public:
    explicit RotavisDriverFactory(QObject *parent = nullptr);
    ~RotavisDriverFactory() override;

    // A new driver; the caller owns it.
    virtual RotavisDriver *create() = 0;
};

Q_DECLARE_INTERFACE(RotavisDriverFactory, RotavisDriverFactory_iid)

#endif // ROTAVISDRIVERFACTORY_H
