/*
 * Opens a unit that answers only in its bootloader and shows its main view once start() succeeds;
 * the probe checks the family traits alone, with no firmware version.
 */
#include "typlusrecovery.h"

#include "typlustraits.h"

TYPlusRecovery::TYPlusRecovery(RotavisDriver *driver, const QString &portName,
                               const QString &uniqueIdentifier, const FamilyViewFactory &mainView)
    : FamilyRecoveryDevice(driver, portName, uniqueIdentifier, typlusTraits())
{
    if (start(QT_TR_NOOP("%1 on %2 - %3")))
        showMainView(mainView);
}

bool TYPlusRecovery::verify(const SYSPort &port, QString &uniqueIdentifier)
{
    return probe(port, uniqueIdentifier, typlusTraits());
}
