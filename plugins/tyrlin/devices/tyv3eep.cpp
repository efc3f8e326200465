#include "tyv3eep.h"

#include <tailframerate.h>

namespace {

// Frame-rate choice and custom rate, centre-pulse choice and custom pulse.
constexpr TailServoIds TailServo{0x1058, 0x105c, 0x1060, 0x1064};

} // namespace

TYv3EEP::TYv3EEP(ZVDevice *device)
    : ZVData(device, CommandV3, TYV3EEPDescriptor::instance())
{ }

bool TYv3EEP::solveConstrains()
{
    return holdTailFrameRate(*this, TailServo);
}

TYV3EEPDescriptor *TYV3EEPDescriptor::instance()
{
    // Made on first use and kept for the process: data sets of every device refer to it.
    static TYV3EEPDescriptor *const table = new TYV3EEPDescriptor;
    return table;
}

TYV3EEPDescriptor::TYV3EEPDescriptor()
{
    init();
}

void TYV3EEPDescriptor::init()
{
    addDescriptor(0x1000, {QStringLiteral("SwashFrequencyID_"), QString()});
}
