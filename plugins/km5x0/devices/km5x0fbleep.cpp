#include "km5x0fbleep.h"

#include <tailframerate.h>

namespace {

// Frame-rate choice and custom rate, centre-pulse choice and custom pulse.
constexpr TailServoIds TailServo{0x1058, 0x105c, 0x1060, 0x1064};

} // namespace

KM5x0FBLEEP::KM5x0FBLEEP(ZVDevice *device)
    : ZVData(device, CommandV4, nullptr)
{ }

bool KM5x0FBLEEP::solveConstrains()
{
    return holdTailFrameRate(*this, TailServo);
}
