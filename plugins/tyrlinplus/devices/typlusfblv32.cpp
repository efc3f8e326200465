/*
 * Opens a unit on firmware 3.2.0 with the shared application-device code and, only when start()
 * succeeds, reads the FBL 3.2-4.2 parameter set.
 */
#include "typlusfblv32.h"

#include "typlusfbleep.h"
#include "typlustraits.h"

TYPlusFBLv32::TYPlusFBLv32(RotavisDriver *driver, const QString &portName,
                           const QString &uniqueIdentifier, const FamilyViewFactory &mainView)
    : FamilyApplicationDevice(driver, portName, uniqueIdentifier, Versions, typlusTraits())
{
    if (start(QT_TR_NOOP("%1 on %2 - %3")))
        readParameters<TYPlusFBLEEP>(mainView);
}

bool TYPlusFBLv32::verify(const SYSPort &port, QString &uniqueIdentifier)
{
    return probe(port, uniqueIdentifier, typlusTraits(), 3, 2, 0);
}
