#ifndef FAMILYONLINEUPDATE_H
#define FAMILYONLINEUPDATE_H

#include "processdriver.h"

#include <QString>

#include <functional>
#include <memory>

// What the test of online firmware chosen on a family's unsupported-firmware page
// (tests/support/tst_familyonlineupdate.cpp) needs of the family. Each family's test defines
// familyOnlineUpdate().
struct FamilyOnlineUpdate
{
    std::function<std::unique_ptr<ProcessDriver>()> makeDriver;
    QString unsupportedKind;
    const char *pageClass;
    // The service's content device type of the family, and another family's.
    int deviceTypeId;
    int otherDeviceTypeId;
    const char *description;
    QString fileName;
    // Simulated kinds whose applications the firmware holds, of the family's hardware and of
    // another, and those hardware majors.
    QString image;
    int hardwareMajor;
    QString otherHardwareImage;
    int otherHardwareMajor;
};

const FamilyOnlineUpdate &familyOnlineUpdate();

#endif // FAMILYONLINEUPDATE_H
