/*
 * Supplies the shared online-update test with the KM5x0 driver factory, the units to update and
 * the firmware it expects.
 */
#include <dkn.h>
#include <familyonlineupdate.h>
#include <km5x0driver.h>

// The KM5x0 unit and firmware the shared online-update test runs against.
const FamilyOnlineUpdate &familyOnlineUpdate()
{
    // Built once on the first call; every later call returns the same object.
    static const FamilyOnlineUpdate family{
            &makeProcessDriver<KM5x0Driver>,
            QStringLiteral("km5x0-unsupported"),
            "KM5x0CompatibilityView",
            dkn::KM5x0,
            dkn::KM5x1,
            "KM5x0 FBL 4.0.14",
            QStringLiteral("km5x0-fbl4014.bin"),
            QStringLiteral("km5x0-fbl40"),
            8,
            QStringLiteral("km5x1-fbl42"),
            9,
    };
    return family;
}
