/*
 * Supplies the shared unplug test with one Tyrlin description, built once on first use. It
 * combines a process-driver maker and a factory for the personalisation view. It adds a predicate
 * that accepts any unit kind beginning with "tyrlin-fbl30", the firmware name and file, and tables
 * of cases. Each case pairs a unit kind and device class with the prompt at which the unit is
 * pulled, plus a flag. The only code of its own is in the two lambdas; the shared test drives
 * everything else from this table.
 */
#include <dkn.h>
#include <familyunplug.h>
#include <tyrlindriver.h>
#include <typersonalizeview.h>

// The Tyrlin units and page prompts the shared unplug test runs against. The recovery page
// offers no online content, so it asks no firmware confirmation.
const FamilyUnplug &familyUnplug()
{
    // A function-local static is constructed on the first call only, so every caller gets a
    // reference to the same object for the rest of the run.
    static const FamilyUnplug family{
            &makeProcessDriver<TyrlinDriver>,
            [](ZVDevice *device) -> ZVDeviceView * {
                // The view is created without a parent widget, with the device it is asked for.
                return new TYPersonalizeView(device, nullptr);
            },
            [](const QString &kind) { return kind.startsWith(QLatin1String("tyrlin-fbl30")); },
            QStringLiteral("tyrlin-fbl30"),
            dkn::Tyrlin,
            QStringLiteral("Tyrlin FBL 3.0.11"),
            QStringLiteral("tyrlin-fbl3011.bin"),
            {0x1000},
            0x1000,
            {
                    {"first generation, update file dialog", "tyrlin-gen1", "TYCompatibilityV1",
                     UnplugPrompt::UpdateFileDialog, false},
                    {"second generation, firmware confirmation", "tyrlin-gen2",
                     "TYCompatibilityV2", UnplugPrompt::FirmwareConfirmation, false},
                    {"recovery, update file dialog", "tyrlin-bootloader", "TYRecovery",
                     UnplugPrompt::UpdateFileDialog, false},
                    {"personalisation, picture file dialog", "tyrlin-fbl30", "TYv3Device",
                     UnplugPrompt::PictureFileDialog, true},
                    {"personalisation, picture too large", "tyrlin-fbl30-12", "TYv3Device",
                     UnplugPrompt::PictureTooLarge, true},
                    {"personalisation, file that is no picture", "tyrlin-fbl30-12", "TYv3Device",
                     UnplugPrompt::PictureNotAPicture, true},
            },
            {},
            {
                    {"3.0 update file dialog", "tyrlin-fbl30", "TYv3Device",
                     UnplugPrompt::UpdateFileDialog, false},
                    {"3.0 firmware confirmation", "tyrlin-fbl30", "TYv3Device",
                     UnplugPrompt::FirmwareConfirmation, false},
                    {"3.0 restore point refused while a change is pending", "tyrlin-fbl30",
                     "TYv3Device", UnplugPrompt::RestorePointRefused, false},
                    {"3.0 restore point load confirmation", "tyrlin-fbl30-12", "TYv3Device",
                     UnplugPrompt::RestorePointLoad, false},
                    {"3.0 restore point list menu", "tyrlin-fbl30", "TYv3Device",
                     UnplugPrompt::ListMenu, true},
            },
    };
    return family;
}
