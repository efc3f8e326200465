#ifndef PLEXOCOMMAND_H
#define PLEXOCOMMAND_H

#include "plexoport.h"

#include <cortexserial.h>

// The adapter's three commands: read its identity, reset it, upload a firmware image.
class PlexoCommand : public PlexoPort
{
public:
    // A new connection with retry count 3.
    explicit PlexoCommand(const QString &portName);
    // Runs on the port's connection, which stays open when the command goes.
    explicit PlexoCommand(const PlexoPort &port);

    // True as soon as any reply byte arrives.
    bool reset();
    // The outputs are written only when the identity reply is right.
    bool getInfo(quint8 &hardwareVersion, quint8 &bootloaderVersion, CortexSerial &serial);
    // Sends the whole image in one request and waits for the adapter's acknowledgement.
    bool transferUpdateData(const QByteArray &image, int timeout);
};

#endif // PLEXOCOMMAND_H
