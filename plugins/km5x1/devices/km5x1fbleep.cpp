/*
 * FBL 4.1/4.2 parameter set on the fourth command set; solveConstrains hands ids 146 to 149 to
 * holdTailFrameRate.
 */
#include "km5x1fbleep.h"

#include "km5x1fbleepdescriptor.h"

#include <tailframerate.h>

namespace {

constexpr TailServoIds TailServo{146, 147, 148, 149};

} // namespace

KM5x1FBLEEP::KM5x1FBLEEP(ZVDevice *device)
    : ZVData(device, CommandV4, KM5x1FBLEEPDescriptor::instance())
{ }

bool KM5x1FBLEEP::solveConstrains()
{
    return holdTailFrameRate(*this, TailServo);
}
