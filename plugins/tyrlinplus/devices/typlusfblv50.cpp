/*
 * Opens a unit on firmware 5.0 through the FBL 5.0 device base, with its own loading texts. On a
 * successful start it reads the FBL 5.0 parameter set over that set's id range.
 */
#include "typlusfblv50.h"

#include "typlusfblv50eep.h"
#include "typlustraits.h"

#include <familyapplicationdevice.h>
#include <familyloadingtexts.h>

namespace {

const FamilyLoadingTexts &loadingTexts()
{
    // Built once, on first use. The first string is the context that the three texts are marked
    // with, so the two must stay equal for their translations to be found.
    static const FamilyLoadingTexts texts{
            "TYPlusFBLv50",
            QT_TRANSLATE_NOOP("TYPlusFBLv50", "Collecting Information"),
            QT_TRANSLATE_NOOP("TYPlusFBLv50", "Reading data from device."),
            QT_TRANSLATE_NOOP("TYPlusFBLv50", "Please wait..."),
    };
    return texts;
}

} // namespace

TYPlusFBLv50::TYPlusFBLv50(RotavisDriver *driver, const QString &portName,
                           const QString &uniqueIdentifier, const FamilyViewFactory &mainView)
    : FBLv50Device(driver, portName, uniqueIdentifier, typlusTraits(), loadingTexts())
{
    if (start(QT_TR_NOOP("%1 on %2 - %3")))
        readParameters(new TYPlusFBLv50EEP(this), TYPlusFBLv50EEP::idMin, TYPlusFBLv50EEP::idMax,
                       mainView);
}

bool TYPlusFBLv50::verify(const SYSPort &port, QString &uniqueIdentifier)
{
    return FamilyApplicationDevice::probe(port, uniqueIdentifier, typlusTraits(), 5, 0);
}
