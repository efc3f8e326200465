#ifndef PLEXO_H
#define PLEXO_H

#include "plexodevice.h"

class PlexoPrivate;

// The Plexo adapter on its port: identity check, main page and the scan's probe.
class Plexo : public PlexoDevice
{
    Q_OBJECT
    Q_INTERFACES(RotavisDevice)

public:
    // Opens the port and reads the identity; a device whose checks fail ejects itself.
    Plexo(const QString &portName, RotavisDriver *driver, const QString &uniqueIdentifier);
    ~Plexo() override;

    PlexoPort &port() const override;

    // The scan's probe on an open port: the adapter's unique identifier, which is written only
    // on success.
    static bool verify(const PlexoPort &port, QString &uniqueIdentifier);

protected:
    // Before the device is initialized, stores the versions and initializes it; afterwards,
    // whether the adapter still has the device's serial number.
    bool verify() override;

private:
    Q_DECLARE_PRIVATE(Plexo)
};

#endif // PLEXO_H
