/*
 * Supplies the Tyrlin data for the shared scan-input test: the plug-in path, the driver name, a
 * default profile and the device class it must yield, and three tables of cases. The first table
 * pairs profiles with faults on the identity reply or on the line. Reply sizes of 25 and 27 bytes
 * are one more than the 24 or 26 named above, and size 0 gives an empty reply. The second table
 * lists profiles with a flag. The third pairs two profiles, one of which is pulled during the
 * scan.
 */
#include "testpaths.h"

#include <familyscaninput.h>

// The Tyrlin units the shared scan-input test runs against. The bootloader goes first in every
// scan, and the firmware 3.0 probe runs after every hit; a unit's identity is 24 or 26 bytes
// long, by its protocol generation.
const FamilyScanInput &familyScanInput()
{
    // A function-local static is built once, on the first call, and since C++11 its initialisation
    // is thread-safe; every later call returns the same object.
    static const FamilyScanInput family{
            buildPath(QStringLiteral(TYRLIN_PLUGIN)),
            QStringLiteral("Tyrlin"),
            QStringLiteral("tyrlin-fbl30"),
            "TYv3Device",
            {
                    {"3.0, 25-byte identity", "tyrlin-fbl30", IdentityFault::replyOfSize(25)},
                    {"3.0, 27-byte identity", "tyrlin-fbl30", IdentityFault::replyOfSize(27)},
                    {"first generation, 25-byte identity", "tyrlin-gen1",
                     IdentityFault::replyOfSize(25)},
                    {"second generation, empty identity replies", "tyrlin-gen2",
                     IdentityFault::replyOfSize(0)},
                    {"3.0, reply of the wrong command", "tyrlin-fbl30",
                     IdentityFault::wrongCommand()},
                    {"second generation, reply from the wrong subscriber", "tyrlin-gen2",
                     IdentityFault::wrongSubscriber()},
                    {"3.0, wrong CRC", "tyrlin-fbl30", LineFault::wrongCrc()},
                    {"recovery, garbled echo", "tyrlin-bootloader", LineFault::garbledEcho()},
                    // The bootloader probe finds none, the first application probe silence.
                    {"3.0, silent after one probe", "tyrlin-fbl30", LineFault::silentFrom(2)},
                    {"3.0, silent after two probes", "tyrlin-fbl30", LineFault::silentFrom(3)},
                    {"first generation, port gone during the scan", "tyrlin-gen1",
                     LineFault::unpluggedAt(3)},
                    {"recovery, port gone at the first probe", "tyrlin-bootloader",
                     LineFault::unpluggedAt(1)},
            },
            {
                    {"3.0, another serial", "tyrlin-fbl30", false},
                    {"first generation, another serial", "tyrlin-gen1", false},
                    {"second generation, another serial", "tyrlin-gen2", false},
                    {"3.0, unplugged", "tyrlin-fbl30-12", true},
                    {"recovery, unplugged", "tyrlin-bootloader", true},
            },
            {
                    {"3.0 and recovery, the first pulled", "tyrlin-fbl30", "tyrlin-bootloader",
                     true},
                    {"first generation and 3.0, the second pulled", "tyrlin-gen1",
                     "tyrlin-fbl30-12", false},
            },
    };
    // The static lives until the program ends, so callers may keep the returned reference.
    return family;
}
