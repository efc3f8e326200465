/*
 * FBL 4.2 device: after a successful start it reads the parameter set as KM5x1FBLEEP, passing the
 * main view factory on.
 */
#include "km5x1fblv42.h"

#include "km5x1fbleep.h"
#include "km5x1traits.h"

KM5x1_FBL_v42::KM5x1_FBL_v42(RotavisDriver *driver, const QString &portName,
                             const QString &uniqueIdentifier, const FamilyViewFactory &mainView)
    : FamilyApplicationDevice(driver, portName, uniqueIdentifier, VersionsAndFeatures,
                              km5x1Traits())
{
    if (start(QT_TR_NOOP("%1 on %2 - %3")))
        readParameters<KM5x1FBLEEP>(mainView);
}

bool KM5x1_FBL_v42::verify(const SYSPort &port, QString &uniqueIdentifier)
{
    // 4 and 2 are the major and minor version the probe matches.
    return probe(port, uniqueIdentifier, km5x1Traits(), 4, 2);
}
