/*
 * Supplies the KM5x1 side of the shared update test: a KM5x1 process driver, and two update paths
 * from the compatibility and recovery states to FBL 4.2 and FBL 5.0. It also gives the kinds with
 * their expected views, the firmware offered, and cases that move on to Tyrlin Plus units.
 */
#include <dkn.h>
#include <familyupdate.h>
#include <km5x1driver.h>

// The KM5x1 units the shared update test runs against.
const FamilyUpdate &familyUpdate()
{
    // The members are positional, as in the other family tables. The bool in the first rows is
    // true only for the path whose name says it resets, and the last two members are left empty.
    static const FamilyUpdate family{
            &makeProcessDriver<KM5x1Driver>,
            {
                    {"unsupported firmware: reset, then FBL 4.2", "km5x1-unsupported",
                     "KM5x1Compatibility", "KM5x1CompatibilityView", "km5x1-fbl42", true,
                     "KM5x1_FBL_v42"},
                    {"recovery: no reset, then FBL 5.0", "km5x1-recovery", "KM5x1Recovery",
                     "KM5x1RecoveryView", "km5x1-fbl50", false, "KM5x1FBLv50"},
            },
            {{"km5x1-unsupported", "KM5x1Compatibility"}, {"km5x1-recovery", "KM5x1Recovery"}},
            {dkn::KM5x1, QStringLiteral("KM5x1 FBL 4.2.3"), QStringLiteral("km5x1-fbl423.bin"),
             "km5x1-fbl42", 9, "tyrlinplus-fbl42", 2},
            {
                    {"unsupported, Tyrlin Plus FBL 4.2", "km5x1-unsupported", "KM5x1Compatibility",
                     "tyrlinplus-fbl42"},
                    {"recovery, Tyrlin Plus FBL 5.0", "km5x1-recovery", "KM5x1Recovery",
                     "tyrlinplus-fbl50"},
            },
            {},
            QString(),
    };
    return family;
}
