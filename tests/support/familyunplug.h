#ifndef FAMILYUNPLUG_H
#define FAMILYUNPLUG_H

#include "processdriver.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class ZVDevice;
class ZVDeviceView;

// The prompts of a family's pages that the unplug test (tests/support/tst_familyunplug.cpp)
// opens.
enum class UnplugPrompt {
    UpdateFileDialog,
    FirmwareConfirmation,
    PictureFileDialog,
    PictureTooLarge,
    PictureNotAPicture,
    // The backup tab: creating a restore point while a change is pending, loading one.
    RestorePointRefused,
    RestorePointLoad,
    // The restore-point list's own menu and what it opens.
    ListMenu,
    ListImportDialog,
    ListDeleteConfirmation,
    ListExportDialog,
};

// What the unplug test needs of a family. Each family's test defines familyUnplug().
struct FamilyUnplug
{
    struct Row
    {
        const char *name;
        const char *kind;
        const char *deviceClass;
        UnplugPrompt prompt;
        // Whether the device's keep-alive runs while the prompt is open.
        bool keepAliveRuns;
    };

    std::function<std::unique_ptr<ProcessDriver>()> makeDriver;
    // The family's personalisation page, opened over a device's page.
    std::function<ZVDeviceView *(ZVDevice *device)> makePersonalization;
    // Whether the kind's prompts are those of a setup page, shown once the first read is done.
    std::function<bool(const QString &kind)> hasSetupPage;
    // The firmware an update file or the online service offers, and its content item.
    QString firmwareImage;
    int contentDeviceType;
    QString contentTitle;
    QString contentFileName;
    // A setting changed before a restore point is refused, by generation (the first the unit
    // has), and the one a loaded restore point holds.
    QList<quint16> settingIds;
    quint16 restorePointId;
    // The prompts of the unsupported-firmware, recovery and personalisation pages; of the
    // FBL 5.0 setup page; of the FBL 3.1 to 4.2 setup pages.
    QList<Row> pageRows;
    QList<Row> fbl50Rows;
    QList<Row> fbl4xRows;
};

const FamilyUnplug &familyUnplug();

#endif // FAMILYUNPLUG_H
