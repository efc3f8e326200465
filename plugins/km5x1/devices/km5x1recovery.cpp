/*
 * Bootloader-only KM5x1 device: the main view is shown only if start succeeds, and verify runs the
 * recovery probe with the family traits.
 */
#include "km5x1recovery.h"

#include "km5x1traits.h"

KM5x1Recovery::KM5x1Recovery(RotavisDriver *driver, const QString &portName,
                             const QString &uniqueIdentifier, const FamilyViewFactory &mainView)
    : FamilyRecoveryDevice(driver, portName, uniqueIdentifier, km5x1Traits())
{
    if (start(QT_TR_NOOP("%1 on %2 - %3")))
        showMainView(mainView);
}

bool KM5x1Recovery::verify(const SYSPort &port, QString &uniqueIdentifier)
{
    return probe(port, uniqueIdentifier, km5x1Traits());
}
