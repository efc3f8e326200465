#ifndef FAMILYUPDATE_H
#define FAMILYUPDATE_H

#include "processdriver.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

// What the update test of units that cannot be set up (tests/support/tst_familyupdate.cpp)
// needs of a family. Each family's test defines familyUpdate().
struct FamilyUpdate
{
    // A unit updated from a file chosen on its page; the next scan finds the image's firmware.
    struct FileUpdate
    {
        const char *row;
        QString kind;
        const char *deviceClass;
        const char *pageClass;
        QString image; // the simulated kind whose application the file holds
        bool reset;    // asked of a unit running its application
        const char *comesBackAs;
    };
    // A unit that offers online firmware on its page.
    struct Unit
    {
        QString kind;
        const char *deviceClass;
    };
    // A file for other hardware, refused before anything is sent.
    struct RefusedFile
    {
        const char *row;
        QString kind;
        const char *deviceClass;
        QString image;
    };
    // A unit in its bootloader given the family's built-in restore firmware.
    struct Restore
    {
        const char *row;
        QString kind;
        const char *deviceClass;
        const char *comesBackAs;
    };
    // The firmware the service lists for the family: content device type, title and file.
    struct OnlineFirmware
    {
        int deviceType;
        QString title;
        QString fileName;
        QString image;              // a simulated kind of the family's hardware
        int hardwareMajor;          // of that kind
        QString otherHardwareImage; // a kind of another family
        int otherHardwareMajor;
    };

    std::function<std::unique_ptr<ProcessDriver>()> makeDriver;
    QList<FileUpdate> fileUpdates;
    QList<Unit> onlineUnits;
    OnlineFirmware online;
    QList<RefusedFile> refusedFiles;
    QList<Restore> restores;
    QString restoreImage; // the resource the restore button flashes
};

const FamilyUpdate &familyUpdate();

#endif // FAMILYUPDATE_H
