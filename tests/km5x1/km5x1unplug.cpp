/*
 * Supplies the KM5x1 side of the shared unplug test through familyUnplug(). It gives how to start
 * a KM5x1 process driver and build its personalisation view, which unit kinds count as FBL
 * firmware, and the unit and firmware used for an update. Three tables of prompt cases follow,
 * each row naming the case, the fixture kind, the view class expected and the UnplugPrompt
 * involved. The first table covers the compatibility, recovery and FBL 4.2 personalisation pages,
 * the second the FBL 5.0 pages, and the third the FBL 4.2 and 4.1 update and restore-point
 * prompts.
 */
#include <dkn.h>
#include <familyunplug.h>
#include <km5x1driver.h>
#include <km5x1personalizeview.h>

// The KM5x1 units and page prompts the shared unplug test runs against.
const FamilyUnplug &familyUnplug()
{
    // Static, so it is built once and shared by every caller, and its positional members must keep
    // the FamilyUnplug order. The kind test after the view factory works by prefix: km5x1-fbl41,
    // km5x1-fbl42 and km5x1-fbl50 pass, while km5x1-unsupported and km5x1-recovery do not.
    static const FamilyUnplug family{
            &makeProcessDriver<KM5x1Driver>,
            [](ZVDevice *device) -> ZVDeviceView * {
                // The view gets no parent, so Qt does not delete it with any other object; whoever
                // calls this factory owns it and must delete it.
                return new KM5x1PersonalizeView(device, nullptr);
            },
            [](const QString &kind) { return kind.startsWith(QLatin1String("km5x1-fbl")); },
            QStringLiteral("km5x1-fbl42"),
            dkn::KM5x1,
            QStringLiteral("KM5x1 FBL 4.2.3"),
            QStringLiteral("km5x1-fbl423.bin"),
            // The FBL 5.0 setting, or the FBL 4.x swash frequency.
            {1000, 110},
            1000,
            {
            {"unsupported firmware, update file dialog", "km5x1-unsupported", "KM5x1Compatibility",
             UnplugPrompt::UpdateFileDialog, false},
            {"unsupported firmware, firmware confirmation", "km5x1-unsupported",
             "KM5x1Compatibility", UnplugPrompt::FirmwareConfirmation, false},
            {"recovery, update file dialog", "km5x1-recovery", "KM5x1Recovery",
             UnplugPrompt::UpdateFileDialog, false},
            {"recovery, firmware confirmation", "km5x1-recovery", "KM5x1Recovery",
             UnplugPrompt::FirmwareConfirmation, false},
            {"personalisation, picture file dialog", "km5x1-fbl42", "KM5x1_FBL_v42",
             UnplugPrompt::PictureFileDialog, true},
            {"personalisation, picture too large", "km5x1-fbl42", "KM5x1_FBL_v42",
             UnplugPrompt::PictureTooLarge, true},
            {"personalisation, file that is no picture", "km5x1-fbl42", "KM5x1_FBL_v42",
             UnplugPrompt::PictureNotAPicture, true},
            },
            {
            {"update file dialog", "km5x1-fbl50", "KM5x1FBLv50", UnplugPrompt::UpdateFileDialog, false},
            {"firmware confirmation", "km5x1-fbl50", "KM5x1FBLv50", UnplugPrompt::FirmwareConfirmation,
             false},
            {"personalisation picture file dialog", "km5x1-fbl50", "KM5x1FBLv50",
             UnplugPrompt::PictureFileDialog, true},
            {"personalisation picture too large", "km5x1-fbl50", "KM5x1FBLv50",
             UnplugPrompt::PictureTooLarge, true},
            {"personalisation file that is no picture", "km5x1-fbl50", "KM5x1FBLv50",
             UnplugPrompt::PictureNotAPicture, true},
            {"restore point refused while a change is pending", "km5x1-fbl50", "KM5x1FBLv50",
             UnplugPrompt::RestorePointRefused, false},
            {"restore point load confirmation", "km5x1-fbl50", "KM5x1FBLv50",
             UnplugPrompt::RestorePointLoad, false},
            {"restore point list menu", "km5x1-fbl50", "KM5x1FBLv50", UnplugPrompt::ListMenu, true},
            {"restore point import file dialog", "km5x1-fbl50", "KM5x1FBLv50",
             UnplugPrompt::ListImportDialog, true},
            {"restore point delete confirmation", "km5x1-fbl50", "KM5x1FBLv50",
             UnplugPrompt::ListDeleteConfirmation, true},
            {"restore point export file dialog", "km5x1-fbl50", "KM5x1FBLv50",
             UnplugPrompt::ListExportDialog, true},
            },
            {
            {"4.2 update file dialog", "km5x1-fbl42", "KM5x1_FBL_v42",
             UnplugPrompt::UpdateFileDialog, false},
            {"4.2 firmware confirmation", "km5x1-fbl42", "KM5x1_FBL_v42",
             UnplugPrompt::FirmwareConfirmation, false},
            {"4.2 restore point refused while a change is pending", "km5x1-fbl42",
             "KM5x1_FBL_v42", UnplugPrompt::RestorePointRefused, false},
            {"4.2 restore point load confirmation", "km5x1-fbl42", "KM5x1_FBL_v42",
             UnplugPrompt::RestorePointLoad, false},
            {"4.1 update file dialog", "km5x1-fbl41", "KM5x1_FBL_v4",
             UnplugPrompt::UpdateFileDialog, false},
            {"4.1 restore point load confirmation", "km5x1-fbl41", "KM5x1_FBL_v4",
             UnplugPrompt::RestorePointLoad, false},
            {"4.1 personalisation picture file dialog", "km5x1-fbl41", "KM5x1_FBL_v4",
             UnplugPrompt::PictureFileDialog, true},
            },
    };
    return family;
}
