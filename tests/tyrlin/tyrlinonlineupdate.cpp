#include <dkn.h>
#include <familyonlineupdate.h>
#include <tyrlindriver.h>

// The Tyrlin unit and firmware the shared online-update test runs against: the page lists the
// content of its default device type.
const FamilyOnlineUpdate &familyOnlineUpdate()
{
    static const FamilyOnlineUpdate family{
            &makeProcessDriver<TyrlinDriver>,
            QStringLiteral("tyrlin-gen2"),
            "TYCompatibilityView",
            dkn::Tyrlin,
            dkn::KM5x0,
            "Tyrlin FBL 3.0.12",
            QStringLiteral("tyrlin-fbl3012.bin"),
            QStringLiteral("tyrlin-fbl30-12"),
            1,
            QStringLiteral("km5x0-fbl40"),
            8,
    };
    return family;
}
