/*
 * Passes Fbl50SimUnit the kind "tyrlinplus-fbl50" and a maker for TYPlusFBLv50.
 */
#include "fbl50unit.h"

Fbl50Unit::Fbl50Unit(const ProfileEdit &edit, const FamilyViewFactory &mainView)
    : Fbl50SimUnit({QStringLiteral("tyrlinplus-fbl50"), Fbl50UnitKind::maker<TYPlusFBLv50>()},
                   edit, mainView)
{ }
