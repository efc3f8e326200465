/*
 * Holds a simulated unit's memory and moves it between application and bootloader. Construction
 * installs the profile's application, if there is one. It then starts that application, or enters
 * the bootloader when the profile asks for it or there is no application. In the bootloader, the
 * first accepted chunk erases the application. setNow ends the update after the idle time, and
 * leaveBootloader installs the image the payload names. Menu points walk packet lists from their
 * scripts, and script effects write parameters by id.
 */
#include "simunitstate.h"

#include "simprofileloader.h"

#include <QRandomGenerator>

#include <iterator>

SimUnitState::SimUnitState(const SimProfile &profile)
    : m_bootloader(profile.bootloader)
    , m_serial(profile.serial)
{
    if (profile.application)
        install(*profile.application);
    if (profile.startsInBootloader || !m_application)
        enterBootloader();
    else
        startApplication();
}

void SimUnitState::setNow(qint64 ms)
{
    m_now = ms;
    // Only an update that has received a chunk times out. Example: with idleMs 1000 and the last
    // frame at 5000, the unit stays at 5999 and leaves at 6000.
    if (m_mode == Mode::Bootloader && m_update.chunkCount() > 0
        && m_now - m_lastFrame >= m_bootloader.idleMs)
        leaveBootloader();
}

void SimUnitState::startApplication()
{
    m_mode = Mode::Application;
    m_started = m_now;
    m_startUpFinished = false;
    const int fixed = m_application->initCode;
    // A negative initCode asks for a random code from 1 to 0xFFFF, so a random code is never 0.
    m_initCode = fixed >= 0 ? quint16(fixed)
                            : quint16(QRandomGenerator::global()->bounded(1, 0x10000));
    m_openMenuPoint.reset();
    m_sticks.clear();
    // The spectrum sequence restarts from its count on every run.
    m_spectrum = SimSpectrum(m_application->spectrumSamples);
}

void SimUnitState::enterBootloader()
{
    m_mode = Mode::Bootloader;
    // Chunks from an earlier visit are dropped.
    m_update.clear();
}

void SimUnitState::leaveBootloader()
{
    if (m_update.chunkCount() > 0) {
        const QString kind = SimFirmwareImage::kindOf(m_update.payload());
        m_update.clear();
        // The payload's kind names a built-in profile. An unreadable payload or an unknown kind
        // loads nothing.
        const SimProfile image = kind.isEmpty() ? SimProfile() : SimProfileLoader::load(kind);
        // A hardware major that differs from the bootloader's installs nothing. Because the first
        // chunk already erased the application, the unit then has none.
        if (image.application && image.application->hardware.major == m_bootloader.hardware.major)
            install(*image.application);
    }
    // Without an application the mode stays Bootloader.
    if (m_application)
        startApplication();
}

bool SimUnitState::receiveChunk(const QByteArray &chunk)
{
    if (!m_update.accept(chunk))
        return false;
    // Every accepted chunk drops the application, so an update that stops part way leaves none.
    m_application.reset();
    return true;
}

SimUnitState::StatusState SimUnitState::statusState() const
{
    if (m_openMenuPoint)
        return MenuOpen;
    if (m_startUpFinished)
        return Ready;
    static constexpr StatusState Phases[] = {PowerUp, SensorInit, RadioInit};
    qint64 end = m_started;
    for (int i = 0; i < int(std::size(Phases)); ++i) {
        // Missing dwell entries count as 0. Example: dwell 100, 200, 300 from a start at 0 gives
        // PowerUp at 50, SensorInit at 250, RadioInit at 599 and Ready at 600.
        end += m_application->statusDwellMs.value(i);
        if (m_now < end)
            return Phases[i];
    }
    return Ready;
}

std::optional<quint8> SimUnitState::preset(SimMenuPoint point) const
{
    const auto it = m_presets.constFind(point.key());
    if (it == m_presets.constEnd())
        return std::nullopt;
    return it.value();
}

