/*
 * Hands the shared setup-page test one description of the KM5x0 family: the driver to build, the
 * translation catalogue, the restore-point profile, the options each version shows checked, one
 * spin box with its maximum and English and German tool tips, and rows that each name a unit kind,
 * values given to the unit before it starts, the user's actions and the values expected in the one
 * write. The same kinds, options and expected writes appear in the KM5x0 page test.
 */
#include "testpaths.h"

#include <familysetuppages.h>
#include <km5x0driver.h>

// The KM5x0 FBL 3.1 and 4.0 units the shared setup-page test runs against.
const FamilySetupPages &familySetupPages()
{
    // Options both versions show checked; the FBL 4.0 entry takes this list and adds five governor
    // options rather than repeating it.
    static const QStringList shared{
            "rbSetupMounting1",           "rbSetupSwashFrequ3",
            "rbSetupTailPulse2",          "rbSetupTailFrequ2",
            "rbSetupTailSensorRev",       "rbSetupSwashMixer4",
            "rbSetupSwashServoDir3",      "rbSetupSwashSensorDir1",
            "rbSetupPiroOptRev",          "rbParameterControlBehavior3",
            "rbParameterSwashPitchingUp4", "rbParameterTailHeadlinglockGain2",
            "rbParameterStickDeadband4",  "rbParameterTailZizeZod2",
            "rbParameterCyclicResponse2", "rbParameterPitchBoost3"};
    // Static, so the returned reference stays valid for the whole run. Actions are object names to
    // click, or name=value for a list or spin box; the deadband row's single 25 reaches two
    // addresses, and the governor row's 9 and 50 become the single value 950 at 0x1198.
    static const FamilySetupPages family{
            &makeProcessDriver<KM5x0Driver>,
            buildPath(QStringLiteral(KM5X0_CATALOGUE)),
            RestorePoint::KM5x0,
            {
                    {"FBL 3.1", "km5x0-fbl31-setup", shared},
                    {"FBL 4.0", "km5x0-fbl40-setup",
                     shared + QStringList{"rbGovernorOn", "rbGovernorRPMPrescaler3",
                                          "rbParameterGovernorThrottleResponse5",
                                          "rbParameterGovernorInitialRPMSpoolUp2",
                                          "rbParameterGovernorBailout4"}},
            },
            {"sbParameterSwashPitchingUpCustomVal", 100,
             QStringLiteral("Value: 0 - 100 (default: 50)"),
             QStringLiteral("Wert: 0 - 100 (Werkseinstellung: 50)")},
            {{"sbSetupTailPulseCustomVal", 1000}},
            {
                    {"65 Hz", "km5x0-fbl31-setup", {}, {"rbSetupSwashFrequ2"}, {{0x1000, 2}}},
                    // The unit holds servo directions no option carries.
                    {"nor | rev | nor", "km5x0-fbl31-setup",
                     {{0x1010, -1}, {0x1011, 1}, {0x1012, -1}}, {"rbSetupSwashServoDir2"},
                     {{0x1010, 1}, {0x1011, -1}, {0x1012, 1}}},
                    {"Preset 3", "km5x0-fbl31-setup", {}, {"rbParameterStickDeadband3"},
                     {{0x1098, 3}, {0x10a0, 3}}},
                    {"deadband 25", "km5x0-fbl31-setup", {},
                     {"sbParameterStickDeadbandCustomVal=25"}, {{0x109c, 25}, {0x10a4, 25}}},
                    {"560 Hz with 1520 us", "km5x0-fbl31-setup", {},
                     {"rbSetupTailPulse3", "rbSetupTailFrequ5"}, {{0x1058, 1}, {0x1060, 3}}},
                    // The unit's 13.00 shows as 8.00.
                    {"4.0: 9 then 50", "km5x0-fbl40-ratio1300", {},
                     {"cmbGovernorG=9", "cmbGovernorHI=50"}, {{0x1198, 950}}},
                    {"4.0: prescaler off", "km5x0-fbl40-setup", {}, {"rbGovernorRPMPrescaler1"},
                     {{0x1194, 1}}},
            },
            {QStringLiteral("km5x0-fbl31-setup"), QStringLiteral("km5x0-fbl40-setup")},
            QStringLiteral("km5x0-fbl40-ratio1300"),
            {{"cmbGovernorG", QStringLiteral("8")}},
    };
    return family;
}
