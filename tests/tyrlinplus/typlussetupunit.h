#ifndef TYPLUSSETUPUNIT_H
#define TYPLUSSETUPUNIT_H

#include <setupunit.h>
#include <typlusfblmainviews.h>

enum class Generation { FBLv32, FBLv40, FBLv41, FBLv42 };

// A simulated Tyrlin Plus unit of an FBL 3.2 to 4.2 generation, with its device and main view.
struct TYPlusSetupUnit : SetupUnit
{
    explicit TYPlusSetupUnit(Generation generation = Generation::FBLv42,
                             const ProfileChange &change = nullptr);
};

#endif // TYPLUSSETUPUNIT_H
