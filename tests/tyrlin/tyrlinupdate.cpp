#include <dkn.h>
#include <familyupdate.h>
#include <tyrlindriver.h>
#include <tyrlinresources.h>

// The Tyrlin units the shared update test runs against. A unit in its bootloader reports no
// serial; the restore firmware 0.0.0 brings it back as a unit that cannot be set up, whose
// page then offers the online firmware.
const FamilyUpdate &familyUpdate()
{
    static const FamilyUpdate family{
            &makeProcessDriver<TyrlinDriver>,
            {
                    {"first generation: reset, then 3.0", "tyrlin-gen1", "TYCompatibilityV1",
                     "TYCompatibilityView", "tyrlin-fbl30", true, "TYv3Device"},
                    {"second generation: reset, then 3.0", "tyrlin-gen2", "TYCompatibilityV2",
                     "TYCompatibilityView", "tyrlin-fbl30-12", true, "TYv3Device"},
                    {"recovery: no reset, then 3.0", "tyrlin-bootloader", "TYRecovery",
                     "TYRecoveryView", "tyrlin-fbl30", false, "TYv3Device"},
            },
            {{"tyrlin-gen1", "TYCompatibilityV1"}, {"tyrlin-gen2", "TYCompatibilityV2"}},
            {dkn::Tyrlin, QStringLiteral("Tyrlin FBL 3.0.12"), QStringLiteral("tyrlin-fbl3012.bin"),
             "tyrlin-fbl30-12", 1, "km5x0-fbl40", 8},
            {
                    {"second generation, KM5x0 FBL 4.0", "tyrlin-gen2", "TYCompatibilityV2",
                     "km5x0-fbl40"},
                    {"recovery, KM5x1 FBL 4.2", "tyrlin-bootloader", "TYRecovery",
                     "km5x1-fbl42"},
            },
            {{"recovery: restore firmware, then unsupported", "tyrlin-bootloader", "TYRecovery",
              "TYCompatibilityV2"}},
            QLatin1String(C_RestoreFirmwareImage),
    };
    return family;
}
