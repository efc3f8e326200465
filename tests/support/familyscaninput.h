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
FaultMaker replyOfSize(int size);
FaultMaker wrongCommand();
FaultMaker wrongSubscriber();
} // namespace IdentityFault
// Faults of the line from a request on.
namespace LineFault {
FaultMaker silentFrom(int request);
FaultMaker unpluggedAt(int request);
FaultMaker garbledEcho();
FaultMaker wrongCrc();
} // namespace LineFault

#endif // FAMILYSCANINPUT_H
