/*
 * Builds the device for a KM5x0 unit that the supported generations turn away. The driver's probe
 * chain calls verify on a port and, on acceptance, creates this device with the compatibility view
 * as its main view.
 */
#include "km5x0compatibility.h"

#include "km5x0fblv3.h"
#include "km5x0fblv4.h"
#include "km5x0traits.h"

KM5x0Compatibility::KM5x0Compatibility(RotavisDriver *driver, const QString &portName,
                                       const QString &uniqueIdentifier,
                                       const FamilyViewFactory &mainView)
    // The unit's firmware may not know the handshake: every tick asks who it is.
    : FamilyCompatibilityDevice(driver, portName, uniqueIdentifier, km5x0Traits(), IdentityCheck)
{
    // QT_TR_NOOP only marks the title pattern for translation; the main view is shown only when
    // start succeeds.
    if (start(QT_TR_NOOP("%1 on %2 - %3")))
        showMainView(mainView);
}

bool KM5x0Compatibility::verify(const SYSPort &port, QString &uniqueIdentifier)
{
    // The verify functions of both generations go to probe, which makes the decision.
    return probe(port, uniqueIdentifier, km5x0Traits(),
                 {&KM5x0_FBL_v3::verify, &KM5x0_FBL_v4::verify});
}
