#include "typluscompatibility.h"

#include "typlustraits.h"

#include "familyapplicationidentity.h"
#include "typlusfblv32.h"
#include "typlusfblv40.h"
#include "typlusfblv41.h"
#include "typlusfblv42.h"

#include <tycommandv3.h>

TYPlusCompatibility::TYPlusCompatibility(RotavisDriver *driver, const QString &portName,
                                         const QString &uniqueIdentifier,
                                         const FamilyViewFactory &mainView)
    : FamilyApplicationDevice(driver, portName, uniqueIdentifier, Versions,
                              typlusTraits())
{
    if (start(QT_TR_NOOP("%1 on %2 - %3")))
        showMainView(mainView);
}

bool TYPlusCompatibility::verify(const SYSPort &port, QString &uniqueIdentifier)
{
    TYCommandV3 command(port);
    FamilyApplicationIdentity identity;
    if (!identity.read(command) || identity.hardwareMajor != typlusTraits().hardwareMajor)
        return false;
    using Probe = bool (*)(const SYSPort &, QString &);
    for (const Probe supported : {Probe(&TYPlusFBLv32::verify), Probe(&TYPlusFBLv40::verify),
                                  Probe(&TYPlusFBLv41::verify), Probe(&TYPlusFBLv42::verify)}) {
        QString scratch;
        if (supported(port, scratch))
            return false;
    }
    uniqueIdentifier = identity.uniqueIdentifier();
    return true;
}
