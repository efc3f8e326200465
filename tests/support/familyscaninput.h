#ifndef FAMILYSCANINPUT_H
#define FAMILYSCANINPUT_H

#include <simfault.h>

#include <QList>
#include <QString>

#include <functional>

// A fault is made per run: its count goes down as it hits.
using FaultMaker = std::function<SimFault()>;

// What the scan of misbehaving units (tests/support/tst_familyscaninput.cpp) needs of a family.
// Each family's test defines familyScanInput().
struct FamilyScanInput
{
    struct BadUnit
    {
        const char *row;
        QString kind;
        FaultMaker fault;
    };
    struct ChangedUnit
    {
        const char *row;
        QString kind;
        bool unplug; // else another serial
    };
    struct TwoUnits
    {
        const char *row;
        QString first;
        QString second;
        bool unplugFirst;
    };

    QString plugin;     // the plug-in file
    QString driverName; // the first word of every description
    // A unit that behaves, with its device class, beside each bad one.
    QString goodKind;
    const char *goodClass;
    QList<BadUnit> badUnits;
    QList<ChangedUnit> changedUnits;
    QList<TwoUnits> twoUnits;
};

const FamilyScanInput &familyScanInput();

// Faults of the identity that every application probe asks for (command 1).
namespace IdentityFault {
inline FaultMaker replyOfSize(int size)
{
    return [size] { return SimFault::replyData(QByteArray(size, '\x42')).onCommand(1); };
}
inline FaultMaker wrongCommand()
{
    return [] { return SimFault(SimFault::WrongCommand).onCommand(1); };
}
inline FaultMaker wrongSubscriber()
{
    return [] { return SimFault(SimFault::WrongSubscriber).onCommand(1); };
}
} // namespace IdentityFault

// Faults of the line from a request on.
namespace LineFault {
inline FaultMaker silentFrom(int request)
{
    return [request] { return SimFault(SimFault::NoAnswer).fromRequest(request); };
}
inline FaultMaker unpluggedAt(int request)
{
    return [request] { return SimFault(SimFault::Unplug).atRequest(request); };
}
inline FaultMaker garbledEcho()
{
    return [] { return SimFault(SimFault::GarbledEcho); };
}
inline FaultMaker wrongCrc()
{
    return [] { return SimFault(SimFault::WrongCrc); };
}
} // namespace LineFault

#endif // FAMILYSCANINPUT_H
