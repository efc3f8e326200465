#include "km5x1setupunit.h"

#include <km5x1fblv4.h>
#include <km5x1fblv42.h>

namespace {

SetupUnitKind generationKind(KM5x1Generation generation)
{
    if (generation == KM5x1Generation::FBLv41)
        return {QStringLiteral("km5x1-fbl41"),
                SetupUnitKind::maker<KM5x1_FBL_v4, KM5x1_FBL_v4_MainView>()};
    // The FBL 4.2 unit keeps its parameters at addresses of their own, as its twin does.
    return {QStringLiteral("km5x1-fbl42"),
            SetupUnitKind::maker<KM5x1_FBL_v42, KM5x1_FBL_v42_MainView>(), 768};
}

} // namespace

KM5x1SetupUnit::KM5x1SetupUnit(KM5x1Generation generation, const ProfileChange &change)
    : SetupUnit(generationKind(generation), change)
{ }
