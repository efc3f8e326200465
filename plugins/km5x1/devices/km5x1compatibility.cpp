/*
 * Device for a KM5x1 unit on unsupported firmware. The constructor shows the main view only when
 * start succeeds, and verify passes the family traits and both FBL 4.x verifiers to the shared
 * probe.
 */
#include "km5x1compatibility.h"

#include "km5x1fblv4.h"
#include "km5x1fblv42.h"
#include "km5x1traits.h"

KM5x1Compatibility::KM5x1Compatibility(RotavisDriver *driver, const QString &portName,
                                       const QString &uniqueIdentifier,
                                       const FamilyViewFactory &mainView)
    : FamilyCompatibilityDevice(driver, portName, uniqueIdentifier, km5x1Traits())
{
    if (start(QT_TR_NOOP("%1 on %2 - %3")))
        showMainView(mainView);
}

bool KM5x1Compatibility::verify(const SYSPort &port, QString &uniqueIdentifier)
{
    return probe(port, uniqueIdentifier, km5x1Traits(),
                 {&KM5x1_FBL_v4::verify, &KM5x1_FBL_v42::verify});
}
