#ifndef SIMPROFILE_H
#define SIMPROFILE_H

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

struct SimVersion
{
    int major = 0;
    int minor = 0;
    int patch = 0;
};

// One parameter as the unit reports it. Numbers are kept as given; the wire
// carries their 16-bit patterns.
struct SimParameter
{
    quint16 id = 0;
    quint16 address = 0;
    int min = 0;
    int max = 0;
    int def = 0;
    int value = 0;
};

// A menu point of the unit's own menus (menu 1 receiver, 2 setup, 3 parameters).
struct SimMenuPoint
{
    quint8 menu = 0;
    quint8 point = 0;

    quint16 key() const { return quint16((menu << 8) | point); }
    bool operator==(const SimMenuPoint &other) const { return key() == other.key(); }
};

// Parameter changes a unit makes by itself, at one step of a menu point.
struct SimParameterEffect
{
    QMap<quint16, int> set;  // new values by id
    QMap<quint16, int> bits; // masks ORed into the values by id

    bool isEmpty() const { return set.isEmpty() && bits.isEmpty(); }
};

// What an open menu point of generation 5 reports and does. Successive status polls walk
// through its packets (the point's data after menu and point), the last one repeating.
struct SimMenuScript
{
    QList<QByteArray> packets;
    QList<QByteArray> stickPackets; // walked instead from a stick command on, when given
    SimParameterEffect stick;       // a stick command while the point is open
    SimParameterEffect reported;    // the walk's last packet went out
    SimParameterEffect left;        // another point was entered or the menu left
    SimParameterEffect abandoned;   // left before the walk's last packet went out
    SimParameterEffect reset;       // a reset command for the point
    bool refused = false;           // the unit will not enter it
};

// The application firmware a unit runs: identity, parameters and, from
// protocol generation 5 on, menus, status and spectra.
struct SimApplicationImage
{
    QString kind; // the profile it comes from
    int generation = 1;
    SimVersion hardware;
    SimVersion firmware;
    SimVersion data;
    int initCode = -1; // -1: a new random code at every start
    quint16 features = 0;
    quint16 revision = 0;
    QList<SimParameter> parameters;       // ascending ids
    QMap<quint16, quint8> presets;        // by SimMenuPoint::key()
    QList<int> statusDwellMs = {0, 0, 0}; // power-up, sensors, radio
    qint16 gain = 0;
    qint16 attitude = 0;
    QMap<quint16, SimMenuScript> menuScripts; // by SimMenuPoint::key()
    QByteArray defaultMenuPointData;          // of a point without a script
    int spectrumSamples = 128;
    QByteArray log;
    quint32 debug = 0;
};

struct SimBootloaderImage
{
    int generation = 1;
    SimVersion hardware;
    quint8 id = 0;
    int intermediateBytes = 0; // generation 2: bytes sent before a chunk's acknowledgement
    int idleMs = 1000;         // quiet time after chunks that ends an update
};

// A device kind: what one simulated unit is when it is switched on.
struct SimProfile
{
    QString kind;
    QString description;
    QByteArray serial; // 12 bytes, in the order the computer builds its serial from
    bool startsInBootloader = false;
    std::optional<SimApplicationImage> application;
    SimBootloaderImage bootloader;

    bool isValid() const { return !kind.isEmpty(); }
};

#endif // SIMPROFILE_H
