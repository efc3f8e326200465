#ifndef PLEXOPORT_H
#define PLEXOPORT_H

#include <abstractbaseport.h>

#include <QByteArray>
#include <QString>

// The Plexo adapter's serial port: 115200 baud, 8N1, no echo, no frames. One exchange writes a
// request and collects the reply, once; copies share the connection and its lock.
class PlexoPort : public AbstractBasePort
{
public:
    // A new connection on the port name. The exchange makes one attempt whatever the count.
    PlexoPort(const QString &portName, unsigned int retries);
    PlexoPort(const AbstractBasePort &other);
    ~PlexoPort() override;

    bool open() override;

    // Writes the request in paced pieces, then collects expectedLength bytes (later bytes are
    // dropped), or with -1 whatever the first read brings. The time-out holds for each wait;
    // -1 takes the handle's. The reply is written only on success.
    bool transmit(const QByteArray &request, QByteArray &reply, int expectedLength,
                  int timeout = -1);
};

#endif // PLEXOPORT_H
