/*
 * The device class for a Tyrlin Plus unit without full firmware support. verify hands probe the
 * family traits and the verify checks of the 3.2, 4.0, 4.1 and 4.2 classes; the constructor shows
 * the main view once start succeeds.
 */
#include "typluscompatibility.h"

#include "typlusfblv32.h"
#include "typlusfblv40.h"
#include "typlusfblv41.h"
#include "typlusfblv42.h"
#include "typlustraits.h"

TYPlusCompatibility::TYPlusCompatibility(RotavisDriver *driver, const QString &portName,
                                         const QString &uniqueIdentifier,
                                         const FamilyViewFactory &mainView)
    : FamilyCompatibilityDevice(driver, portName, uniqueIdentifier, typlusTraits())
{
    // This uses the same title format as the other device classes, and the view comes up only when
    // start returns true.
    if (start(QT_TR_NOOP("%1 on %2 - %3")))
        showMainView(mainView);
}

bool TYPlusCompatibility::verify(const SYSPort &port, QString &uniqueIdentifier)
{
    return probe(port, uniqueIdentifier, typlusTraits(),
                 {&TYPlusFBLv32::verify, &TYPlusFBLv40::verify, &TYPlusFBLv41::verify,
                  &TYPlusFBLv42::verify});
}
