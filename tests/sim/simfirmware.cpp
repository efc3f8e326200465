/*
 * Chooses the firmware that answers for a unit from its mode and protocol generation, and gives
 * every firmware the shared plain reply and the checked reset that ends in the subclass's restart.
 */
#include "simfirmware.h"

#include "simapplication.h"
#include "simapplicationv5.h"
#include "simbootloader.h"
#include "simguards.h"
#include "simunitstate.h"

namespace {

constexpr int ResetRequestSize = 6;

} // namespace

SimFirmware::SimFirmware(SimUnitState &state)
    : m_state(state)
{ }

SimFirmware::~SimFirmware() = default;

std::unique_ptr<SimFirmware> SimFirmware::running(SimUnitState &state)
{
    // A unit in bootloader mode gets a bootloader picked by its bootloader generation, 2 and above
    // taking the second kind; the application generation is not read then.
    if (state.mode() == SimUnitState::Mode::Bootloader) {
        if (state.bootloader().generation >= 2)
            return std::make_unique<SimBootloaderV2>(state);
        return std::make_unique<SimBootloaderV1>(state);
    }
    switch (state.application().generation) {
    case 1:
        return std::make_unique<SimApplicationV1>(state);
    case 2:
        return std::make_unique<SimApplicationV2>(state);
    case 3:
        return std::make_unique<SimApplicationV3>(state);
    case 4:
        return std::make_unique<SimApplicationV4>(state);
    // Any other generation, 0 or above 4 included, runs the fifth application.
    default:
        return std::make_unique<SimApplicationV5>(state);
    }
}

SimOutcome SimFirmware::reply(const QByteArray &data)
{
    // The reply carries no leading bytes.
    return SimAnswer{data, QByteArray()};
}

SimOutcome SimFirmware::reset(const QByteArray &data)
{
    // The request must be exactly six bytes opening with the reset guard; for 'R' the last two
    // bytes must be char(~'R') and then 'R'.
    if (data.size() != ResetRequestSize || !data.startsWith(SimGuards::reset()))
        return std::nullopt;
    const char code = data.at(5);
    if (data.at(4) != char(~code) || !acceptsReset(code))
        return std::nullopt;
    restart(code);
    return reply();
}

bool SimFirmware::acceptsReset(char code) const
{
    return code == 'R' || code == 'B';
}
