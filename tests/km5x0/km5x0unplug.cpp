/*
 * Describes to the shared unplug test how to build a KM5x0 driver and a personalisation page,
 * which unit kinds count as set-up units, and which prompts to open before a unit is pulled. Each
 * prompt row names the unit kind, the device class the host must create for it and the prompt to
 * open.
 */
#include <dkn.h>
#include <familyunplug.h>
#include <km5x0driver.h>
#include <km5x0personalizeview.h>

// The KM5x0 units and page prompts the shared unplug test runs against. The recovery page
// offers no online content, so it asks no firmware confirmation.
const FamilyUnplug &familyUnplug()
{
    // Static, so it is built on the first call and the same object is returned afterwards. The
    // kind test matches only the km5x0-fbl prefix: km5x0-fbl31 and km5x0-fbl40 pass, while
    // km5x0-unsupported and km5x0-bootloader do not.
    static const FamilyUnplug family{
            &makeProcessDriver<KM5x0Driver>,
            [](ZVDevice *device) -> ZVDeviceView * {
                // Created with no parent, so whoever calls the factory owns the view and must
                // delete it.
                return new KM5x0PersonalizeView(device, nullptr);
            },
            [](const QString &kind) { return kind.startsWith(QLatin1String("km5x0-fbl")); },
            QStringLiteral("km5x0-fbl31"),
            dkn::KM5x0,
            QStringLiteral("KM5x0 FBL 3.1.0"),
            QStringLiteral("km5x0-fbl310.bin"),
            {0x1000},
            0x1000,
            {
                    {"unsupported firmware, update file dialog", "km5x0-unsupported",
                     "KM5x0Compatibility", UnplugPrompt::UpdateFileDialog, false},
                    {"unsupported firmware, firmware confirmation", "km5x0-unsupported",
                     "KM5x0Compatibility", UnplugPrompt::FirmwareConfirmation, false},
                    {"recovery, update file dialog", "km5x0-bootloader", "KM5x0Recovery",
                     UnplugPrompt::UpdateFileDialog, false},
                    {"personalisation, picture file dialog", "km5x0-fbl31", "KM5x0_FBL_v3",
                     UnplugPrompt::PictureFileDialog, true},
                    {"personalisation, picture too large", "km5x0-fbl40", "KM5x0_FBL_v4",
                     UnplugPrompt::PictureTooLarge, true},
                    {"personalisation, file that is no picture", "km5x0-fbl40", "KM5x0_FBL_v4",
                     UnplugPrompt::PictureNotAPicture, true},
            },
            {},
            {
                    {"3.1 update file dialog", "km5x0-fbl31", "KM5x0_FBL_v3",
                     UnplugPrompt::UpdateFileDialog, false},
                    {"3.1 firmware confirmation", "km5x0-fbl31", "KM5x0_FBL_v3",
                     UnplugPrompt::FirmwareConfirmation, false},
                    {"4.0 restore point refused while a change is pending", "km5x0-fbl40",
                     "KM5x0_FBL_v4", UnplugPrompt::RestorePointRefused, false},
                    {"4.0 restore point load confirmation", "km5x0-fbl40", "KM5x0_FBL_v4",
                     UnplugPrompt::RestorePointLoad, false},
                    {"4.0 restore point list menu", "km5x0-fbl40", "KM5x0_FBL_v4",
                     UnplugPrompt::ListMenu, true},
            },
    };
    return family;
}
