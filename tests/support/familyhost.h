#ifndef FAMILYHOST_H
#define FAMILYHOST_H

#include <QString>
#include <QStringList>

// What the program-level listing test (tests/support/tst_familyhost.cpp) needs of a family
// whose plug-in is alone in the driver folder. Each family's test defines familyHost().
struct FamilyHost
{
    QString driverName;
    // A unit in its bootloader, listed under the fixed recovery name without a serial.
    QString recoveryKind;
    QString recoveryName;
    // Units running an application, listed under the default device name with their serial.
    QStringList applicationKinds;
};

const FamilyHost &familyHost();

#endif // FAMILYHOST_H
