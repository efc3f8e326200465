#ifndef FAMILYAUTOSTORE_H
#define FAMILYAUTOSTORE_H

#include "scannedunit.h"

#include <QList>
#include <QString>

// What the autostore test of a family's device windows (tests/support/tst_familyautostore.cpp)
// needs of the family. Each family's test defines familyAutostore().
struct FamilyAutostore
{
    // A window with the pending-changes bar, and an option of its setup page whose click
    // changes one setting of the unit.
    struct Window
    {
        const char *name;
        QString kind;
        const char *option;
        IdValue written;
        // Null for a unit that the driver's scan finds.
        ScannedUnit::BuildDevice build;
    };

    ScannedUnit::MakeDriver makeDriver;
    QList<Window> windows;
    // Windows without the bar (FBL 5.0), which store every change automatically whatever the
    // unit had stored; the page's options are enabled once the unit reports itself ready.
    QList<Window> storingWindows;
};

const FamilyAutostore &familyAutostore();

#endif // FAMILYAUTOSTORE_H
