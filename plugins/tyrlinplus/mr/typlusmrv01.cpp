/*
 * Connects a unit running multirotor firmware 0.1. The constructor reads the parameters described
 * by TYPlusMREEP only if start succeeds, and its lambda builds the main view. verify probes a port
 * with the family traits.
 */
#include "typlusmrv01.h"

#include "typlusmreep.h"
#include "typlusmrv01mainview.h"

#include <typlustraits.h>

TYPlusMRv01::TYPlusMRv01(RotavisDriver *driver, const QString &portName,
                         const QString &uniqueIdentifier)
    : FamilyApplicationDevice(driver, portName, uniqueIdentifier, VersionsAndFeatures,
                              typlusTraits())
{
    if (start(QT_TR_NOOP("%1 on %2 - %3"))) {
        readParameters<TYPlusMREEP>(
                [](ZVDevice *device) { return new TYPlusMRv01MainView(device, nullptr); });
    }
}

bool TYPlusMRv01::verify(const SYSPort &port, QString &uniqueIdentifier)
{
    return probe(port, uniqueIdentifier, typlusTraits(), 0, 1);
}
