#ifndef SERIALPORTLIST_H
#define SERIALPORTLIST_H

#include "zvcom_global.h"

#include <QList>
#include <QStringList>

// One serial port as a scan or a port list sees it. The name is the short name (the file name
// of the location); a port is opened by its system location.
struct ZVCOM_EXPORT SerialPortRecord
{
    QString name;
    QString systemLocation;
    QString description;

    bool operator==(const SerialPortRecord &other) const;
};

// Which ports a caller takes, as data: each caller passes its own rules. The default takes
// every port.
struct ZVCOM_EXPORT SerialPortFilter
{
    // Skips a port whose description contains one of these, in any letter case.
    QStringList skippedDescriptions;
    // Takes only call-out devices (see isCallOutName()).
    bool callOutNamesOnly = false;
    // Skips these names (exact case).
    QStringList skippedNames;
    // The user's list (exact case): the ports it names are skipped while listedPortsExcluded
    // holds, and are the only ports taken otherwise.
    QStringList listedPorts;
    bool listedPortsExcluded = true;

    bool accepts(const SerialPortRecord &port) const;
};

// The ports of the computer in the platform's order, followed by one port for each path in the
// environment variable ROTAVIS_EXTRA_PORTS (colon-separated absolute paths of character
// devices, such as a simulated unit's link; other entries are skipped with a warning).
ZVCOM_EXPORT QList<SerialPortRecord> availableSerialPorts(const SerialPortFilter &filter = {});

// The short names of the ports availableSerialPorts() takes, in its order.
ZVCOM_EXPORT QStringList availableSerialPortNames(const SerialPortFilter &filter = {});

// A call-out device's name: "cu." and more; on Linux also a USB adapter's "ttyUSB" or "ttyACM"
// name, since Linux has no separate call-out devices.
ZVCOM_EXPORT bool isCallOutName(const QString &name);

#endif // SERIALPORTLIST_H
