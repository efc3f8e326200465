/*
 * Turns a Generation into the SetupUnitKind that TYPlusSetupUnit hands to SetupUnit. The kind
 * holds the generation's profile name and a maker that pairs its device class with its main view.
 */
#include "typlussetupunit.h"

#include <typlusfblv32.h>
#include <typlusfblv40.h>
#include <typlusfblv41.h>
#include <typlusfblv42.h>

namespace {

SetupUnitKind generationKind(Generation generation)
{
    // FBLv42 leaves the switch, so its kind comes from the return below. That return also serves
    // any value outside the four enumerators.
    switch (generation) {
    case Generation::FBLv32:
        return {QStringLiteral("tyrlinplus-fbl32"),
                SetupUnitKind::maker<TYPlusFBLv32, TYPlusFBLv32MainView>()};
    case Generation::FBLv40:
        return {QStringLiteral("tyrlinplus-fbl40"),
                SetupUnitKind::maker<TYPlusFBLv40, TYPlusFBLv40MainView>()};
    case Generation::FBLv41:
        return {QStringLiteral("tyrlinplus-fbl41"),
                SetupUnitKind::maker<TYPlusFBLv41, TYPlusFBLv41MainView>()};
    case Generation::FBLv42:
        break;
    }
    // The FBL 4.2 unit keeps its parameters at addresses of their own.
    return {QStringLiteral("tyrlinplus-fbl42"),
            SetupUnitKind::maker<TYPlusFBLv42, TYPlusFBLv42MainView>(), 768};
}

} // namespace

TYPlusSetupUnit::TYPlusSetupUnit(Generation generation, const ProfileChange &change)
    : SetupUnit(generationKind(generation), change)
{ }
