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
    if (m_mode == Mode::Bootloader && m_update.chunkCount() > 0
        && m_now - m_lastFrame >= m_bootloader.idleMs)
        leaveBootloader();
}

void SimUnitState::startApplication()
{
    m_mode = Mode::Application;
    m_started = m_now;
    const int fixed = m_application->initCode;
    m_initCode = fixed >= 0 ? quint16(fixed)
                            : quint16(QRandomGenerator::global()->bounded(1, 0x10000));
    m_openMenuPoint.reset();
    m_sticks.clear();
    m_spectrum = SimSpectrum(m_application->spectrumSamples);
}

void SimUnitState::enterBootloader()
{
    m_mode = Mode::Bootloader;
    m_update.clear();
}

void SimUnitState::leaveBootloader()
{
    if (m_update.chunkCount() > 0) {
        const QString kind = SimFirmwareImage::kindOf(m_update.payload());
        m_update.clear();
        const SimProfile image = kind.isEmpty() ? SimProfile() : SimProfileLoader::load(kind);
        if (image.application && image.application->hardware.major == m_bootloader.hardware.major)
            install(*image.application);
    }
    if (m_application)
        startApplication();
}

bool SimUnitState::receiveChunk(const QByteArray &chunk)
{
    if (!m_update.accept(chunk))
        return false;
    m_application.reset();
    return true;
}

SimUnitState::StatusState SimUnitState::statusState() const
{
    if (m_openMenuPoint)
        return MenuOpen;
    static constexpr StatusState Phases[] = {PowerUp, SensorInit, RadioInit};
    qint64 end = m_started;
    for (int i = 0; i < int(std::size(Phases)); ++i) {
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
    if (!m_presets.contains(point.key()))
        return false;
    m_presets.insert(point.key(), value);
    return true;
}

bool SimUnitState::resetPreset(SimMenuPoint point)
{
    const auto it = m_application->presets.constFind(point.key());
    return it != m_application->presets.constEnd() && setPreset(point, it.value());
}

void SimUnitState::install(const SimApplicationImage &image)
{
    m_application = image;
    m_parameters.load(image.parameters);
    m_presets = image.presets;
}
