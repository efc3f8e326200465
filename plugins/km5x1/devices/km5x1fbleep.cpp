#include "km5x1fbleep.h"

#include <tailframerate.h>

namespace {

constexpr TailServoIds TailServo{146, 147, 148, 149};

} // namespace

// The family's name table goes in place of the null table once it exists.
KM5x1FBLEEP::KM5x1FBLEEP(ZVDevice *device)
    : ZVData(device, CommandV4, nullptr)
{ }

bool KM5x1FBLEEP::solveConstrains()
{
    return holdTailFrameRate(*this, TailServo);
}
