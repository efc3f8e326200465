/*
 * Implements the test device's keep-alive check. verify() opens the port if needed and reads the
 * unit's identity with the command set of the device's protocol generation. It stores that
 * identity while the device is uninitialized, and afterwards only compares the serial number.
 * Every successful call emits polled().
 */
#include "pollingtestdevice.h"

#include <cortexserial.h>
#include <tycommandv2.h>

PollingTestDevice::PollingTestDevice(RotavisDriver *driver, const SYSPort &port, int generation)
    : ZVDevice(driver, port, QStringLiteral("TESTUNIT"))
    , m_generation(generation)
{ }

bool PollingTestDevice::readIdentity(unsigned short &hardwareMajor, unsigned char &hardwareMinor,
                                     unsigned short &firmwareMajor, unsigned short &firmwareMinor,
                                     unsigned short &firmwarePatch, unsigned short &dataMajor,
                                     unsigned char &dataMinor, CortexSerial &serial,
                                     unsigned short &initCode)
{
    // Generation 1 has no init-code output, so initCode keeps the zero verify() gave it; every
    // other value, 0 included, uses the second command set.
    if (m_generation == 1)
        return TYCommand(port()).getApplicationInfo(hardwareMajor, hardwareMinor, firmwareMajor,
                                                    firmwareMinor, firmwarePatch, dataMajor,
                                                    dataMinor, serial);
    return TYCommandV2(port()).getApplicationInfo(hardwareMajor, hardwareMinor, firmwareMajor,
                                                  firmwareMinor, firmwarePatch, dataMajor,
                                                  dataMinor, serial, initCode);
}

bool PollingTestDevice::verify()
{
    // Counted before any early return, so failed checks are counted too.
    ++m_verifyCalls;
    unsigned short hardwareMajor = 0, firmwareMajor = 0, firmwareMinor = 0, firmwarePatch = 0;
    unsigned short dataMajor = 0, initCode = 0;
    unsigned char hardwareMinor = 0, dataMinor = 0;
    CortexSerial serial;
    // A port that is closed and fails to open fails the check before the unit is asked anything.
    if (!port().isOpen() && !port().open())
        return false;
    if (!readIdentity(hardwareMajor, hardwareMinor, firmwareMajor, firmwareMinor, firmwarePatch,
                      dataMajor, dataMinor, serial, initCode))
        return false;
    const QString serialNumber = serial.toString(CortexSerial::SerialNumber);
    // Only the serial number is compared once initialized, so another unit on the port fails while
    // a changed firmware version passes.
    if (!isInitialized()) {
        setSerialNumber(serialNumber);
        setHardwareVersion(hardwareMajor, hardwareMinor);
        setFirmwareVersion(firmwareMajor, firmwareMinor, firmwarePatch);
        setDataVersion(dataMajor, dataMinor);
        setInitCode(initCode);
    } else if (serialNumber != this->serialNumber()) {
        return false;
    }
    emit polled();
    return true;
}
