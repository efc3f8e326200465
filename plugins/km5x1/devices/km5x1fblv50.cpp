/*
 * FBL 5.0 device built on FBLv50Device with the family traits and its own loading texts. After a
 * successful start it reads ids idMin to idMax into a new KM5x1FBLv50EEP, and verify probes for
 * version 5.0.
 */
#include "km5x1fblv50.h"

#include "km5x1fblv50eep.h"
#include "km5x1traits.h"

#include <familyapplicationdevice.h>
#include <familyloadingtexts.h>

namespace {

const FamilyLoadingTexts &loadingTexts()
{
    // A function-local static built on the first call, so the reference given to FBLv50Device
    // outlives the call; the first entry repeats the context the texts are marked in.
    static const FamilyLoadingTexts texts{
            "KM5x1FBLv50",
            QT_TRANSLATE_NOOP("KM5x1FBLv50", "Collecting Information"),
            QT_TRANSLATE_NOOP("KM5x1FBLv50", "Reading data from device."),
            QT_TRANSLATE_NOOP("KM5x1FBLv50", "Please wait..."),
    };
    return texts;
}

} // namespace

KM5x1FBLv50::KM5x1FBLv50(RotavisDriver *driver, const QString &portName,
                         const QString &uniqueIdentifier, const FamilyViewFactory &mainView)
    : FBLv50Device(driver, portName, uniqueIdentifier, km5x1Traits(), loadingTexts())
{
    if (start(QT_TR_NOOP("%1 on %2 - %3")))
        readParameters(new KM5x1FBLv50EEP(this), KM5x1FBLv50EEP::idMin, KM5x1FBLv50EEP::idMax,
                       mainView);
}

bool KM5x1FBLv50::verify(const SYSPort &port, QString &uniqueIdentifier)
{
    return FamilyApplicationDevice::probe(port, uniqueIdentifier, km5x1Traits(), 5, 0);
}
