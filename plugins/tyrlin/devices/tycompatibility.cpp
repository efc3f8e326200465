/*
 * Two device classes for units without full firmware support, told apart by the command generation
 * they use. V1 gives FirstGeneration both to its base constructor and to probe; V2 leaves both to
 * the base's default. Each verify hands probe the TYv3Device check, and each constructor shows the
 * main view only when start succeeds.
 */
#include "tycompatibility.h"

#include "tyrlintraits.h"
#include "tyv3device.h"

// The unit's firmware may not know the handshake: every tick asks who it is, in the
// generation the unit answered the scan in.
TYCompatibilityV1::TYCompatibilityV1(RotavisDriver *driver, const QString &portName,
                                     const QString &uniqueIdentifier,
                                     const FamilyViewFactory &mainView)
    : FamilyCompatibilityDevice(driver, portName, uniqueIdentifier, tyrlinTraits(), IdentityCheck,
                                FirstGeneration)
{
    // The title format is only marked for translation here; it is handed to start untranslated.
    if (start(QT_TR_NOOP("%1 on %2 - %3")))
        showMainView(mainView);
}

bool TYCompatibilityV1::verify(const SYSPort &port, QString &uniqueIdentifier)
{
    // FirstGeneration here matches the constructor's, so scan and ticks use the same generation.
    return probe(port, uniqueIdentifier, tyrlinTraits(), {&TYv3Device::verify}, FirstGeneration);
}

TYCompatibilityV2::TYCompatibilityV2(RotavisDriver *driver, const QString &portName,
                                     const QString &uniqueIdentifier,
                                     const FamilyViewFactory &mainView)
    : FamilyCompatibilityDevice(driver, portName, uniqueIdentifier, tyrlinTraits(), IdentityCheck)
{
    if (start(QT_TR_NOOP("%1 on %2 - %3")))
        showMainView(mainView);
}

bool TYCompatibilityV2::verify(const SYSPort &port, QString &uniqueIdentifier)
{
    // No generation is given, so probe uses the same default the V2 constructor leaves to its
    // base.
    return probe(port, uniqueIdentifier, tyrlinTraits(), {&TYv3Device::verify});
}
