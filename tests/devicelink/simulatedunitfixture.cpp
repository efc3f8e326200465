/*
 * Builds a simulated unit inside a temporary folder and opens a system port to it, and provides
 * ready-made unit profiles for tests. start() has to run before port() is used, because the port
 * is only built once the unit is running and can report its port path. takeRequestData() drains
 * the unit's request log, so each call returns only the frames sent since the call before it. The
 * SimProfiles functions all start from one shared base: the fixed serial and bootloader hardware
 * 2.1.0 with id 0x5A.
 */
#include "simulatedunitfixture.h"

SimulatedUnitFixture::SimulatedUnitFixture(const SimProfile &profile, unsigned int retries)
    : m_unit(profile)
    , m_retries(retries)
{ }

SimulatedUnitFixture::~SimulatedUnitFixture()
{
    // The port is closed before the unit stops, which is the reverse of the order in which start()
    // brings them up.
    m_port.close();
    m_unit.stop();
}

bool SimulatedUnitFixture::start()
{
    if (!m_folder.isValid() || !m_unit.start(m_folder.path()))
        return false;
    // The port is replaced here rather than in the constructor, because its path only exists once
    // the unit has started; the retry count given to the fixture is passed on to it.
    m_port = SYSPort(m_unit.portPath(), m_retries);
    return m_port.open();
}

QList<QByteArray> SimulatedUnitFixture::takeRequestData()
{
    QList<QByteArray> data;
    for (const SimRequest &request : m_unit.requests())
        data.append(request.frame.data);
    // Clearing the log after copying it means a second call made straight after this one returns
    // an empty list.
    m_unit.clearRequests();
    return data;
}

namespace SimProfiles {

QByteArray serial()
{
    return QByteArray::fromHex("0102030405060708090A0B0C");
}

SimParameter parameter(quint16 id, quint16 address, int min, int max, int def, int value)
{
    SimParameter parameter;
    parameter.id = id;
    parameter.address = address;
    parameter.min = min;
    parameter.max = max;
    parameter.def = def;
    parameter.value = value;
    return parameter;
}

// Shared base for both profile kinds; callers add either an application image or the bootloader
// generation on top of it.
static SimProfile unit(const QString &kind)
{
    SimProfile profile;
    profile.kind = kind;
    profile.serial = serial();
    profile.bootloader.hardware = {2, 1, 0};
    profile.bootloader.id = 0x5A;
    return profile;
}

SimProfile application(int generation, const QList<SimParameter> &parameters)
{
    // The kind is named after the generation, so generation 4 gives "test-gen4", and the image
    // carries that same kind.
    SimProfile profile = unit(QStringLiteral("test-gen%1").arg(generation));
    SimApplicationImage image;
    image.kind = profile.kind;
    image.generation = generation;
    image.hardware = {2, 1, 0};
    image.firmware = {4, 2, 7};
    image.data = {3, 5, 0};
    image.initCode = 0x1234;
    image.features = 0x00A5;
    image.revision = 4711;
    image.parameters = parameters;
    profile.application = image;
    return profile;
}

SimProfile bootloader(int generation)
{
    SimProfile profile = unit(QStringLiteral("test-bl%1").arg(generation));
    // A bootloader profile sets no application image, so a unit built from it only has its
    // bootloader.
    profile.startsInBootloader = true;
    profile.bootloader.generation = generation;
    return profile;
}

} // namespace SimProfiles
