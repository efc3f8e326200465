/*
 * Fills the shared setup-page test's table for the Tyrlin v3. It holds the driver factory, the
 * German catalogue from the build folder, the Tyrlin restore point, the buttons of the FBL 3.0
 * window on the tyrlin-fbl30-setup profile, and a tool tip in English and German. It also holds
 * cases, each listing the values set on the unit, the buttons clicked and the values that follow.
 * In the "nor | nor | rev" case the unit starts at -1, -1 and 1 for 0x1010 to 0x1012, and
 * rbSetupSwashServoDir1 pairs with 1, 1 and -1.
 */
#include "testpaths.h"

#include <familysetuppages.h>
#include <tyrlindriver.h>

// The Tyrlin v3 unit the shared setup-page test runs against: the same menus by EEPROM address
// as the KM5x0 FBL 3.1 unit, in the Tyrlin form.
const FamilySetupPages &familySetupPages()
{
    // Built on the first call and kept, so every caller gets the same table.
    static const FamilySetupPages family{
            &makeProcessDriver<TyrlinDriver>,
            buildPath(QStringLiteral(TYRLIN_CATALOGUE)),
            RestorePoint::Tyrlin_FBL,
            {
                    {"FBL 3.0", "tyrlin-fbl30-setup",
                     {"rbSetupMounting1", "rbSetupSwashFrequ3", "rbSetupTailPulse2",
                      "rbSetupTailFrequ2", "rbSetupTailSensorRev", "rbSetupSwashMixer4",
                      "rbSetupSwashServoDir3", "rbSetupSwashSensorDir1", "rbSetupPiroOptRev",
                      "rbParameterControlBehavior3", "rbParameterSwashPitchingUp4",
                      "rbParameterTailHeadlinglockGain2", "rbParameterStickDeadband4",
                      "rbParameterTailZizeZod2", "rbParameterCyclicResponse2",
                      "rbParameterPitchBoost3"}},
            },
            {"sbParameterSwashPitchingUpCustomVal", 100,
             QStringLiteral("Value: 0 - 100 (default: 50)"),
             QStringLiteral("Wert: 0 - 100 (Vorgabe: 50)")},
            {{"sbSetupTailPulseCustomVal", 1000}},
            {
                    {"165 Hz", "tyrlin-fbl30-setup", {}, {"rbSetupSwashFrequ4"}, {{0x1000, 4}}},
                    // The unit holds servo directions no option carries.
                    {"nor | nor | rev", "tyrlin-fbl30-setup",
                     {{0x1010, -1}, {0x1011, -1}, {0x1012, 1}}, {"rbSetupSwashServoDir1"},
                     {{0x1010, 1}, {0x1011, 1}, {0x1012, -1}}},
                    {"Preset 3", "tyrlin-fbl30-setup", {}, {"rbParameterStickDeadband3"},
                     {{0x1098, 3}, {0x10a0, 3}}},
                    {"560 Hz with 1520 us", "tyrlin-fbl30-setup", {},
                     {"rbSetupTailPulse3", "rbSetupTailFrequ5"}, {{0x1058, 1}, {0x1060, 3}}},
            },
            {QStringLiteral("tyrlin-fbl30-setup")},
            QStringLiteral("tyrlin-fbl30-setup"),
            {},
    };
    return family;
}
