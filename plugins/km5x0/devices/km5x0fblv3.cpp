/*
 * Builds the device for an FBL 3.1 unit: once start succeeds, it reads the unit's parameters as a
 * KM5x0FBLEEP set and hands over the given main view.
 */
#include "km5x0fblv3.h"

#include "km5x0fbleep.h"
#include "km5x0traits.h"

KM5x0_FBL_v3::KM5x0_FBL_v3(RotavisDriver *driver, const QString &portName,
                           const QString &uniqueIdentifier, const FamilyViewFactory &mainView)
    : FamilyApplicationDevice(driver, portName, uniqueIdentifier, Versions, km5x0Traits())
{
    if (start(QT_TR_NOOP("%1 on %2 - %3")))
        readParameters<KM5x0FBLEEP>(mainView);
}

bool KM5x0_FBL_v3::verify(const SYSPort &port, QString &uniqueIdentifier)
{
    // Three, one and zero are the major, minor and patch numbers the firmware must report.
    return probe(port, uniqueIdentifier, km5x0Traits(), 3, 1, 0);
}
