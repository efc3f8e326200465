#ifndef KM5X1SETUPUNIT_H
#define KM5X1SETUPUNIT_H

#include <km5x1fbl4xmainviews.h>
#include <setupunit.h>

enum class KM5x1Generation { FBLv41, FBLv42 };

// A simulated KM5x1 unit with firmware 4.1 or 4.2, with its device and main view.
struct KM5x1SetupUnit : SetupUnit
{
    explicit KM5x1SetupUnit(KM5x1Generation generation = KM5x1Generation::FBLv42,
                            const ProfileChange &change = nullptr);
};

#endif // KM5X1SETUPUNIT_H
