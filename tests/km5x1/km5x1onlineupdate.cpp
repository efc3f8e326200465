/*
 * Supplies the KM5x1 settings that the shared online-update test reads through
 * familyOnlineUpdate(). These are a factory for a KM5x1Driver process driver, the unit kinds it
 * starts, the view and device family it expects, and the firmware name and file it offers.
 */
#include <dkn.h>
#include <familyonlineupdate.h>
#include <km5x1driver.h>

// The KM5x1 unit and firmware the shared online-update test runs against.
const FamilyOnlineUpdate &familyOnlineUpdate()
{
    // Built on the first call and then shared by every later call, as any function-local static
    // is. The members are positional, so their order must follow the FamilyOnlineUpdate
    // declaration.
    static const FamilyOnlineUpdate family{
            &makeProcessDriver<KM5x1Driver>,
            QStringLiteral("km5x1-unsupported"),
            "KM5x1CompatibilityView",
            dkn::KM5x1,
            dkn::TyrlinPlus,
            "KM5x1 FBL 4.2.3",
            QStringLiteral("km5x1-fbl423.bin"),
            QStringLiteral("km5x1-fbl42"),
            9,
            QStringLiteral("tyrlinplus-fbl42"),
            2,
    };
    return family;
}