bool SimUnitState::setPreset(SimMenuPoint point, quint8 value)
{
    // Only points that already hold a preset from the installed image can be changed.
    if (!m_presets.contains(point.key()))
        return false;
    m_presets.insert(point.key(), value);
    return true;
}

bool SimUnitState::resetPreset(SimMenuPoint point)
{
    // Resets to the installed image's preset for the point.
    const auto it = m_application->presets.constFind(point.key());
    return it != m_application->presets.constEnd() && setPreset(point, it.value());
}

bool SimUnitState::enterMenuPoint(SimMenuPoint point)
{
    const SimMenuScript *entered = script(point);
    // A refused point leaves the current point open and its walk untouched.
    if (entered && entered->refused)
        return false;
    // The previous point's leave effects run first, even when the same point is entered again.
    leaveMenu();
    m_openMenuPoint = point;
    // Without script packets the walk is the single default packet, which then repeats.
    m_walk = entered && !entered->packets.isEmpty()
            ? entered->packets
            : QList<QByteArray>{m_application->defaultMenuPointData};
    m_walkIndex = 0;
    return true;
}

void SimUnitState::leaveMenu()
{
    if (!m_openMenuPoint)
        return;
    if (const SimMenuScript *left = script(*m_openMenuPoint)) {
        apply(left->left);
        // The index is below the size only while the last packet has not gone out yet.
        if (m_walkIndex < m_walk.size())
            apply(left->abandoned);
    }
    m_openMenuPoint.reset();
}

QByteArray SimUnitState::nextMenuPacket()
{
    // The walk is never empty; its last packet repeats, and has its effect once.
    const int last = m_walk.size() - 1;
    const QByteArray packet = m_walk.at(qMin(m_walkIndex, last));
    // Example with a walk of 3 packets: polls return packets 0, 1, 2, 2, 2. The reported effect
    // applies on the third poll only, because the index then moves to 3 and stays there.
    if (m_walkIndex == last) {
        if (const SimMenuScript *open = script(*m_openMenuPoint))
            apply(open->reported);
    }
    if (m_walkIndex <= last)
        ++m_walkIndex;
    return packet;
}

bool SimUnitState::resetMenuPoint(SimMenuPoint point)
{
    const SimMenuScript *reset = script(point);
    // The preset is reset before the script effect, so a point with both gets both.
    const bool preset = resetPreset(point);
    if (!reset || reset->reset.isEmpty())
        return preset;
    apply(reset->reset);
    return true;
}

void SimUnitState::setStick(quint8 channel, qint16 value)
{
    // The value is stored even when no menu point is open.
    m_sticks.insert(channel, value);
    const SimMenuScript *open = m_openMenuPoint ? script(*m_openMenuPoint) : nullptr;
    if (!open)
        return;
    apply(open->stick);
    if (!open->stickPackets.isEmpty()) {
        // Stick packets restart the walk from their first packet.
        m_walk = open->stickPackets;
        m_walkIndex = 0;
    }
}

const SimMenuScript *SimUnitState::script(SimMenuPoint point) const
{
    const auto it = m_application->menuScripts.constFind(point.key());
    return it == m_application->menuScripts.constEnd() ? nullptr : &it.value();
}

// Generation 5 addresses a parameter by its id.
void SimUnitState::apply(const SimParameterEffect &effect)
{
    // set runs before bits, so for the same id the bits are ORed onto the value just set. Example:
    // set 2500 to 0 with bits 2500 of 8 gives 8.
    for (auto it = effect.set.cbegin(); it != effect.set.cend(); ++it)
        m_parameters.setValue(it.key(), quint16(it.value()));
    for (auto it = effect.bits.cbegin(); it != effect.bits.cend(); ++it)
        m_parameters.setValue(it.key(), m_parameters.value(it.key()) | quint16(it.value()));
}

void SimUnitState::install(const SimApplicationImage &image)
{
    m_application = image;
    // Parameters and presets are replaced as a whole by the image's.
    m_parameters.load(image.parameters);
    m_presets = image.presets;
}
