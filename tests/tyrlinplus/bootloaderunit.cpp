/*
 * Builds a simulated unit that starts in its bootloader, and a minimal device whose verify asks
 * that bootloader for its hardware version. BootloaderUnit::start runs the simulation in a
 * temporary folder and hands the device to the test driver only if it verified.
 */
#include "bootloaderunit.h"

#include <simulatedunitfixture.h>
#include <tycommandbl.h>

namespace {
SimProfile waitingInBootloader()
{
    SimProfile profile = SimProfiles::application(4);
    profile.startsInBootloader = true;
    profile.bootloader.generation = 2;
    return profile;
}
} // namespace

BootloaderTestDevice::BootloaderTestDevice(RotavisDriver *driver, const SYSPort &port)
    : ZVDevice(driver, port, QStringLiteral("TESTUNIT"))
{ }

bool BootloaderTestDevice::verify()
{
    unsigned short hardwareMajor = 0;
    unsigned char hardwareMinor = 0;
    // The port is opened only if it is not open yet, so a repeated verify reuses it.
    if (!port().isOpen() && !port().open())
        return false;
    if (!TYCommandBL(port()).getBootloaderInfo(hardwareMajor, hardwareMinor))
        return false;
    setHardwareVersion(hardwareMajor, hardwareMinor);
    return true;
}

BootloaderUnit::BootloaderUnit()
    : unit(waitingInBootloader())
{ }

bool BootloaderUnit::start()
{
    if (!folder.isValid() || !unit.start(folder.path()))
        return false;
    device = new BootloaderTestDevice(&driver, SYSPort(unit.portPath(), 3));
    // A device that fails verification is deleted here and never reaches the driver; the QPointer
    // then reads null.
    if (!device->verify()) {
        delete device;
        return false;
    }
    driver.addDevice(device);
    return true;
}
