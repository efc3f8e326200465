#include <dkn.h>
#include <familyupdate.h>
#include <km5x0driver.h>
#include <km5x0resources.h>

// The KM5x0 units the shared update test runs against. A unit in its bootloader reports no
// hardware minor and no serial; the restore firmware brings it back as a unit that cannot be
// set up, whose page then offers the online firmware.
const FamilyUpdate &familyUpdate()
{
    static const FamilyUpdate family{
            &makeProcessDriver<KM5x0Driver>,
            {
                    {"unsupported firmware: reset, then FBL 3.1", "km5x0-unsupported",
                     "KM5x0Compatibility", "KM5x0CompatibilityView", "km5x0-fbl31", true,
                     "KM5x0_FBL_v3"},
                    {"recovery: no reset, then FBL 4.0", "km5x0-bootloader", "KM5x0Recovery",
                     "KM5x0RecoveryView", "km5x0-fbl40", false, "KM5x0_FBL_v4"},
            },
            {{"km5x0-unsupported", "KM5x0Compatibility"}},
            {dkn::KM5x0, QStringLiteral("KM5x0 FBL 4.0.14"), QStringLiteral("km5x0-fbl4014.bin"),
             "km5x0-fbl40", 8, "km5x1-fbl42", 9},
            {
                    {"unsupported, KM5x1 FBL 4.2", "km5x0-unsupported", "KM5x0Compatibility",
                     "km5x1-fbl42"},
                    {"recovery, KM5x1 FBL 5.0", "km5x0-bootloader", "KM5x0Recovery",
                     "km5x1-fbl50"},
            },
            {{"recovery: restore firmware, then unsupported", "km5x0-bootloader",
              "KM5x0Recovery", "KM5x0Compatibility"}},
            QLatin1String(C_RestoreFirmwareImage),
    };
    return family;
}
