#ifndef BOOTLOADERUNIT_H
#define BOOTLOADERUNIT_H

#include "testdriver.h"

#include <simulatedunit.h>
#include <zvdevice.h>

#include <QPointer>
#include <QTemporaryDir>

// A device of a unit that answers only in its bootloader, as the recovery device sees it:
// its identity is the bootloader's hardware version.
class BootloaderTestDevice : public ZVDevice
{
    Q_OBJECT

public:
    BootloaderTestDevice(RotavisDriver *driver, const SYSPort &port);

    bool verify() override;

    using ZVDevice::setMainView;
};

// A simulated FBL 4.x unit waiting in its bootloader, with its device.
struct BootloaderUnit
{
    BootloaderUnit();

    bool start();

    QTemporaryDir folder;
    SimulatedUnit unit;
    TestDriver driver;
    QPointer<BootloaderTestDevice> device;
};

#endif // BOOTLOADERUNIT_H
