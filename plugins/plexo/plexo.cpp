/*
 * Implements the Plexo adapter on a serial port. The private part owns the command connection that
 * the constructor opens. verify asks the adapter for its identity in two forms. The scan uses it
 * as a static probe on a borrowed port. The device uses it as its own check, which on first
 * success records the versions and initializes, and afterwards only compares the serial number.
 */
#include "plexo.h"
#include "plexocommand.h"
#include "plexodevice_p.h"
#include "plexomainview.h"

#include <rotavisdriver.h>

#include <QFileInfo>

class PlexoPrivate : public PlexoDevicePrivate
{
public:
    PlexoPrivate(const QString &portName, RotavisDriver *driver, const QString &uniqueIdentifier)
        : PlexoDevicePrivate(driver, uniqueIdentifier)
        , command(std::make_unique<PlexoCommand>(portName))
    { }

    std::unique_ptr<PlexoCommand> command;
};

Plexo::Plexo(const QString &portName, RotavisDriver *driver, const QString &uniqueIdentifier)
    : PlexoDevice(*new PlexoPrivate(portName, driver, uniqueIdentifier))
{
    Q_D(Plexo);
    // If the port does not open or the first check fails, the device ejects itself and shows no
    // page.
    if (!d->command->open() || !verify()) {
        ejectDevice();
        return;
    }
    // The port's short name, as every family shows it.
    setTranslatedDescription(QT_TR_NOOP("%1 on %2 - %3"),
                             {driver ? driver->name() : QString(),
                              QFileInfo(portName).fileName(), uniqueIdentifier});
    showMainView(new PlexoMainView(this));
}

Plexo::~Plexo()
{
    Q_D(Plexo);
    // The command is destroyed first; the main view is then deleted later through the event loop.
    d->command.reset();
    if (d->mainView)
        d->mainView->deleteLater();
}

PlexoPort &Plexo::port() const
{
    Q_D(const Plexo);
    return *d->command;
}

bool Plexo::verify(const PlexoPort &port, QString &uniqueIdentifier)
{
    // Runs on the scan's open connection, which stays open when this command goes.
    PlexoCommand command(port);
    quint8 hardware = 0;
    quint8 bootloader = 0;
    CortexSerial serial;
    if (!command.getInfo(hardware, bootloader, serial))
        return false;
    uniqueIdentifier = serial.toString(CortexSerial::UniqueIdentifier);
    return true;
}

bool Plexo::verify()
{
    Q_D(Plexo);
    quint8 hardware = 0;
    quint8 bootloader = 0;
    CortexSerial serial;
    if (!d->command->getInfo(hardware, bootloader, serial))
        return false;
    // Once initialized, only the identity counts: false when another adapter answers on this port.
    if (isInitialized())
        return serial.toString(CortexSerial::UniqueIdentifier) == uniqueIdentifier();
    setHardwareVersion(hardware);
    setBootloaderVersion(bootloader);
    return initialize();
}
