/*
 * Opens a unit on firmware 4.1 and, when start() succeeds, reads the FBL 3.2-4.2 parameter set. It
 * passes VersionsAndFeatures where the 3.2 device passes Versions.
 */
#include "typlusfblv41.h"

#include "typlusfbleep.h"
#include "typlustraits.h"

TYPlusFBLv41::TYPlusFBLv41(RotavisDriver *driver, const QString &portName,
                           const QString &uniqueIdentifier, const FamilyViewFactory &mainView)
    : FamilyApplicationDevice(driver, portName, uniqueIdentifier, VersionsAndFeatures,
                              typlusTraits())
{
    if (start(QT_TR_NOOP("%1 on %2 - %3")))
        readParameters<TYPlusFBLEEP>(mainView);
}

bool TYPlusFBLv41::verify(const SYSPort &port, QString &uniqueIdentifier)
{
    return probe(port, uniqueIdentifier, typlusTraits(), 4, 1);
}
