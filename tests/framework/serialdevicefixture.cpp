/*
 * Builds a serial test device over a simulated unit. start() opens the line, reads the unit's
 * serial and builds the device with that serial as its identifier. Both the fixture and the
 * device's verify() pick their command set through identityCommands, so they always speak the same
 * generation.
 */
#include "serialdevicefixture.h"

#include <simprofileloader.h>
#include <tycommandv2.h>

#include <memory>

namespace {

std::unique_ptr<TYCommand> identityCommands(const SYSPort &port, ZVData::Command generation)
{
    if (generation == ZVData::CommandV1)
        return std::make_unique<TYCommand>(port);
    return std::make_unique<TYCommandV2>(port);
}

} // namespace

TestSerialDevice::TestSerialDevice(RotavisDriver *driver, const SYSPort &port,
                                   const QString &uniqueIdentifier, ZVData::Command generation)
    : ZVDevice(driver, port, uniqueIdentifier)
    , m_generation(generation)
{ }

bool TestSerialDevice::verify()
{
    // Counted even when the read fails or the serial differs.
    ++m_verifyCalls;
    QString serial;
    return identityCommands(port(), m_generation)->getSerial(serial)
            && serial == uniqueIdentifier();
}

SerialDeviceFixture::SerialDeviceFixture(const SimProfile &profile, unsigned int retries)
    : m_line(profile, retries)
    , m_generation(ZVData::Command(profile.application ? profile.application->generation - 1 : 0))
{ }

bool SerialDeviceFixture::start()
{
    QString uniqueIdentifier;
    if (!m_line.start()
        || !identityCommands(m_line.port(), m_generation)->getSerial(uniqueIdentifier))
        return false;
    m_device = new TestSerialDevice(&m_driver, m_line.port(), uniqueIdentifier, m_generation);
    // Clears the log so the serial read done here is left out of the first takeRequests().
    m_line.unit().clearRequests();
    return true;
}

QList<SimRequest> SerialDeviceFixture::takeRequests()
{
    const QList<SimRequest> requests = m_line.unit().requests();
    m_line.unit().clearRequests();
    return requests;
}

namespace SimProfiles {

SimProfile kind(const QString &kind)
{
    return SimProfileLoader::load(kind);
}

} // namespace SimProfiles
