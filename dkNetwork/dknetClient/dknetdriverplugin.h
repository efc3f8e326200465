#ifndef DKNETDRIVERPLUGIN_H
#define DKNETDRIVERPLUGIN_H

#include "dknetclient_global.h"

#include <QObject>

class DKNetDriver;

// Base of driver plug-ins; the registry loads none of them itself.
class DKNETCLIENT_EXPORT DKNetDriverPlugin : public QObject
{
    Q_OBJECT

public:
    explicit DKNetDriverPlugin(QObject *parent = nullptr);
    ~DKNetDriverPlugin() override;

    // A new driver of the given type, or null when the plug-in has none.
    virtual DKNetDriver *create(const QString &driverName) = 0;
};

// Makes drivers of one type for the connection registry.
class DKNETCLIENT_EXPORT DKNetDriverCreatorBase
{
public:
    virtual ~DKNetDriverCreatorBase();
    virtual DKNetDriver *createObject() const = 0;
};

template<class Driver>
class DKNetDriverCreator : public DKNetDriverCreatorBase
{
public:
    DKNetDriver *createObject() const override { return new Driver; }
};

#endif // DKNETDRIVERPLUGIN_H
