/*
 * Tells the shared scan-input test which plug-in, driver and units to use, and which faults to put
 * on the line. The whole description is one static object, built on the first call and returned by
 * reference.
 */
#include "testpaths.h"

#include <familyscaninput.h>

// The KM5x0 units the shared scan-input test runs against. Their application identity is 26
// bytes long; the bootloader goes first in every scan.
const FamilyScanInput &familyScanInput()
{
    // The fault rows bracket the 26-byte identity with replies of 25 and 27 bytes, then add empty,
    // misaddressed and damaged replies. silentFrom and unpluggedAt take the probe from which the
    // line fails, so silentFrom(2) answers only the first probe. In the last list, the flag
    // follows the row's name: it is true where the first unit is pulled.
    static const FamilyScanInput family{
            buildPath(QStringLiteral(KM5X0_PLUGIN)),
            QStringLiteral("KM5x0"),
            QStringLiteral("km5x0-fbl31"),
            "KM5x0_FBL_v3",
            {
                    {"FBL 3.1, 25-byte identity", "km5x0-fbl31", IdentityFault::replyOfSize(25)},
                    {"FBL 3.1, 27-byte identity", "km5x0-fbl31", IdentityFault::replyOfSize(27)},
                    {"FBL 4.0, empty identity replies", "km5x0-fbl40",
                     IdentityFault::replyOfSize(0)},
                    {"FBL 4.0, reply of the wrong command", "km5x0-fbl40",
                     IdentityFault::wrongCommand()},
                    {"unsupported, reply from the wrong subscriber", "km5x0-unsupported",
                     IdentityFault::wrongSubscriber()},
                    {"FBL 3.1, wrong CRC", "km5x0-fbl31", LineFault::wrongCrc()},
                    {"recovery, garbled echo", "km5x0-bootloader", LineFault::garbledEcho()},
                    // The bootloader probe finds none, the first application probe silence.
                    {"FBL 3.1, silent after one probe", "km5x0-fbl31", LineFault::silentFrom(2)},
                    {"FBL 4.0, silent after two probes", "km5x0-fbl40", LineFault::silentFrom(3)},
                    {"FBL 4.0, port gone during the scan", "km5x0-fbl40",
                     LineFault::unpluggedAt(3)},
                    {"recovery, port gone at the first probe", "km5x0-bootloader",
                     LineFault::unpluggedAt(1)},
            },
            {
                    {"FBL 3.1, another serial", "km5x0-fbl31", false},
                    {"FBL 4.0, another serial", "km5x0-fbl40", false},
                    {"unsupported, another serial", "km5x0-unsupported", false},
                    {"FBL 4.0, unplugged", "km5x0-fbl40", true},
                    {"recovery, unplugged", "km5x0-bootloader", true},
            },
            {
                    {"FBL 3.1 and recovery, the first pulled", "km5x0-fbl31", "km5x0-bootloader",
                     true},
                    {"unsupported and FBL 4.0, the second pulled", "km5x0-unsupported",
                     "km5x0-fbl40", false},
            },
    };
    return family;
}
