/*
 * Describes the KM5x1 side of the shared scan-input test. It gives the plug-in found under the
 * KM5X1_PLUGIN build path, the family name, and a unit of kind km5x1-fbl42 with the view name it
 * should bring up. Three tables of cases follow. The first pairs a unit kind with an injected
 * fault, either in the identity reply (short, empty, wrong command, wrong subscriber) or on the
 * line (wrong CRC, garbled echo, silence or an unplugged port from a given probe on). The second
 * lists single units that answer with another serial or are unplugged. The third pairs two units
 * of which one is pulled.
 */
#include "testpaths.h"

#include <familyscaninput.h>

// The KM5x1 units the shared scan-input test runs against.
const FamilyScanInput &familyScanInput()
{
    // Every case row starts with the name QTest shows for it and the fixture kind of the unit. In
    // the second table the closing bool is true for an unplugged unit and false for one answering
    // with another serial. In the third it is true when the first of the two units is pulled, as
    // the row names say.
    static const FamilyScanInput family{
            buildPath(QStringLiteral(KM5X1_PLUGIN)),
            QStringLiteral("KM5x1"),
            QStringLiteral("km5x1-fbl42"),
            "KM5x1_FBL_v42",
            {
                    {"FBL 5.0, short identity replies", "km5x1-fbl50",
                     IdentityFault::replyOfSize(20)},
                    {"FBL 5.0, empty identity replies", "km5x1-fbl50",
                     IdentityFault::replyOfSize(0)},
                    {"FBL 5.0, reply of the wrong command", "km5x1-fbl50",
                     IdentityFault::wrongCommand()},
                    {"FBL 5.0, reply from the wrong subscriber", "km5x1-fbl50",
                     IdentityFault::wrongSubscriber()},
                    {"FBL 5.0, wrong CRC", "km5x1-fbl50", LineFault::wrongCrc()},
                    {"FBL 5.0, garbled echo", "km5x1-fbl50", LineFault::garbledEcho()},
                    {"FBL 4.1, short identity replies", "km5x1-fbl41",
                     IdentityFault::replyOfSize(20)},
                    {"FBL 4.1, reply of the wrong command", "km5x1-fbl41",
                     IdentityFault::wrongCommand()},
                    {"FBL 4.1, reply from the wrong subscriber", "km5x1-fbl41",
                     IdentityFault::wrongSubscriber()},
                    // The first probe refuses 4.1, the second finds silence and the rest too.
                    {"FBL 4.1, silent after one probe", "km5x1-fbl41", LineFault::silentFrom(2)},
                    {"unsupported, silent after one probe", "km5x1-unsupported",
                     LineFault::silentFrom(2)},
                    {"FBL 4.1, port gone during the scan", "km5x1-fbl41",
                     LineFault::unpluggedAt(2)},
                    {"unsupported, port gone during the scan", "km5x1-unsupported",
                     LineFault::unpluggedAt(2)},
                    {"recovery, port gone at the first probe", "km5x1-recovery",
                     LineFault::unpluggedAt(1)},
            },
            {
                    {"FBL 5.0, another serial", "km5x1-fbl50", false},
                    {"FBL 4.2, another serial", "km5x1-fbl42", false},
                    {"FBL 4.1, another serial", "km5x1-fbl41", false},
                    {"unsupported, another serial", "km5x1-unsupported", false},
                    {"recovery, another serial", "km5x1-recovery", false},
                    {"FBL 5.0, unplugged", "km5x1-fbl50", true},
                    {"recovery, unplugged", "km5x1-recovery", true},
            },
            {
                    {"FBL 5.0 and FBL 4.1, the first pulled", "km5x1-fbl50", "km5x1-fbl41", true},
                    {"FBL 4.2 and recovery, the second pulled", "km5x1-fbl42", "km5x1-recovery",
                     false},
                    {"unsupported and FBL 5.0, the first pulled", "km5x1-unsupported",
                     "km5x1-fbl50", true},
            },
    };
    return family;
}
